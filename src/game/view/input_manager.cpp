/*
 * Turns touches into view angles. A drag has a base, the rig's angles when it was taken, and a
 * running sum of what has been dragged since; each move adds to the sum, limits base plus sum
 * through LimitAim and sends the rig there with a short tween. The same tween turns a character
 * that is in the shooting state. SetCamera changes the field of view and retakes the base when it
 * finishes. Start, move and end are also broadcast for other listeners.
 */
#include "game/view/input_manager.h"

#include "screens/hud/main_ui.h"
#include "combat/level/scene_data.h"
#include "game/data/game_data.h"
#include "game/level/scene_controller.h"
#include "game/startup/ceshi.h"
#include "game/view/aim_limits.h"
#include "game/view/camera_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/scheduling/tick.h"
#include "engine/input/input.h"
#include "engine/save/save.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kTurnSeconds = 0.1f;
/// Turning the view by more degrees than this shows that the hint on aiming has been understood.
constexpr float kHintDegrees = 5;

/// What EGameEvent::InputOnDrag carries.
enum DragPhase { kStart = 1, kMove, kEnd };

void Announce(DragPhase phase) { EventCenter::Broadcast<int>(EGameEvent::InputOnDrag, phase); }

/// The character of the level being played, if any.
Ref<playerData> Player() {
  const Ref<SceneData> level = SceneController::instance().sceneData;
  return level ? level->player : nullptr;
}

Ref<SceneObject> Rig() {
  const Ref<CameraRig> controller = CameraManager::instance().cameraController;
  return controller ? controller->Object() : nullptr;
}

MainUi& Ui() { return *ceshi::ceshicccc->mainUi; }

/// A character that is stepped out turns with the view.
void TurnShooterWithRig() {
  const Ref<playerData> player = Player();
  if (!player || !player->isShootState) return;
  const Vec3 view = Rig()->EulerAngles();
  // The offset comes from the current animation and is added to the yaw alone: a view at 30 with
  // an offset of 10 turns the character to 40.
  const float offset = player->nac->currentPlayerAnimationInfo().shootStand_offsetEulerAngles.y;
  player->Object()->SetEulerAngles({view.x, view.y + offset, player->Object()->EulerAngles().z});
}

void RetireAimingHint() {
  // The saved flag makes this a one-time step; later drags return here without writing the save or
  // touching the widget.
  if (!GameData::instance().IsFirstLadderLevel() || Save::GetBool(EDATA::yindao1, false)) return;
  Save::SetBool(EDATA::yindao1, true);
  Ui().gameInfo.yindao1->SetActive(false);
}

/// Fades a cross-hair in over `seconds`, or out over half of that.
void Fade(Ref<SceneObject> crosshair, const std::vector<Ref<Image>>& images, bool in,
          float seconds) {
  crosshair->SetActive(true);
  for (const Ref<Image> image : images) {
    // The starting alpha is set outright, so a fade that interrupts another begins fully clear or
    // fully opaque, not at the value the other had reached.
    image->color = kWhite.WithAlpha(in ? 0 : 1);
    Tweens::Kill(image);
    Tweens::Field(image, &Image::color, kWhite.WithAlpha(in ? 1 : 0), in ? seconds : seconds / 2);
  }
}

}  // namespace

void InputManager::Init() {
  using Handler = void (InputManager::*)(const Gesture&);
  Gestures::simpleTap += {this, &InputManager::OnSimpleTap};
  // OnDragStart is overloaded, and the cast picks the version that takes a gesture.
  Gestures::touchStart += {this, Handler{&InputManager::OnDragStart}};
  Gestures::touchDown += {this, &InputManager::OnDrag};
  Gestures::touchUp += {this, &InputManager::OnDragEnd};
  Tick::AddUpdate({this, &InputManager::Update});
  EventCenter::AddListener<bool>(EGameEvent::Input_IsCanHandleInput,
                                 {this, &InputManager::OnHandleInput});
}

void InputManager::Clear() { SetCamera(true, cameraYuan, 0); }

float InputManager::GetAxis(std::string_view name) const { return Input::Axis(name); }

// The player is checked here too, so the touch handlers can use Player() without testing it again.
bool InputManager::HandlesTouches() const {
  return m_IsCanHandleInput && CameraManager::instance().IsMainCameraExist() && Player();
}

