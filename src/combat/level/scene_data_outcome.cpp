// Winning and losing.

#include "combat/level/scene_data.h"

#include "screens/hud/main_ui.h"
#include "screens/panels/jie_suan_panel.h"
#include "combat/context.h"
#include "combat/enemies/base_data.h"
#include "combat/level/kill_camera.h"
#include "combat/player/player_states.h"
#include "game/data/game_data.h"
#include "game/data/saved_level.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/helpers/numbers.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/clock.h"
#include "engine/platform/haptics.h"
#include "engine/render/drawing/close_range.h"
#include "engine/render/fade_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/save/save.h"

#include <algorithm>

namespace {

// In real seconds.
constexpr float kWinDelay = 4;
constexpr float kLossDelay = 1;
constexpr float kStopDelay = 1;
constexpr float kKillCameraWait = 1;
constexpr float kKillCameraTurn = 0.1f;
constexpr float kKillCameraFlight = 1.5f;
/// The share of the flight after which it looks again for where the body shows best.
constexpr float kFirstLeg = 0.8f;
constexpr float kLeaveScope = 0.6f;

constexpr float kSlowMotion = 0.1f;
constexpr float kKillCameraDistance = 4;  // metres

bool IsDead(Ref<BaseData> combatant) { return combatant->isDie; }

void SaveNext(const char* levelKey) {
  Save::SetInt(levelKey, SaturatingAdd(SavedLevel(levelKey), 1));
}

void BroadcastAfter(float seconds, EGameEvent event) {
  Tick::AddCallback([event] { EventCenter::Broadcast(event); }, seconds);
}

/// In slow motion the return to cover would come after the kill camera's flight, which would then
/// be seen through the scope.
void LeaveScope(Ref<playerData> player) {
  if (!player || !player->isMiaoZhunJing || !player->isShootState) return;
  Hud().CancelFire();
  player->playerFSM->ChangeState<PlayerMoveAnimationState>(false);
}

/// The kill camera looks through the normal lens, from the rig itself, by the end of its flight:
/// where it ends is chosen for that view.
void TakeNormalView() {
  InputManager& input = InputManager::instance();
  input.SetCamera(true, input.cameraYuan, kLeaveScope * kSlowMotion);
  const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran;
  Tweens::Kill(camera);
  Tweens::LocalMove(camera, Vec3{0}, kKillCameraFlight).SetEase(Ease::kLinear).Unscaled();
}

KillCameraEnd FindEnd(Ref<SceneObject> body, Vec3 towardsEye) {
  return FindKillCameraEnd(*CameraManager::instance().MainCamera, body, towardsEye,
                           kKillCameraDistance);
}

/// Thins what still hides the kill, as the lens thins what the camera comes close to, so that the
/// kill shows through: a body lying across it, which hides it from every side, anything that the
/// lens would thin, such as a crate or a car, and what nothing collides with, such as bones.
void SeeThrough(const std::vector<Ref<SceneObject>>& blockers) {
  for (Ref<SceneObject> blocker : blockers) {
    if (const Ref<BaseData> body = blocker->GetInParents<BaseData>()) {
      blocker = body->Object();
    } else if (blocker->GetInParents<playerData>()) {
      continue;  // It fades for its own reasons.
    } else if (const Ref<MeshRenderer> prop = blocker->Get<MeshRenderer>()) {
      const Bounds drawn = prop->LocalBounds().Transformed(blocker->WorldMatrix());
      const bool isSmall = glm::length(drawn.Size()) <= CloseRange::kLargestThinned;
      if (!isSmall && !blocker->GetAllInTree<Collider>().empty()) continue;
    } else {
      continue;
    }
    blocker->GetOrAdd<FadeGroup>()->shown = FadeGroup::kSeeThrough;
  }
}

/// What hides `body` from the camera as it is now.
std::vector<Ref<SceneObject>> BlockersNow(Ref<SceneObject> body) {
  const Camera& camera = *CameraManager::instance().MainCamera;
  return BodyInView(camera, body, kKillCameraDistance).Blockers(camera.View());
}

/// One leg of the kill camera's flight, which takes this share of its time: it ends at `position`
/// and turns the rig as `end` has it.
Tween Fly(Ref<SceneObject> rig, const KillCameraEnd& end, Vec3 position, float share) {
  const float seconds = share * kKillCameraFlight;
  Tweens::Rotate(rig, end.eulerAngles, seconds).SetEase(Ease::kLinear).Unscaled();
  return Tweens::Move(rig, position, seconds).SetEase(Ease::kLinear).Unscaled();
}

}  // namespace

