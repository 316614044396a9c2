#include "engine/physics/camera_rig.h"

#include "engine/core/clock.h"
#include "engine/core/smoothing.h"
#include "engine/physics/collider_index.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kFollowRate = 12;  // per second
constexpr float kBackOffRate = 5;  // per second
/// The room around the camera, so that its near plane stays out of walls.
constexpr float kRoom = 0.3f;  // metres
/// What lies this near behind the pivot is the cover at which the character stands.
constexpr float kOwnCover = 1.2f;  // metres
/// Anything lower or narrower may pass in front of the camera.
constexpr float kWallHeight = 2.2f;  // metres
constexpr float kWallWidth = 1.5f;   // metres

bool IsWall(const Solid& solid) {
  const Vec3 size = solid.Extent().Size();
  return size.y > kWallHeight && std::max(size.x, size.z) > kWallWidth;
}

/// How far along `back`, up to `wanted`, a camera is neither behind a wall nor in anything.
float FreeDistance(const std::vector<Solid>& ground, const Ray& back, float wanted) {
  std::vector<std::pair<Chord, bool>> obstacles;  // Each with whether it is a wall.
  for (const Solid& solid : ground) {
    // Beside a wall, the whole way back may lie within its margin: that is for PushedOut.
    const std::optional<Chord> chord = solid.Grown(kRoom).Cross(back);
    if (chord && chord->enter > 0) {
      obstacles.emplace_back(*chord, IsWall(solid) && solid.Entry(back) > kOwnCover);
    } else if (const std::optional<float> entry = solid.Entry(back)) {
      obstacles.emplace_back(Chord{*entry, chord ? chord->exit : *entry}, false);
    }
  }
  std::ranges::sort(obstacles, std::greater{}, [](const auto& each) { return each.first.enter; });
  float distance = wanted;
  for (const auto& [chord, isWall] : obstacles) {
    if (chord.enter < distance && (isWall || distance < chord.exit)) distance = chord.enter;
  }
  return distance;
}

Vec3 PushedOut(const std::vector<Solid>& ground, Vec3 point) {
  for (const Solid& solid : ground) {
    const Clearance clearance = solid.ClearanceOf(point);
    point += clearance.normal * std::max(kRoom - clearance.distance, 0.0f);
  }
  return point;
}

}  // namespace

void InputSource::AddYaw(float degrees) {
  if (isInputEnabled) turn_.y += degrees;
}

void InputSource::AddPitch(float degrees) {
  if (isInputEnabled) turn_.x += degrees;
}

Vec2 InputSource::TakeTurn() { return std::exchange(turn_, Vec2{0}); }

void CameraRig::SetAnchor(Ref<SceneObject> anchor) {
  anchor_ = anchor;
  cut_ = true;
}

void CameraRig::OnEnable() { cut_ = true; }

void CameraRig::OnLateUpdate() {
  const Vec2 turn = inputSource ? inputSource->TakeTurn() : Vec2{0};
  if (turn != Vec2{0}) Object()->SetEulerAngles(Object()->EulerAngles() + Vec3{turn, 0});
  if (!anchor_) return;

  const float seconds = Clock::GameDelta();
  const bool cut = std::exchange(cut_, false);
  const Vec3 aim = anchor_->Position() + kUp * motor.lift;
  pivot_ = glm::mix(pivot_, aim, cut ? 1 : EaseShare(kFollowRate, seconds));

  const Ray back{pivot_, -Object()->Forward()};
  const float overhang = Overhang();
  const float wanted = std::min(motor.distance, motor.maxDistance);
  Bounds way;
  way.Add(pivot_);
  way.Add(back.At(wanted + overhang));
  const std::vector<Solid> ground =
      ColliderIndex::Get().GroundWithin({way.min - kRoom, way.max + kRoom});

  // It backs off gently, and is pulled in at once.
  const float eased = glm::mix(distance_, wanted, cut ? 1 : EaseShare(kBackOffRate, seconds));
  const float free = FreeDistance(ground, back, eased + overhang);
  distance_ = free - overhang;
  Object()->SetPosition(PushedOut(ground, back.At(free)) - back.direction * overhang);
}

float CameraRig::Overhang() const {
  float overhang = 0;
  for (int i = 0; i < Object()->ChildCount(); ++i) {
    overhang = std::max(overhang, -Object()->Child(i)->LocalPosition().z);
  }
  return overhang;
}
