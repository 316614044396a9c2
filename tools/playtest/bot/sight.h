#pragma once

#include "combat/level/scene_data.h"
#include "engine/physics/physics.h"

#include <optional>

/// A spot on a collider, which moves with it.
struct AimSpot {
  Ref<Collider> part;
  Vec3 offset{0};  ///< From its centre.

  Vec3 Position() const { return part->Shape().centre + offset; }
  /// How far from it a shot still hits, in metres.
  float Radius() const;
};

/// What the crosshair can be brought onto in this frame. A heading is a pitch (x) and a yaw (y) in
/// degrees.
class Sight {
 public:
  explicit Sight(Ref<playerData> player);

  /// The point of the line of sight about which the view turns.
  Vec3 Pivot() const { return pivot_; }
  Vec2 Heading() const { return heading_; }
  Vec2 HeadingTo(Vec3 point) const;
  /// The nearest heading that the controls allow.
  Vec2 Limited(Vec2 heading) const;
  static Vec2 Turn(Vec2 from, Vec2 to);
  /// How far the view has to turn to look at `point`, in degrees.
  float AngleTo(Vec3 point) const { return glm::length(Turn(heading_, HeadingTo(point))); }

  /// The best spot at which `target`, an enemy or a barrel, can be hit now.
  std::optional<AimSpot> FindSpot(Ref<SceneObject> target, bool headFirst) const;
  bool CanHit(Ref<SceneObject> target, const AimSpot& spot) const;

  /// The spots of `target`, the likeliest first, whether or not they show.
  static std::vector<AimSpot> SpotsOf(Ref<SceneObject> target, bool headFirst);
  /// The geometry between the crosshair and `point`, and between the muzzle and it.
  Ref<Collider> ViewBlocker(Vec3 point) const;
  Ref<Collider> BulletBlocker(Vec3 point) const;

 private:
  Ref<playerData> player_;
  Vec3 pivot_;
  Vec2 heading_;
};
