// The walk from one cover point to the next.

#include "combat/player/player_states.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "foundation/helpers/game_utils.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace {

constexpr float kClipSpeed = 1.25f;
constexpr float kFirstWalkSpeed = 2;     // metres a second
constexpr float kFirstCameraLag = 2;     // metres
constexpr float kSettleSeconds = 0.2f;   // to turn to the cover, and to drop the aim
constexpr float kLongestStandstill = 1;  // seconds

}  // namespace

void PlayerMoveState::Enter(const std::any& obj) {
  PlayerStateBase::Enter(obj);
  // The same state object serves every walk, so what the last one left behind is cleared first.
  isMoveEnd = false;
  secondsStuck_ = 0;
  const Ref<playerData> player = Owner();
  if (player->isDie) return;
  // The request is used up here; left set, it would make the idle state start another walk on
  // arrival.
  player->isMoveState = false;

  InputManager& input = InputManager::instance();
  // A drag in progress is ended by hand, as its own end may come while input is off.
  if (input.isDrag) input.OnDragEnd({});
  input.m_IsCanHandleInput = false;
  DropAim();

  // The index already names the destination, so the pose, and with it the clips used below, are
  // those of the point ahead.
  player->SetPlayerAnimationInfo(player->GetPlayerModel()->animationId);
  // The walk from the first point to the second is a plain slide at a fixed pace; later ones are
  // left to the navigation agent.
  if (player->playerPosListId == 1) {
    StartFirstWalk();
  } else {
    StartAgentWalk();
  }
}

void PlayerMoveState::Exit() {
  PlayerStateBase::Exit();
  // A slide that is cut short must not call Arrive once another state has taken over.
  slide_.Kill();
}

// No release gets through during a walk, so whatever a press has begun is undone here.
void PlayerMoveState::DropAim() {
  Hud().CancelFire();
  Hud().ZhunXingShoot(false);
  const Ref<playerData> player = Owner();
  if (!player->IsZoomedIn()) return;
  player->ZoomOut(kSettleSeconds);
  // Ends the step's slide together with the turning that runs in its updates, then brings the
  // model back to its origin.
  Tweens::Kill(player->nac->Object());
  Tweens::LocalMove(player->nac->Object(), Vec3{0}, kSettleSeconds);
}

void PlayerMoveState::StartFirstWalk() {
  const Ref<playerData> player = Owner();
  const bool sidles = player->playerPosList.front()->isCeShenStart;
  player->PlayerAnimator(sidles ? Clips().ceShen_move : player->nac->move, kClipSpeed);

  const Ref<PlayerModel> point = player->GetPlayerModel();
  const Vec3 destination = point->Object()->Position();
  const float seconds = glm::distance(player->Position(), destination) / kFirstWalkSpeed;
  slide_ = Tweens::Move(player->Object(), destination, seconds)
               .OnComplete(Later(&PlayerMoveState::Arrive));

  // For a distance of 6 metres the walk takes 3 seconds and the camera 2.85, so the view has
  // settled just before the character arrives.
  const float cameraSeconds = seconds * 0.95f;
  CameraManager& camera = CameraManager::instance();
  camera.SetEulerAngles(point->cameraPoint->EulerAngles(), cameraSeconds);
  // The camera starts 2 metres behind its resting place and catches up during the walk. The
  // SlideCamera call below also replaces a slide begun by ZoomOut.
  camera.MainCameraTran->SetLocalPosition({0, 0, -kFirstCameraLag});
  player->SlideCamera(0, cameraSeconds);
}

void PlayerMoveState::StartAgentWalk() {
  const Ref<playerData> player = Owner();
  const Ref<SceneObject> point = player->GetPlayerModel()->Object();
  player->PlayerAnimator(player->nac->move, kClipSpeed);
  player->SetAiEnabled(true);
  player->ai->maxSpeed = playerData::kRunSpeed;
  player->HeadFor(point->Position());
  Hud().SetTuozhuaiGoShow(false);

  // Measured straight to the point: 12 metres give 2 seconds at run speed and a turn of 1.8. A
  // detour makes the walk longer, but not the turn.
  const float distance = GameUtils::XOZDistance(player->Position(), point->Position());
  CameraManager::instance().SetEulerAngles(point->EulerAngles(),
                                           distance / playerData::kRunSpeed * 0.9f);
}

void PlayerMoveState::Execute() {
  const Ref<playerData> player = Owner();
  if (!player->IsWalking()) return;
  arrival_.Observe(player->Position());
  // An agent that finds no way at all never leaves its start, and the walk must still end.
  secondsStuck_ = arrival_.IsStuck() ? secondsStuck_ + Clock::GameDelta() : 0;
  // Standing still for more than a second counts as arriving. Any progress sets the time back to
  // zero, so short halts don't add up.
  if (arrival_.HasArrived(player->CurrentWalk()) || secondsStuck_ > kLongestStandstill) {
    MoveTaretPos();
  }
}

void PlayerMoveState::MoveTaretPos() {
  // Lets the closing slide begin only once in each walk, however often this is called.
  if (std::exchange(isMoveEnd, true)) return;
  Log::Error("MoveTaretPos");
  const Ref<playerData> player = Owner();
  // The agent is switched off first, or it and the slide would both move the character.
  player->SetAiEnabled(false);
  slide_ = player->SlideTo(player->DestinationAtOwnHeight(), player->SecondsToDestination())
               .OnComplete(Later(&PlayerMoveState::Arrive));
}

void PlayerMoveState::Arrive() {
  const Ref<playerData> player = Owner();
  const Ref<SceneData> level = CurrentLevel();
  // After a win the controls belong to the kill camera.
  InputManager::instance().m_IsCanHandleInput = !level->isTongguan();
  // Clears the watch for the next walk before Stand, which may itself lead on to another state.
  arrival_.Reset();
  player->Stand();
  Hud().SetTuozhuaiGoShow(true);
  // The turn to the cover's heading runs on after the walk state has been left.
  Tweens::Rotate(player->Object(), player->GetPlayerModel()->Object()->EulerAngles(),
                 kSettleSeconds);
  // The level is told last, when the character has already stood up.
  level->PlayerMove();
}
