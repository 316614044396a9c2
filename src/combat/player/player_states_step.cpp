// Stepping out of cover and back into it.

#include "combat/player/player_states.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "game/level/scene_controller.h"
#include "game/view/camera_manager.h"
#include "engine/core/clock.h"

namespace {

constexpr float kClipSpeed = 3;
// The model has finished its slide this many seconds before the clip ends.
constexpr float kSlideOutLead = 0.1f;
constexpr float kSlideBackLead = 0.2f;
constexpr float kButtonFadeSeconds = 0.15f;

/// Closes the share `t` of what is left between the object's pitch and yaw and those of `target`.
void TurnTowards(Ref<SceneObject> object, Vec3 target, float t) {
  // The shorter way round is taken: from a yaw of 350 to one of 10 is a turn of +20, not -340.
  // Roll stays as it is.
  const Vec3 now = object->EulerAngles();
  object->SetEulerAngles({now.x + t * ShortestTurn(now.x, target.x),
                          now.y + t * ShortestTurn(now.y, target.y), now.z});
}

}  // namespace

void PlayerMoveAnimationState::Enter(const std::any& obj) {
  PlayerStateBase::Enter(obj);
  // Kept from the moment of entering, so that the turn back faces this point even if the
  // character's own index has moved on meanwhile.
  playerPosListId = Owner()->playerPosListId;
  if (Owner()->isDie) return;
  // Whoever changes to this state must pass a bool; with anything else the cast throws.
  if (std::any_cast<bool>(obj)) {
    StepOut();
  } else {
    StepBack();
  }
}

void PlayerMoveAnimationState::StepOut() {
  const Ref<AnimationState> clip = Owner()->PlayerAnimator(Clips().stand_shoot, kClipSpeed);
  // A clip of 1.5 seconds runs for 0.5 at triple speed; the model then slides for 0.4 seconds on
  // the way out and 0.3 on the way back.
  const float seconds = clip->Length() / kClipSpeed;
  movelMoveOffset(true, Clips().shootStand_offsetPos, seconds - kSlideOutLead);
  clip->onEnd = Later(&PlayerMoveAnimationState::EndStepOut);
  Owner()->ZoomIn(seconds);
}

void PlayerMoveAnimationState::EndStepOut() {
  const Ref<playerData> player = Owner();
  // Set only once the step is complete, whereas StepBack clears it at its start, so it is false
  // during both steps.
  player->isShootState = true;
  // A single-shot gun holds its aim until the release; any other starts firing at once.
  if (player->zidanIsDanFa) {
    player->PlayerAnimator(Clips().shootStand);
  } else {
    CurrentLevel()->ShootFun(true);
    SceneController::instance().CameraZhendongZ();
  }
}

void PlayerMoveAnimationState::StepBack() {
  Owner()->isShootState = false;
  // A press on the button's place steps out again at once, though the button fades in only later.
  const Ref<Image> button = Hud().gameInfo.tuozhuaiGo;
  Tweens::Kill(button);
  button->SetCatchesPointer(true);
  const Ref<AnimationState> clip = Owner()->PlayerAnimator(Clips().shoot_stand, kClipSpeed);
  const float seconds = clip->Length() / kClipSpeed;
  movelMoveOffset(false, Vec3{0}, seconds - kSlideBackLead);
  clip->onEnd = Later(&PlayerMoveAnimationState::EndStepBack);
  Owner()->ZoomOut(seconds);
}

void PlayerMoveAnimationState::EndStepBack() {
  Tweens::Field(Hud().gameInfo.tuozhuaiGo, &Image::color, kWhite, kButtonFadeSeconds)
      .OnComplete({Owner(), [] { Hud().SetTuozhuaiGoShow(true); }});
  // Standing doesn't wait for the button to fade in. It enters the idle state, which picks up a
  // waiting walk or reload.
  Owner()->Stand();
}

void PlayerMoveAnimationState::movelMoveOffset(bool isJinRu, Vec3 position, float duration) {
  const Ref<playerData> player = Owner();
  // The target is read afresh at each update, so a character stepping out follows a view that is
  // still turning.
  const auto turn = [=, this, elapsed = 0.f]() mutable {
    elapsed += Clock::GameDelta();
    const Vec3 target = isJinRu
                            ? CameraManager::instance().cameraController->Object()->EulerAngles() +
                                  Clips().shootStand_offsetEulerAngles
                            : player->playerPosList.at(playerPosListId)->Object()->EulerAngles();
    // The share is of what is left, not of the whole turn: with a duration of 0.4, a quarter of
    // the rest is closed at 0.1 seconds and half of the rest at 0.2. From the end on it is 1,
    // which lands exactly and also avoids dividing by a duration of zero.
    TurnTowards(player->Object(), target, elapsed < duration ? elapsed / duration : 1);
  };
  const Ref<SceneObject> model = player->nac->Object();
  // A step cut short by the opposite one leaves its slide running, and its update would go on
  // turning the character.
  Tweens::Kill(model);
  Tweens::LocalMove(model, position, duration).OnUpdate({player, turn});
}
