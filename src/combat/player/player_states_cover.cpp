// The states in which the character stays where it is: idle, reloading and falling.

#include "combat/player/player_states.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/player/player_data.h"
#include "foundation/scheduling/tick.h"

PlayerFSM& PlayerStateBase::SuperFSM() const { return GetSuperMachine<PlayerFSM>(); }

const PlayerAnimationInfo& PlayerStateBase::Clips() const {
  return Owner()->nac->currentPlayerAnimationInfo();
}

void PlayerIdleState::Enter(const std::any& obj) {
  PlayerStateBase::Enter(obj);
  const Ref<playerData> player = Owner();
  if (player->isDie) return;
  player->isIdleState = true;
  player->PlayerAnimator(Clips().stand);

  // A waiting walk goes before a waiting reload. The walk ends in Stand, which enters this state
  // again, and the reload gets its turn then.
  if (player->isMoveState) {
    // From out of cover the release leads back here, by way of stepping back.
    if (player->isShootState) return Hud().OnGameDragEndBtn();
    return SuperFSM().ChangeState<PlayerMoveState>();
  }
  if (player->isReloadStateBtn || player->ziDanCurrent == 0) CheckReload();
}

void PlayerIdleState::Exit() {
  PlayerStateBase::Exit();
  Owner()->isIdleState = false;
}

void PlayerIdleState::CheckReload() {
  const Ref<playerData> player = Owner();
  // A reload outlives its state, so isReloadState can still be set here; the check keeps a second
  // timer from starting beside the first.
  if (player->isDie || player->isReloadState || player->ziDanCurrent == player->ziDanMax) return;
  SuperFSM().ChangeState<PlayerReloadState>();
}

void PlayerReloadState::Enter(const std::any& obj) {
  PlayerStateBase::Enter(obj);
  const Ref<playerData> player = Owner();
  player->isReloadState = true;
  player->isReloadStateBtn = false;
  const float seconds = player->PlayerAnimator(Clips().reload)->Length();
  // Timed by a callback and not by the clip's end, so that a walk, which plays another clip,
  // doesn't lose the reload.
  Tick::AddCallback(Later(&PlayerReloadState::ReloadOk), seconds);
  Hud().ShowReloadUi(seconds);
}

void PlayerReloadState::ReloadOk() {
  const Ref<playerData> player = Owner();
  // Reads the size of the magazine now, so an enlargement during the reload is filled too.
  player->ziDanCurrent = player->ziDanMax;
  player->isReloadState = false;
  Hud().UpdateZiDanCount();
  // If a walk has taken over meanwhile, standing up here would break it off.
  if (SuperFSM().IsCurrentState<PlayerReloadState>()) player->Stand();
}

void PlayerDieState::Enter(const std::any& obj) {
  constexpr float kClipSpeed = 2;
  PlayerStateBase::Enter(obj);
  Owner()->PlayerAnimator(Owner()->nac->die, kClipSpeed);
}
