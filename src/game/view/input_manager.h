#pragma once

#include "foundation/helpers/singleton.h"
#include "engine/core/math.h"
#include "engine/input/gestures.h"
#include "engine/tween/tween.h"

#include <string_view>

/// Turns drags into aim, and zooms the camera for the scope.
class InputManager : public Singleton<InputManager> {
 public:
  static constexpr float cameraYuan = 60;  ///< The normal field of view, in degrees.
  /// Degrees for each canvas unit that is dragged, so that every screen turns the view alike.
  static constexpr float kSensitivity = 0.075f;
  static constexpr float kInCoverFactor =
      1.5f;  ///< A drag in cover, off the fire button, turns further.
  static constexpr float kScopeFactor = 0.25f;  ///< A drag through the scope turns less.

  /// Subscribes to the touches.
  void Init();
  /// Returns to the normal view at once.
  void Clear();

  void OnHandleInput(bool bo) { m_IsCanHandleInput = bo; }
  bool GetHandleInput() const { return m_IsCanHandleInput; }
  float GetAxis(std::string_view name) const;

  // The touches that no widget has caught. `OnDragEnd({})` ends a drag from code.

  void OnDragStart(const Gesture& gesture);
  void OnDrag(const Gesture& gesture);
  void OnDragEnd(const Gesture& gesture);

  // Hooks that have nothing to do: a tap, a change in dragging, a frame.

  void OnSimpleTap(const Gesture&) {}
  void DragFun(bool) {}
  void Update() {}

  /// Makes the rig's present angles the base that further drags add to.
  void OnDragStart();
  /// Turns the view by a drag of `pos` pixels, within the limits of the player's gun.
  void OnDragFun(Vec2 pos);

  /// Takes the field of view to `dis` degrees in `time` seconds, and fades from one cross-hair to
  /// the other. `isYuan` is the way back to the normal view.
  void SetCamera(bool isYuan, float dis, float time);

  bool m_IsCanHandleInput = true;
  bool isDrag = false;                 ///< A touch that began during a level is in progress.
  bool cameraMove = false;             ///< While true, drags do not turn the view.
  Vec3 cameraDragStartEulerAngles{0};  ///< The base: the rig's angles when the drag began.
  Vec3 DragEulerAngles{0};             ///< What the drag has added since.

 private:
  bool HandlesTouches() const;

  Vec2 lastPosition_{0};
  Tween cameraFieldOfViewTween_;
};
