#include "engine/tween/tween.h"

#include "engine/core/clock.h"
#include "engine/core/faults.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

/// Keeps rounding from costing a tween an extra frame.
constexpr double kSlack = 1e-6;  // seconds

/// A tween in progress.
struct TweenState {
  bool IsActive() const {
    return !ended && (target.GetHandle() == Handle{} ? !onComplete.IsOrphaned() : !!target);
  }

  void Advance() {
    const float delta = unscaled ? Clock::RealDelta() : Clock::GameDelta();
    elapsed += delta;
    const double running = elapsed - delay + kSlack;
    const bool isLastStep = running >= std::max(0.0f, seconds);
    if (!isLastStep && (running < 0 || delta == 0)) return;

    if (begin) step = std::exchange(begin, nullptr)();
    if (step) step(isLastStep ? 1 : Eased(ease, static_cast<float>(running / seconds)));
    if (IsActive()) onUpdate();
    if (isLastStep && IsActive()) {
      ended = true;
      onComplete();
    }
  }

  std::string Describe() const {
    const Ref<Component> component = target.As<Component>();
    const Ref<SceneObject> object = component ? component->Object() : target.As<SceneObject>();
    return object ? object->Path() + " (a tween)" : "a tween";
  }

  Ref<EngineObject> target;
  float seconds;
  std::function<Tweens::Step()> begin;  ///< Until it starts.
  Tweens::Step step;
  Action onUpdate;
  Action onComplete;
  Ease ease = Ease::kOutQuad;
  float delay = 0;
  double elapsed = 0;  ///< The delay included.
  bool unscaled = false;
  bool ended = false;
};

/// A tween with what finding it takes, side by side with the others' so that a search does not
/// have to visit each state.
struct Entry {
  long id;
  Handle target;
  std::unique_ptr<TweenState> state;
};

/// By rising id. Only Update drops them, so none is freed while its callbacks run.
std::vector<Entry> tweens;
long lastId = 0;

TweenState* Find(long id) {
  const auto found = std::ranges::lower_bound(tweens, id, {}, &Entry::id);
  return found != tweens.end() && found->id == id ? found->state.get() : nullptr;
}

template <class T>
Tween Set(long id, T TweenState::*field, T value) {
  if (TweenState* tween = Find(id)) tween->*field = std::move(value);
  return Tween{id};
}

}  // namespace

Tween Tween::SetEase(Ease ease) const { return Set(id_, &TweenState::ease, ease); }
Tween Tween::SetDelay(float seconds) const { return Set(id_, &TweenState::delay, seconds); }
Tween Tween::Unscaled() const { return Set(id_, &TweenState::unscaled, true); }
Tween Tween::OnUpdate(Action action) const { return Set(id_, &TweenState::onUpdate, action); }
Tween Tween::OnComplete(Action action) const { return Set(id_, &TweenState::onComplete, action); }
void Tween::Kill() const { Set(id_, &TweenState::ended, true); }

bool Tween::IsActive() const {
  const TweenState* tween = Find(id_);
  return tween && tween->IsActive();
}

namespace Tweens {

Tween Start(Ref<EngineObject> target, float seconds, std::function<Step()> begin) {
  tweens.push_back({++lastId, target.GetHandle(),
                    std::make_unique<TweenState>(TweenState{target, seconds, std::move(begin)})});
  return Tween{lastId};
}

Tween Delay(float seconds, Action action) {
  return Start(nullptr, seconds, nullptr).OnComplete(std::move(action));
}

void Kill(Ref<EngineObject> target) {
  if (!target) return;
  for (const Entry& tween : tweens) {
    if (tween.target == target.GetHandle()) tween.state->ended = true;
  }
}

int ActiveCount() {
  return static_cast<int>(
      std::ranges::count_if(tweens, [](const Entry& tween) { return tween.state->IsActive(); }));
}

void Update() {
  // Those that the callbacks start wait for the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i].state;
    if (!tween.IsActive()) continue;
    Faults::Guard([&] { tween.Advance(); },
                  [&] {
                    tween.ended = true;  // It would only throw again.
                    return tween.Describe();
                  });
  }
  std::erase_if(tweens, [](const Entry& tween) { return !tween.state->IsActive(); });
}

}  // namespace Tweens
