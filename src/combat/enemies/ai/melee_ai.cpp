/*
 * Drives the melee body from its entrance along its path into a loop of idle, move and attack that
 * looks at distance and cooldown again every 0.3 seconds. StartAiInit sets the opening pose, and
 * StartAi plays the entrance and books the first state. On the path JiangShi_movePath begins one
 * leg at a time, and the end of each leg calls it again until the last point hands over to idle.
 * The index jiangShi_PathiId is shared by the legs and tells late callbacks whether theirs is
 * still the current one.
 */
#include "combat/enemies/ai/melee_ai.h"

#include "combat/enemies/jiang_shi_data_jin_zhan.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

constexpr float kThinkPeriod = 0.3f;  // seconds
constexpr float kTurnSeconds = 0.2f;
constexpr float kEntranceSpeed = 1.5f;

// A jump's clip, in seconds: the crouch, the flight, the landing, and an end that is cut off.
constexpr float kJumpWindUp = 0.2f;
constexpr float kJumpFlight = 0.5f;
constexpr float kJumpCutOff = 0.1f;

}  // namespace

bool JiangShiData_jinZhan_AI_1::HasEntrance() const {
  return jiangShi->modelInfo.jiangShiStartAnimation != JiangShiStartAnimation::Stand;
}

Ref<AnimationClip> JiangShiData_jinZhan_AI_1::EntranceClip() const {
  const PlayerAnimationInfo_jiangShi& clips = jiangShi->nac->jiangShi;
  // The enum's value is the index, so the order here must follow JiangShiStartAnimation, and a new
  // entrance needs an entry.
  const Ref<AnimationClip> entrances[] = {nullptr, clips.jiangShi_StandUp, clips.jiangShi_CrawlPath,
                                          clips.jiangShi_ClimbBox, clips.jiangShi_PushBox};
  return entrances[static_cast<int>(jiangShi->modelInfo.jiangShiStartAnimation)];
}

void JiangShiData_jinZhan_AI_1::LogStart(const char* step) const {
  const JiangShiStartAnimation entrance = jiangShi->modelInfo.jiangShiStartAnimation;
  Log::Error("{}={}    {}   {}", step, Object()->name,
             EnumNames(entrance)[static_cast<size_t>(entrance)], Clock::GameTime());
}

void JiangShiData_jinZhan_AI_1::StartAiInit() {
  LogStart("StartAiInit");
  if (HasEntrance()) {
    // Speed 0 holds the clip at its opening pose until StartAi plays it in earnest.
    jiangShi->PlayerAnimator(EntranceClip(), 0)->speed = 0;
    return;
  }
  jiangShi->Stand();
  jiangShi->GetTargetPlayer();
  jiangShi->LockPlayer(kTurnSeconds);
  Object()->SetLocalEulerAngles(jiangShi->targetPos ? Object()->LocalEulerAngles() +
                                                          Vec3{0, Random::Int(-45, 45), 0}
                                                    : Vec3{0, Random::Int(0, 360), 0});
}

void JiangShiData_jinZhan_AI_1::StartAi() {
  LogStart("StartAi");
  const jiangShiModelInfo& info = jiangShi->modelInfo;
  const JiangShiState first =
      info.pathPointsList.empty() ? JiangShiState::idle : JiangShiState::jiangShi_movePath;
  if (!HasEntrance()) {
    jiangShi->Stand();
    return SetDelayState(first, 0);
  }
  // Flinching stays off along a path as well; reaching its last point turns it on again.
  isCanInjured = false;
  const bool getsUp = info.jiangShiStartAnimation == JiangShiStartAnimation::StandUp;
  const Ref<AnimationState> clip = jiangShi->PlayerAnimator(EntranceClip(), getsUp ? 0 : kClipFade);
  clip->speed = kEntranceSpeed;
  // The delay allows for the faster playback: a clip of 3 seconds at speed 1.5 is over after 2.
  SetDelayState(first, clip->Length() / kEntranceSpeed);
}

void JiangShiData_jinZhan_AI_1::StartMoveDelay() {
  if (jiangShi->isDie) return;
  const Action again{this, &JiangShiData_jinZhan_AI_1::StartMoveDelay};
  // Removing the old callback first keeps a single one pending, however often this is called.
  Tick::RemoveCallback(again);
  Tick::AddCallback(again, 1);
}

