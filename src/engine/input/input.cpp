/*
 * Queues what the host reports and plays it to Touch objects once a frame. Update delivers the
 * waiting events in order, has the touches still down report, tells the selected widget, and then
 * begins the debug column's frame with the row that was clicked, if any. TouchAt picks the kind of
 * touch when a finger lands, and the map keeps one touch per finger until it lifts or is
 * cancelled.
 */
#include "engine/input/input.h"

#include "engine/input/touch.h"
#include "engine/ui/debug_column.h"

#include <map>
#include <utility>
#include <vector>

namespace Input {
namespace {

/// What the host handed in, kept for the next frame.
struct Event {
  enum class Kind { kDown, kMove, kUp, kCancelAll };
  Kind kind;
  int finger = 0;
  Vec2 position{0};
};

std::vector<Event> waiting;
std::map<int, std::unique_ptr<Touch>> touches;  // by finger
std::optional<int> clickedDebugRow;
Vec2 axes{0};

/// A touch on the debug column, which clicks the row that it starts and ends on.
class DebugTouch final : public Touch {
 public:
  using Touch::Touch;

 private:
  void End(bool lifted) override {
    const std::optional<int> row = DebugColumn::RowAt(Position());
    if (lifted && row == DebugColumn::RowAt(Start())) clickedDebugRow = row;
  }
};

std::unique_ptr<Touch> TouchAt(Vec2 position) {
  if (DebugColumn::RowAt(position)) return std::make_unique<DebugTouch>(position);
  // The order matters beyond priority: WidgetTouch clears the selection when nothing catches,
  // while a touch on the debug column never asks it and so leaves the selection alone.
  if (std::unique_ptr<Touch> touch = WidgetTouch(position)) return touch;
  return GestureTouch(position);
}

void Cancel(int finger) {
  // The touch leaves the map before its End runs. An unknown finger is ignored.
  if (const auto ended = touches.extract(finger)) ended.mapped()->Cancel();
}

void Deliver(const Event& event) {
  switch (event.kind) {
    case Event::Kind::kDown:
      Cancel(event.finger);  // Its release may have been lost.
      touches.emplace(event.finger, TouchAt(event.position)).first->second->Begin();
      break;
    case Event::Kind::kMove:
      // This only stores the position, so moves of 3 and then 4 pixels to the right within a frame
      // are reported as one of 7.
      if (touches.contains(event.finger)) touches[event.finger]->MoveTo(event.position);
      break;
    case Event::Kind::kUp:
      if (const auto ended = touches.extract(event.finger)) {
        ended.mapped()->MoveTo(event.position);
        ended.mapped()->Lift();
      }
      break;
    case Event::Kind::kCancelAll:
      while (!touches.empty()) Cancel(touches.begin()->first);
      break;
  }
}

}  // namespace

void FingerDown(int finger, Vec2 position) {
  waiting.push_back({Event::Kind::kDown, finger, position});
}

void FingerMove(int finger, Vec2 position) {
  waiting.push_back({Event::Kind::kMove, finger, position});
}

void FingerUp(int finger, Vec2 position) {
  waiting.push_back({Event::Kind::kUp, finger, position});
}

void ReleaseEverything() {
  // The cancel waits its turn behind events already queued, whereas the axes are centred at once.
  waiting.push_back({Event::Kind::kCancelAll});
  axes = Vec2{0};
}

void SetAxes(float horizontal, float vertical) { axes = {horizontal, vertical}; }

float Axis(std::string_view name) {
  return name == "Horizontal" ? axes.x : name == "Vertical" ? axes.y : 0;
}

void Update() {
  // The queue is emptied before delivery, so an event handed in by a handler waits for the next
  // frame and does not disturb this loop.
  for (const Event& event : std::exchange(waiting, {})) Deliver(event);
  for (const auto& [finger, touch] : touches) touch->Report();
  UpdateSelectedWidget();
  DebugColumn::BeginFrame(std::exchange(clickedDebugRow, std::nullopt));
}

}  // namespace Input
