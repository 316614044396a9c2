#include "engine/render/effects/fragment_pool.h"

#include "engine/core/clock.h"
#include "engine/render/effects/scatter.h"

#include <algorithm>
#include <deque>

namespace {

constexpr int kPoolSize = 96;
constexpr float kLife = 6;          // seconds
constexpr float kShrinking = 0.6f;  // the last seconds of it
constexpr float kGravity = 18;      // metres a second squared: toys fall briskly
constexpr float kBounce = 0.35f;    // the share of its speed that a piece keeps
constexpr int kHops = 3;
constexpr float kSpread = 60;  // degrees from straight up
constexpr float kRoll = 150;   // degrees for each metre that it travels

/// A piece thrown out, from its birth in game time.
struct Fragment {
  Ref<Model> model;
  Color tint;
  Vec3 origin, velocity, axis;
  float size;
  double birth;
};

std::deque<Fragment>& Pool() {
  static std::deque<Fragment> pool;
  return pool;
}

/// From where it was thrown, `age` seconds later.
Vec3 Travel(Vec3 velocity, float age) {
  Vec3 travel{0};
  for (int hop = 0; hop < kHops; ++hop) {
    const float seconds = std::min(age, 2 * velocity.y / kGravity);
    travel += velocity * seconds - kUp * (kGravity * seconds * seconds / 2);
    age -= seconds;
    velocity *= kBounce;
  }
  return travel;
}

}  // namespace

void FragmentBurst::OnEnable() { due_ = true; }

void FragmentBurst::OnLateUpdate() {
  if (!std::exchange(due_, false) || colors.empty()) return;
  RandomGenerator& random = Scatter::Generator();
  const float scale = Object()->Scale().x;
  for (int i = 0; i < std::min(count, kPoolSize); ++i) {
    if (Pool().size() == kPoolSize) Pool().pop_front();
    const Vec3 heading = Scatter::Around(random, kUp, kSpread);
    Pool().push_back({model, colors[i % colors.size()], Object()->Position(),
                      heading * glm::abs(Scatter::Within(random, speed)),
                      Scatter::Around(random, kUp), Scatter::Within(random, size) * scale,
                      Clock::GameTime()});
  }
}

void FragmentPool::HideAll() { Pool().clear(); }

std::vector<FragmentPool::Piece> FragmentPool::Showing() {
  std::vector<Piece> pieces;
  for (const Fragment& fragment : Pool()) {
    const auto age = static_cast<float>(Clock::GameTime() - fragment.birth);
    if (age >= kLife || !fragment.model) continue;
    const float size = fragment.size * std::min(1.0f, (kLife - age) / kShrinking);
    const Vec3 travel = Travel(fragment.velocity, age);
    const Quat rotation = AroundAxis(fragment.axis, kRoll * glm::length(Vec2{travel.x, travel.z}));
    pieces.push_back({fragment.model,
                      Compose(fragment.origin + travel + kUp * (size / 4), rotation, Vec3{size}),
                      fragment.tint});
  }
  return pieces;
}