void JiangShiData_jinZhan_AI_1::Enter(JiangShiState previous) {
  using enum JiangShiState;
  Cooldown& strike = *jiangShi->skill;
  const float distance = jiangShi->DistanceToTarget();
  const bool canStrike = strike.GetSkillReady() && distance < strike.GetSkillDistance();

  switch (GetJiangShiState()) {
    case idle:
      jiangShi->Stand();
      if (canStrike) return SetJiangShiState(attack);
      // In reach but still cooling down, it stays idle and looks again after the think period.
      if (distance > strike.GetSkillDistance()) return SetJiangShiState(move);
      return SetDelayState(idle, kThinkPeriod);
    case move:
      if (canStrike) return SetJiangShiState(attack);
      jiangShi->Move();
      // Entering move again goes through SetJiangShiState, which updates the target before the
      // next look at the distance.
      return SetDelayState(move, kThinkPeriod);
    case attack:
      return strike.UseSkill();
    case injured:
      // A hit during a flinch does not start the flinch over.
      if (previous != injured) jiangShi->InjuredFun();
      return;
    case jiangShi_movePath:
      return JiangShi_movePath();
    default:
      return;
  }
}

void JiangShiData_jinZhan_AI_1::JiangShi_movePath() {
  const std::vector<Ref<PathPoint>>& path = jiangShi->modelInfo.pathPointsList;
  // With 3 points there are two legs, 0 to 1 and 1 to 2. The third call finds 2 + 1 >= 3 and ends
  // the path, and an empty path ends at once.
  if (jiangShi_PathiId + 1 >= std::ssize(path)) {
    isCanInjured = true;
    return SetJiangShiState(JiangShiState::idle);
  }
  // The way to travel belongs to the point being left, so it is read before the index moves on.
  const PathPointType way = path[jiangShi_PathiId]->pathPointType;
  const Vec3 end = path[++jiangShi_PathiId]->Position();
  jiangShi->Halt();
  jiangShi->Face(end, kTurnSeconds);

  const PlayerAnimationInfo_jiangShi& clips = jiangShi->nac->jiangShi;
  if (way == PathPointType::JumpGround) return JumpAlongPath(clips.jiangShi_JumpGround, end);
  if (way == PathPointType::JumpingWindow) return JumpAlongPath(clips.jiangShi_Window, end);
  jiangShi->PlayerAnimator_jiangShi_move();
  // The duration makes the speed constant: 6 metres at a moveSpeed of 2 take 3 seconds.
  Tweens::Move(Object(), end, glm::distance(jiangShi->Position(), end) / jiangShi->moveSpeed)
      .OnComplete({this, &JiangShiData_jinZhan_AI_1::JiangShi_movePath});
}

void JiangShiData_jinZhan_AI_1::JumpAlongPath(Ref<AnimationClip> clip, Vec3 end) {
  const Ref<AnimationState> state = jiangShi->PlayerAnimator(clip, 0);
  state->time = 0;
  // What is left of the clip after crouch and flight, less the cut-off end: a clip of 1.5 seconds
  // leaves 1.5 - 0.7 - 0.1 = 0.7.
  const float landing = state->Length() - (kJumpFlight + kJumpWindUp) - kJumpCutOff;
  const auto land = [this, landing] {
    OnThisLegAfter(landing, [this, landing] {
      Log::Error("OnComplete time={}", landing);
      JiangShi_movePath();
    });
  };
  OnThisLegAfter(kJumpWindUp, [this, end, land] {
    jiangShi->JumpTo(end, kJumpFlight).OnComplete({this, land});
  });
}

void JiangShiData_jinZhan_AI_1::OnThisLegAfter(float seconds, std::function<void()> step) {
  // A change of state cancels the delayed tween but not this callback. The leg is therefore
  // remembered now and compared later, so that a step from an abandoned leg cannot advance the
  // path.
  jiangShi->IfAliveAfter(seconds, [this, leg = jiangShi_PathiId, step = std::move(step)] {
    if (leg == jiangShi_PathiId && GetJiangShiState() == JiangShiState::jiangShi_movePath) step();
  });
}
