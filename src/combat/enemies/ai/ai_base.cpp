/*
 * Holds the state machine that the AIs share: a change cancels the pending one and hands over to
 * the subclass's Enter, which may schedule the next.
 */
#include "combat/enemies/ai/ai_base.h"

#include "combat/enemies/jiang_shi_data_jin_zhan.h"

void JiangShiData_jinZhan_AI_Base::SetJiangShiState(JiangShiState state) {
  if (!jiangShi || jiangShi->isDie) return;
  if (jiangShi->isStop) {
    jiangShi->Stand();
    return;
  }
  // The new state is stored before Enter runs, because Enter reads it back and may change it
  // again.
  const JiangShiState previous = std::exchange(jiangShiState, state);
  jiangShi->GetTargetPlayer();
  tween.Kill();
  Enter(previous);
}

bool JiangShiData_jinZhan_AI_Base::IsCanInjuredState() const {
  using enum JiangShiState;
  switch (jiangShiState) {
    case attack_stand:
    case attack_jinRu:
    case attack_tuiChu:
    case reload:
    case injured:
    case jiangShi_movePath:
      return false;
    default:
      return true;
  }
}

void JiangShiData_jinZhan_AI_Base::SetDelayState(JiangShiState state, float seconds) {
  tween.Kill();
  tween = Tweens::Delay(seconds, {this, [this, state] { SetJiangShiState(state); }});
}
