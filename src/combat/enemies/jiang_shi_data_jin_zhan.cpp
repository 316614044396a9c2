/*
 * Ties the clips of zombies, gunmen and officers to the states kept by aiType. Init prepares the
 * strike, the looks and the speed, then attaches the AI that suits the kind. UseSkill, Reload and
 * InjuredFun each play a clip and, when it ends, set the next state. Their timers first check that
 * the state they began in still holds, so an interrupted action has no late effect.
 */
#include "combat/enemies/jiang_shi_data_jin_zhan.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/enemies/ai/gun_ai.h"
#include "combat/enemies/ai/melee_ai.h"
#include "combat/level/scene_data.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

constexpr float kStrikeTurnSeconds = 0.1f;
constexpr float kStrikeLandsAt = 0.4f;  // of its clip
constexpr float kFlinchSpeed = 3;
constexpr float kCollapseSeconds = 0.5f;

void LogStrike(const char* prefix, float seconds, const AnimationState& clip) {
  Log::Error("{}{}   {}    {}   {}   {}", prefix, seconds, clip.Clip()->FileName(), clip.Length(),
             clip.speed, Clock::GameTime());
}

}  // namespace

void JiangShiData_jinZhan::Init(Side _type, const jiangShiModelInfo& _info, int _id) {
  BaseData::Init(_type, _info, _id);
  auto strike = std::make_unique<JiangShiData_jinZhan_Skill>();
  strike->Init(this);
  skill = std::move(strike);
  PickMaterials();

  if (isJiangShi()) {
    const bool runs = modelInfo.jiangShi_isPao;
    moveAnimatorSpeed = runs ? Random::Float(1.3f, 1.8f) : Random::Float(0.8f, 1.3f);
    // A runner's body moves at twice its clip's speed: 1.5 gives 3 metres a second, while a walker
    // at 1.0 covers 1 metre.
    moveSpeed = runs ? 2 * moveAnimatorSpeed : moveAnimatorSpeed;
    if (ai) ai->maxSpeed = moveSpeed;
  }
  // Comes last, so that the AI is handed a combatant whose strike and speed are already set.
  AddAi();
}

void JiangShiData_jinZhan::PickMaterials() {
  // Officers keep their own look. Gunmen are given new materials even as bosses, but zombies only
  // if they are no boss and a level exists.
  if (!nac || isJingCha || (!isQiang && (isBoos || !CurrentLevel()))) return;
  const auto& materials = isQiang ? Registry().diRenMaterialList : Registry().jiangShiMaterialList;
  if (materials.empty()) return;
  for (const Ref<SceneObject> child : nac->Object()->Children()) {
    if (const auto mesh = child->Get<SkinnedMeshRenderer>())
      mesh->material = Random::Pick(materials);
  }
}

void JiangShiData_jinZhan::AddAi() {
  if (isJiangShi()) {
    aiType = Object()->GetOrAdd<JiangShiData_jinZhan_AI_1>();
  } else if (modelInfo.aiType == SpawnCode::kGunman) {
    aiType = Object()->GetOrAdd<JiangShiData_jinZhan_AI_2>();
  } else if (modelInfo.aiType == SpawnCode::kPolice) {
    aiType = Object()->GetOrAdd<JiangShiData_jinZhan_AI_4>();
  }
  // Other kinds get no AI here, which is why the methods below test aiType before using it.
  if (aiType) aiType->Init(this);
}

void JiangShiData_jinZhan::StartAiInit() {
  if (aiType && !isDie) aiType->StartAiInit();
}

void JiangShiData_jinZhan::StartAi() {
  if (aiType && !isDie) aiType->StartAi();
}

void JiangShiData_jinZhan::Stop() {
  BaseData::Stop();
  Stand();
}

bool JiangShiData_jinZhan::IsIn(JiangShiState state) const {
  return aiType && aiType->GetJiangShiState() == state;
}

void JiangShiData_jinZhan::EndStateAfter(float seconds, std::function<void()> end) {
  // Remembers the state at the time of the call, and drops `end` if another has replaced it by
  // then. Needs an aiType.
  IfAliveAfter(seconds, [this, state = aiType->GetJiangShiState(), end = std::move(end)] {
    if (IsIn(state)) end();
  });
}