void InputManager::OnDragStart(const Gesture&) {
  if (!HandlesTouches()) return;
  // Set only after the check above, so a touch that began while input was refused is ignored by
  // OnDrag and OnDragEnd for as long as it lasts.
  isDrag = true;
  if (Player()->isShootState) {
    Ui().OnGameDragStartBtn();
  } else {
    Ui().gameInfo.tuozhuaiGo->sprite = ceshi::ceshicccc->tuozhuaiSp2;
    OnDragStart();
  }
  Announce(kStart);
}

void InputManager::OnDrag(const Gesture& gesture) {
  if (cameraMove || !isDrag || !HandlesTouches()) return;
  if (SamePoint(gesture.position, gesture.startPosition)) return;
  // A finger that rests on the last handled point adds no turn and announces no move.
  if (SamePoint(gesture.position, lastPosition_)) return;
  lastPosition_ = gesture.position;

  float factor = kInCoverFactor;
  // At one pixel to the canvas unit, a drag of 40 pixels turns the view by 40 * 0.075 = 3 degrees
  // in the shooting state, 4.5 in cover and 0.75 through the scope.
  if (Player()->isShootState) factor = Player()->isMiaoZhunJing ? kScopeFactor : 1;
  OnDragFun(gesture.delta * factor);
  // Measures the whole sum since the base, so several small moves can add up to the threshold.
  if (glm::length(DragEulerAngles) > kHintDegrees) RetireAimingHint();
  Announce(kMove);
}

void InputManager::OnDragEnd(const Gesture&) {
  if (!isDrag || !HandlesTouches()) return;
  isDrag = false;
  if (Player()->isShootState) {
    Ui().OnGameDragEndBtn();
  } else {
    Ui().gameInfo.tuozhuaiGo->sprite = ceshi::ceshicccc->tuozhuaiSp1;
  }
  Announce(kEnd);
}

void InputManager::OnDragStart() {
  if (Rig()) cameraDragStartEulerAngles = Rig()->LocalEulerAngles();
  DragEulerAngles = Vec3{0};
}

void InputManager::OnDragFun(Vec2 pos) {
  const Ref<playerData> player = Player();
  if (!player || !Rig()) return;
  // The axes cross over: a vertical drag changes the pitch and a horizontal one the yaw. The minus
  // sign makes an upward drag lower the pitch, which is looking up.
  DragEulerAngles += Vec3{-pos.y, pos.x, 0} * kSensitivity / Canvas::PixelsPerUnit();

  const bool firesSingly = player->zidanIsDanFa;
  const Ref<SceneObject> reference =
      firesSingly ? player->GetPlayerModel()->Object() : player->Object();
  // Worked out from the base and the full sum, not from the rig's present angles, which may still
  // be partway through the previous tween and would lose the rest of that move.
  const Vec3 aim = LimitAim(cameraDragStartEulerAngles, DragEulerAngles, reference->EulerAngles().y,
                            firesSingly);
  Tweens::LocalRotate(Rig(), aim, kTurnSeconds)
      .SetEase(Ease::kLinear)
      .OnUpdate(&TurnShooterWithRig);
}

void InputManager::SetCamera(bool isYuan, float dis, float time) {
  // Stops a zoom still in progress, so that two tweens do not fight over the field of view.
  cameraFieldOfViewTween_.Kill();
  if (const Ref<Camera> camera = CameraManager::instance().MainCamera) {
    cameraFieldOfViewTween_ = Tweens::Field(camera, &Camera::fieldOfView, dis, time);
    // The next drag then starts from where the rig is at the end of the zoom, with an empty sum.
    cameraFieldOfViewTween_.OnComplete([this] { OnDragStart(); });
  }

  // The zoom above applies in any case; only the exchange of cross-hairs needs a player with the
  // scope flag set.
  if (!Player() || !Player()->isMiaoZhunJing) return;
  const MainUiGameInfo& hud = Ui().gameInfo;
  if (isYuan && hud.reloadRoot->IsActiveSelf()) return;  // The ring stands in for the cross-hair.
  Fade(hud.yuanZhunxing, hud.yuanZhunxingList, isYuan, time);
  Fade(hud.jinZhunxing, hud.jinZhunxingList, !isYuan, time);
}