bool SceneData::CheckTongguan() {
  if (HasOutcome()) return false;
  if (player->isDie || std::any_of(pingMinList.begin(), pingMinList.end(), IsDead)) {
    Lose();
  } else if (std::all_of(jiangShiList.begin(), jiangShiList.end(), IsDead)) {
    Win();
  }
  return isTongguan();
}

void SceneData::Win() {
  outcome_ = Outcome::kWon;
  player->isMoveState = false;  // A walk would take the camera from the kill.
  Hud().OnGameDragEndBtn();
  if (IsRoguelike()) {
    SaveNext(EDATA::RoguelikeLevel);
    Save::SetInt(EDATA::RoguelikeLevel_layer, 1);
  } else {
    SaveNext(EDATA::Level);
  }
  Hud().jiesuanInfo->SaveResult(true);  // In the same frame, so that the two are saved together.
  BroadcastAfter(kWinDelay, EGameEvent::Scene_Clearance);
}

void SceneData::Lose() {
  outcome_ = Outcome::kLost;
  JiangShiStop();
  Hud().jiesuanInfo->SaveResult(false);
  BroadcastAfter(kLossDelay, EGameEvent::Scene_RoundEnd);
}

void SceneData::JiangShiStop() {
  const auto stop = [this] {
    for (const Ref<BaseData> enemy : jiangShiList) enemy->Stop();
  };
  Tick::AddCallback({this, stop}, kStopDelay);
}

void SceneData::CameraMoveTongGuan(Ref<SceneObject> go) {
  killCameraSubject_ = go;
  InputManager::instance().m_IsCanHandleInput = false;
  Clock::SetTimeScale(kSlowMotion);
  const Ref<CameraRig> controller = CameraManager::instance().cameraController;
  controller->SetEnabled(false);
  const Ref<SceneObject> rig = controller->Object();
  Tweens::Kill(rig);

  const auto fly = [rig, go, player = player] {
    LeaveScope(player);
    TakeNormalView();
    Tweens::Kill(rig);
    const KillCameraEnd first = FindEnd(go, -rig->Forward());
    Fly(rig, first, glm::mix(rig->Position(), first.position, kFirstLeg), kFirstLeg)
        .OnComplete(
            {rig, [rig, go, towardsEye = first.position - go->Position() - kUp] {
               // The body has fallen on meanwhile.
               if (!go) return Clock::SetTimeScale(1);
               const KillCameraEnd last = FindEnd(go, towardsEye);
               SeeThrough(last.blockers);
               Fly(rig, last, last.position, 1 - kFirstLeg).OnComplete({rig, [go] {
                                                                          if (go)
                                                                            SeeThrough(
                                                                                BlockersNow(go));
                                                                          Clock::SetTimeScale(1);
                                                                        }});
             }});
  };
  Tweens::LookAt(rig, go->Position(), kKillCameraTurn)
      .SetEase(Ease::kLinear)
      .Unscaled()
      .SetDelay(kKillCameraWait)
      .OnComplete({go, fly});
}

void SceneData::ZhenDong() {
  if (GameData::instance().isZhenDong) Haptics::Play(Haptics::kMediumImpact);
}
