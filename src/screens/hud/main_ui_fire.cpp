// The fire and reload buttons.

#include "screens/hud/main_ui.h"

#include "screens/game_state.h"
#include "screens/widgets.h"
#include "combat/level/scene_data.h"
#include "combat/player/aim_ray.h"
#include "combat/player/player_states.h"
#include "combat/player/ragdoll_tag.h"
#include "game/data/game_data.h"
#include "game/view/input_manager.h"
#include "foundation/ui/ui_event_listener.h"
#include "engine/save/save.h"

namespace {

constexpr float kButtonFadeTime = 0.15f;  // seconds
/// A drag of the fire button beyond this shows that its hint has been understood.
constexpr float kHintDrag = 1;  // pixels

// How long the character stays out after a release.
constexpr float kLingerForNextShot = 0.5f;  // seconds
constexpr float kLingerWhenEmpty = 0.25f;   // seconds

// Press, drag and release all ask this. A release while input is off is ignored, so `isShoot`
// stays set until a later release, CancelFire or StopFire clears it.
bool IsInputAllowed() { return InputManager::instance().m_IsCanHandleInput; }

bool IsFirstLevel() { return GameData::instance().IsFirstLadderLevel(); }

// What the hint on the fire button says of the gun in hand.
constexpr char kSingleShotHint[] = "Hold and drag to aim,\nlet go to fire";
constexpr char kAutomaticHint[] = "Hold to fire,\ndrag to aim";

// Seconds between a release and the step back into cover. A single-shot gun with 3 rounds left
// waits 0.5, and any gun with none left 0.25, since the magazine is tested before the kind of gun.
// An automatic with rounds left returns without a wait.
float ReturnDelay(const playerData& player) {
  if (!player.isShootState) return 0;
  if (player.ziDanCurrent <= 0) return kLingerWhenEmpty;
  return player.zidanIsDanFa ? kLingerForNextShot : 0;
}

void Step(Ref<playerData> player, bool outOfCover) {
  player->playerFSM->ChangeState<PlayerMoveAnimationState>(outOfCover);
}

/// Whether a shot now would be aimed at a living hostile.
bool IsAimOnHostile() {
  const std::optional<RayHit> hit = UnderCrosshair();
  // A ray that hits nothing gives a null owner, which the test below counts as no hostile.
  const Ref<BaseData> owner =
      hit ? OwnerOf(hit->collider->Object(), &RagdollTag::baseData) : nullptr;
  return owner && owner->type == Side::kHostile && !owner->isDie;
}

}  // namespace

void MainUi::BindFireButton() {
  const Ref<SceneObject> button = gameInfo.tuozhuaiGo->Object();
  const Ref<UIEventPointer> pointer = UIEventListener::GetPointer(button);
  pointer->onDown = {this, [this](auto, auto&, auto&) { OnGameDragStartBtn(); }};
  pointer->onUp = {this, [this](auto, auto&, auto&) { OnGameDragEndBtn(); }};
  UIEventListener::GetDrag(button)->onDrag = {
      this, [this](auto, const PointerEvent& event, auto&) { OnGameDragBtn(event); }};
}

void MainUi::OnGameDragStartBtn() {
  const Ref<playerData> player = CurrentPlayer();
  // A second press during a held one is dropped. Without a player the press is still taken and the
  // drag begins, but nobody steps out.
  if (isShoot || (player && !player->isCanShoot()) || !IsInputAllowed()) return;
  isShoot = true;
  InputManager::instance().OnDragStart();
  if (!player) return;

  if (!player->isShootState) {
    // Once the button is gone, a touch anywhere does its work.
    const Ref<Image> button = gameInfo.tuozhuaiGo;
    // Ends an earlier fade, so that two never work on the same colour. SetTuozhuaiGoShow brings
    // the button back.
    Tweens::Kill(button);
    TweenColor(button, kWhite.WithAlpha(0), kButtonFadeTime).OnComplete([button] {
      button->SetCatchesPointer(false);
    });
    Step(player, true);
  }
  // A press 0.3 s after a single shot comes before the 0.5 s return. Were that left pending, the
  // character would step into cover under a held button.
  OnGameDragEndBtn_delay.Kill();
}

