#pragma once

#include "engine/physics/rigid_pose.h"
#include "engine/physics/solid.h"

#include <memory>
#include <vector>

/// How far a joint lets a limb, which lies along its own y, turn from its parent's rotation.
struct JointLimits {
  Quat middle = kNoRotation;  ///< The turn in the middle of its range.
  float swing = 0;            ///< Degrees from there, to any side or, on a hinge, about x alone.
  float twist = 0;            ///< Degrees about its own length.
  bool isHinge = false;
};

/// A few bodies that fall onto the level's geometry, in a small Bullet world of their own. They
/// pass through each other, and meet nothing else but the obstacles that they are given. Dropping
/// it once they rest ends all cost.
class Simulation {
 public:
  static constexpr float kStep = 1.0f / 60;  // seconds

  Simulation();
  ~Simulation();

  /// Bodies are numbered from 0 as they are added. One is known by its `frame`: any placement that
  /// moves with its shapes. They move as one, and it turns as the first alone would.
  void AddBody(const RigidPose& frame, const std::vector<Solid>& shapes, float mass);

  /// Joins two bodies at the origin of the child's frame. The limits widen to allow the present
  /// pose, so that nothing snaps, and a ball joint's close in again as the limb comes back.
  void Join(int parent, int child, const JointLimits& limits);

  /// Things that are not the level's geometry and that the bodies rest on or are pushed by, such as
  /// other figures, where they are now. Each call replaces the last.
  void Meet(const std::vector<Solid>& obstacles);

  /// Lets `seconds` pass. Call Step until IsBehind is false.
  void Pass(float seconds) { lead_ -= seconds; }
  bool IsBehind() const { return lead_ < 0; }
  void Step();

  /// For the next step: blends in the speed that would take a body to `target`. At a firmness of 1
  /// it gets there.
  void Pull(int body, Vec3 target, float firmness);
  void Turn(int body, Quat target, float firmness);
  /// The same as a joint does it: what turns `body` turns `parent` the other way, so that a limb
  /// that is held where it is turns the rest of the body no more than it could lift.
  void Bend(int body, int parent, Quat target, float firmness);

  /// A body's frame after the last step.
  RigidPose Frame(int body) const;
  /// The same at the present time, which lies between the last two steps: smooth in slow motion.
  RigidPose ShownFrame(int body) const;

  /// Nothing has moved for a while, or it has gone on for long enough.
  bool IsOver() const;
  /// Lets it go on for as long again as though it had just begun, with the bodies as slippery as
  /// `friction` (of 0 to 1) says.
  void GoOn(float friction);

  /// In all simulations that exist.
  static int BodyCount();

 private:
  struct World;

  void GatherGround();

  std::unique_ptr<World> world_;
  float lead_ = 0;  ///< Seconds by which the last step is ahead of the present.
  float age_ = 0;
  float stillSeconds_ = 0;
};
