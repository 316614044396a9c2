#pragma once

#include "engine/core/math.h"

#include <memory>

/// One finger from touching down to lifting. What lies under it when it comes down decides which
/// kind it is, and it stays that kind. Positions are pixels.
class Touch {
 public:
  explicit Touch(Vec2 position) : start_(position), position_(position), reported_(position) {}
  virtual ~Touch() = default;

  void MoveTo(Vec2 position) { position_ = position; }

  virtual void Begin() {}
  /// Once a frame, and once more before the end if it has moved since.
  void Report();
  void Lift();
  void Cancel() { End(/*lifted=*/false); }

 protected:
  virtual void Continue(Vec2 /*delta*/) {}
  virtual void End(bool lifted) = 0;

  Vec2 Start() const { return start_; }
  Vec2 Position() const { return position_; }
  /// Whether it has ever been further from its start than a finger that means to stay wobbles.
  bool HasStrayed() const { return strayed_; }

 private:
  Vec2 start_;
  Vec2 position_;
  Vec2 reported_;
  bool strayed_ = false;
};

/// A touch that makes gestures.
std::unique_ptr<Touch> GestureTouch(Vec2 position);

/// A touch that belongs to the widget at `position`; nothing if none catches it there.
std::unique_ptr<Touch> WidgetTouch(Vec2 position);

/// Tells the widget that was pressed last that it is still selected.
void UpdateSelectedWidget();
