#pragma once

#include "combat/player/zidan_info.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>

class BaseData;

/// On level geometry that the player's bullets pass through.
class Zidan_huLue_player : public Component {};

/// How fast a bullet of this kind flies, in metres a second.
float BulletSpeed(const std::string& zidanType);

/// Whether a bullet of side `shooter` harms `target`. It flies through those that it does not.
bool Harms(Side shooter, const BaseData& target);

/// What a bullet of side `shooter` hits within `length` along `ray`, if anything. Of one body it
/// takes the head before all else, and a ragdoll part before the body's main collider; bodies that
/// it does not harm are passed.
std::optional<RayHit> ScanForHit(const Ray& ray, float length, Side shooter);

/// A bullet. It comes from the pool for each flight and goes back there.
class zidanData : public Component {
 public:
  COMPONENT_FIELDS(Component, tuowei)

  /// Starts a flight along its object's forward direction.
  void Init(const ZiDanInfo& _ziDanInfo);
  /// Applies a hit on `other`. The bullet flies on if that is nothing it can harm.
  void OnTriggerEnterFun(Ref<Collider> other, Vec3 pointPos);
  /// Ends the flight.
  void Destroy();

  void OnPhysicsStep() override;

  Ref<TrailRenderer> tuowei;  ///< Its trail, if it has one.
  ZiDanInfo ziDanInfo;        ///< The request of this flight.
  float speed = 0;            ///< Metres a second.
  bool isMove = false;        ///< It is in flight, and has hit nothing yet.

 private:
  void Hurt(Ref<BaseData> target, Ref<Collider> part, Vec3 point);
  /// The part that the shot was aimed at, if it is one of the target's: a bullet that passed
  /// someone on its way takes nothing from where that one was hit.
  Ref<SceneObject> AimedPartOf(Ref<BaseData> target) const;
  void SplashBlood(Ref<BaseData> target, Ref<Collider> part) const;
};