float JiangShiData_jinZhan::Stand() {
  if (isDie) return 0;
  SetAiEnabled(false);
  // A dead combatant or one without a model yields 0; otherwise the result is the length of the
  // clip chosen.
  if (!nac) return 0;
  if (isJiangShi()) return PlayerAnimator(nac->jiangShi.jiangShi_stand)->Length();
  const Ref<AnimationClip> plain = HasPistol() ? nac->stand_shouQiang : nac->stand;
  const Ref<AnimationClip> fidget = HasPistol() ? nac->stand_idle_1_shouQiang : nac->stand_idle_1;
  return PlayerAnimator(Random::Int(0, 3) == 0 ? fidget : plain)->Length();
}

void JiangShiData_jinZhan::UseSkill() {
  if (isDie) return;
  // The state alone can't tell this strike from a later one. If strike 4 is cut short and strike 5
  // begins, the timers of 4 find the number 5 and do nothing.
  const auto isStillOn = [this, strike = ++UseSkill_id] {
    return strike == UseSkill_id && IsIn(JiangShiState::attack);
  };
  Log::Error("UseSkill");
  Halt();
  LockPlayer(kStrikeTurnSeconds);
  const Ref<AnimationState> clip = PlayerAnimator(nac->jiangShi.jiangShi_attack);
  clip->time = 0;
  // A 1.2 second clip at speed 1.5 lasts 0.8 seconds, and its blow lands after 0.32.
  const float seconds = clip->Length() / clip->speed;

  IfAliveAfter(seconds * kStrikeLandsAt, [this, isStillOn] {
    if (isStillOn()) SetTargetHp(attack, HitKind::kMelee);
  });
  LogStrike("tttttt=", seconds, *clip);
  const auto end = [this, isStillOn, seconds, clip] {
    if (!isStillOn()) return;
    LogStrike("tttttt2222=", seconds, *clip);
    aiType->SetJiangShiState(JiangShiState::idle);
  };
  Tweens::Delay(seconds, {this, end});
  Log::Info("僵尸使用技能");
}

void JiangShiData_jinZhan::Reload() {
  if (isDie) return;
  // The rounds arrive only at the end, so a reload broken off by a flinch leaves the gun as it
  // was.
  EndStateAfter(PlayerAnimator(nac->currentPlayerAnimationInfo().reload)->Length(), [this] {
    SetZiDanCount();
    aiType->SetJiangShiState(JiangShiState::attack_stand);
  });
}

void JiangShiData_jinZhan::Injured() {
  // A boss never flinches, and for the rest the AI decides, through its flag and its present
  // state.
  if (isDie || isBoos || !aiType || !aiType->isCanInjured || !aiType->IsCanInjuredState()) return;
  aiType->SetJiangShiState(JiangShiState::injured);
}

void JiangShiData_jinZhan::InjuredFun() {
  if (isDie) return;
  SetAiEnabled(false);
  const Ref<AnimationState> clip =
      PlayerAnimator(isJiangShi() ? nac->jiangShi.jiangShi_shouShang : nac->shouShang);
  // Rewinds the clip so that a new flinch plays from the start. At triple speed a 1.5 second clip
  // holds it for half a second.
  clip->time = 0;
  clip->speed = kFlinchSpeed;
  EndStateAfter(clip->Length() / kFlinchSpeed, [this] {
    // A zombie goes back to idle to begin afresh, while the others return straight to the attack.
    aiType->SetJiangShiState(isJiangShi() ? JiangShiState::idle : JiangShiState::attack);
  });
}

// A barrel kills outright, whatever health is left, because this bypasses SetHp.
void JiangShiData_jinZhan::BaoZhaDie(Vec3) { Die(); }

void JiangShiData_jinZhan::Die() {
  // Keeps the sound and the HUD calls below from running twice for one death.
  if (isDie) return;
  BaseData::Die();
  Tweens::Kill(Object());
  // A headshot always collapses the body; otherwise chance decides between that and falling by the
  // clip.
  const bool collapses = Random::Int(0, 2) == 1 || isBaoTouSiWang;
  const Ref<AnimationState> fall =
      PlayerAnimator(isJiangShi() ? nac->jiangShi.jiangShi_die : nac->die);
  if (!collapses) {
    // The death clip is already playing in either case, so without a pm a collapse is left to the
    // clip alone.
    FallBy(*fall);
  } else if (pm) {
    Collapse(kCollapseSeconds);
  }

  if (isBaoTouSiWang) Hud().ShowKulou();
  Hud().SetJiangShiCount();
  PlaySound(GameConfig::enemy_die);
  CurrentLevel()->PlayerMove();
}