void MainUi::OnGameDragBtn(const PointerEvent& eventData) {
  const Ref<playerData> player = CurrentPlayer();
  if (!IsInputAllowed() || !player) return;
  const float factor = player->isMiaoZhunJing ? InputManager::kScopeFactor : 1;
  InputManager::instance().OnDragFun(eventData.delta * factor);
  // The distance counts from where the press began, so a slow drag of tiny steps adds up. The
  // saved flag lets this run only once.
  if (isShoot && IsFirstLevel() &&
      glm::distance(eventData.position, eventData.pressPosition) > kHintDrag &&
      !Save::GetBool(EDATA::yindao2, false)) {
    Save::SetBool(EDATA::yindao2, true);
    gameInfo.yindao2->SetActive(false);
  }
}

void MainUi::OnGameDragEndBtn() {
  const Ref<playerData> player = CurrentPlayer();
  if (!isShoot || !IsInputAllowed() || !player) return;
  isShoot = false;

  CurrentLevel()->ShootFun(player->zidanIsDanFa);
  // Only a burst ends its crosshair animation here. The kick of a single shot is left to play on.
  if (!player->zidanIsDanFa) ZhunXingShoot(false);
  SetYuanZhunxingListColor(true);
  // The delay is worked out after ShootFun has run. Keeping the handle lets a new press, or
  // CancelFire, call the return off.
  OnGameDragEndBtn_delay =
      Tweens::Delay(ReturnDelay(*player), {player, [player] { Step(player, false); }});
}

// Leaves the crosshair's animation and colour as they are, so StopFire and ResetHud put those
// right themselves.
void MainUi::CancelFire() {
  isShoot = false;
  OnGameDragEndBtn_delay.Kill();
}

void MainUi::StopFire() {
  const Ref<playerData> player = CurrentPlayer();
  if (!isShoot || !player) return;
  CancelFire();
  ZhunXingShoot(false);
  SetYuanZhunxingListColor(true);
  // The step back happens at once, without the linger of a release. A dead player is left in its
  // present state.
  if (!player->isDie) Step(player, false);
}

void MainUi::SetYuanZhunxingListColor(bool isEnd) {
  const Ref<playerData> player = CurrentPlayer();
  // In the scope view the far crosshair keeps its last colour.
  if (!player || player->isMiaoZhunJing) return;
  const Color color = !isEnd && IsAimOnHostile() ? kGreen : kWhite;
  for (const Ref<Image> image : gameInfo.yuanZhunxingList) image->color = color;
}

void MainUi::SetTuozhuaiGoShow(bool isShow) {
  // A running fade must die first, or its completion would stop the button from catching touches
  // after it had been shown again.
  Tweens::Kill(gameInfo.tuozhuaiGo);
  gameInfo.tuozhuaiGo->SetCatchesPointer(isShow);
  gameInfo.tuozhuaiGo->color = kWhite.WithAlpha(isShow ? 1 : 0);
  Show(gameInfo.reloadButton, isShow);
}

void MainUi::OnGameClickBtn(Ref<SceneObject> go) {
  if (go == gameInfo.shuaxinBtn) return LeaveLevel();

  const Ref<playerData> player = CurrentPlayer();
  if (go != gameInfo.reloadButton->Object() || !player) return;
  // The reload starts when the character next enters its idle state.
  player->isReloadStateBtn = true;
  // Outside the idle state this acts as a release of the fire button, which sends the character
  // back to cover. If the button is not held, the call does nothing and the request stays set.
  player->isIdleState ? player->Stand() : OnGameDragEndBtn();
}

// Each hint shows only in the first level and until its own saved flag is set. Without a player
// the text falls back to the single-shot wording.
void MainUi::ShowFirstLevelHints() {
  gameInfo.yindao1->SetActive(IsFirstLevel() && !Save::GetBool(EDATA::yindao1, false));
  gameInfo.yindao2->SetActive(IsFirstLevel() && !Save::GetBool(EDATA::yindao2, false));
  const Ref<playerData> player = CurrentPlayer();
  gameInfo.yindao2->Get<Label>()->text =
      !player || player->zidanIsDanFa ? kSingleShotHint : kAutomaticHint;
}
