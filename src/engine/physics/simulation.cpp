#include "engine/physics/simulation.h"

#include "engine/core/portable_math.h"
#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider_index.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace {

/// More than the Earth's, or figures with such large heads would seem to float down.
constexpr float kGravity = 14;  // metres a second, each second
constexpr float kFriction = 0.65f;
constexpr float kLinearDamping = 0.1f;
constexpr float kAngularDamping = 0.9f;
/// Bodies are harder to spin than their shapes say, which keeps a chain of them calm.
constexpr float kInertiaFactor = 2;
constexpr float kFastestPull = 6;   // metres a second
constexpr float kFastestTurn = 15;  // radians a second
constexpr int kSolverIterations = 20;
constexpr int kContactPoolSize = 64;

/// Ground is taken from this far around the first body, and again when that has gone half way.
constexpr float kGroundReach = 5;  // metres

int bodiesInAll = 0;

/// These count as still for each second that it has run: a wedged body would creep for ever.
constexpr float kStillSpeed = 0.15f;  // metres a second
constexpr float kStillSpin = 0.8f;    // radians a second
constexpr float kStillTime = 0.25f;   // seconds
constexpr float kLongestRun = 4;      // seconds

/// A Bullet rigid body and its shapes. The first is where it is and how it turns; the others go
/// along with it, as one.
struct Body {
  Body(const std::vector<Solid>& solids, float mass)
      : shapes(BulletShapesOf(solids)),
        compound(CompoundOf(solids, shapes)),
        body(mass, nullptr,
             compound ? static_cast<btCollisionShape*>(compound.get()) : shapes.front().get(),
             Inertia(*shapes.front(), mass)) {
    body.setCenterOfMassTransform(BulletPoseOf(solids.front()));
    body.setFriction(kFriction);
  }

  static std::vector<std::unique_ptr<btConvexShape>> BulletShapesOf(
      const std::vector<Solid>& solids) {
    std::vector<std::unique_ptr<btConvexShape>> shapes;
    for (const Solid& solid : solids) shapes.push_back(BulletShapeOf(solid));
    return shapes;
  }

  static std::unique_ptr<btCompoundShape> CompoundOf(
      const std::vector<Solid>& solids, const std::vector<std::unique_ptr<btConvexShape>>& shapes) {
    if (shapes.size() < 2) return nullptr;
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(shapes.size()));
    const btTransform first = BulletPoseOf(solids.front()).inverse();
    for (size_t i = 0; i < shapes.size(); ++i) {
      compound->addChildShape(first * BulletPoseOf(solids[i]), shapes[i].get());
    }
    return compound;
  }

  static btVector3 Inertia(const btConvexShape& shape, float mass) {
    btVector3 inertia{0, 0, 0};
    shape.calculateLocalInertia(mass * kInertiaFactor, inertia);
    return inertia;
  }

  RigidPose Centre() const {
    return {FromBullet(body.getCenterOfMassPosition()), FromBullet(body.getOrientation())};
  }

  std::vector<std::unique_ptr<btConvexShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;  ///< Only for more than one shape.
  btRigidBody body;
  RigidPose frame;     ///< Relative to its centre.
  RigidPose previous;  ///< Its frame before the last step, in the world.
};

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
  return pools;
}

/// Contacts with a box as large as a street are imprecise, so only its near part is used.
Solid CroppedAround(Solid solid, Vec3 point, float reach) {
  if (!solid.IsBox()) return solid;
  const Vec3 local = solid.ToLocal(point);
  const Vec3 min = glm::clamp(local - reach, -solid.halfSize, solid.halfSize);
  const Vec3 max = glm::clamp(local + reach, -solid.halfSize, solid.halfSize);
  solid.centre += solid.rotation * ((min + max) * 0.5f);
  solid.halfSize = (max - min) * 0.5f;
  return solid;
}

Vec3 AtMost(Vec3 v, float length) { return v * (length / std::max(glm::length(v), length)); }

/// The axis of a rotation, as long as its angle in radians, the short way round.
Vec3 TurnVector(Quat turn) {
  const Vec3 axis{turn.x, turn.y, turn.z};
  const float angle = 2 * Portable::Atan2(glm::length(axis), std::abs(turn.w));
  return Normalized(axis) * std::copysign(angle, turn.w);
}

/// How many radians of a rotation are about its x axis.
float AngleAboutX(Quat turn) { return TurnVector({turn.w, turn.x, 0, 0}).x; }

/// How many radians a rotation swings its x axis, which is the axis of Bullet's cones.
float SwingOfX(Quat turn) { return Portable::Acos(std::clamp((turn * kRight).x, -1.0f, 1.0f)); }

}  // namespace

/// A ball joint whose limits were widened to allow the pose in which it was made. They close in
/// again, as far as their own, while the limb comes back into its range.
struct Cone {
  btConeTwistConstraint* joint;
  float swing;  // radians
  float twist;  // radians

  void Tighten() const {
    const auto frame = [](const btRigidBody& body, const btTransform& offset) {
      return FromBullet((body.getCenterOfMassTransform() * offset).getRotation());
    };
    const Quat turn = glm::conjugate(frame(joint->getRigidBodyA(), joint->getAFrame())) *
                      frame(joint->getRigidBodyB(), joint->getBFrame());
    const float cone = std::clamp(SwingOfX(turn), swing, joint->getSwingSpan1());
    const float turned = std::clamp(std::abs(AngleAboutX(turn)), twist, joint->getTwistSpan());
    if (cone < joint->getSwingSpan1() || turned < joint->getTwistSpan()) {
      joint->setLimit(cone, cone, turned);
    }
  }
};

struct Simulation::World {
  // The world comes last, so that it goes first, while all that it points at still exists.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::deque<Body> bodies;
  std::deque<Body> ground;
  std::deque<Body> obstacles;
  std::vector<Solid> obstacleShapes;
  std::optional<Vec3> groundCentre;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  std::vector<Cone> cones;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : world_(std::make_unique<World>()) {
  world_->dynamics.setGravity({0, -kGravity, 0});
  world_->dynamics.setForceUpdateAllAabbs(false);
  world_->dynamics.getSolverInfo().m_numIterations = kSolverIterations;
  world_->dynamics.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

Simulation::~Simulation() {
  bodiesInAll -= static_cast<int>(world_->bodies.size());
  for (const auto& joint : world_->joints) world_->dynamics.removeConstraint(joint.get());
}

void Simulation::AddBody(const RigidPose& frame, const std::vector<Solid>& shapes, float mass) {
  constexpr float kLightest = 0.01f;  // kilograms
  Body& added = world_->bodies.emplace_back(shapes, std::max(mass, kLightest));
  ++bodiesInAll;
  added.frame = added.Centre().Inverse() * frame;
  added.previous = frame;
  added.body.setDamping(kLinearDamping, kAngularDamping);
  added.body.setActivationState(DISABLE_DEACTIVATION);
  world_->dynamics.addRigidBody(
      &added.body, btBroadphaseProxy::DefaultFilter,
      btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
}

void Simulation::Join(int parent, int child, const JointLimits& limits) {
  Body& a = world_->bodies[parent];
  Body& b = world_->bodies[child];
  const RigidPose limb = Frame(child);
  const Quat middle = Frame(parent).rotation * limits.middle;
  const auto inBody = [&](const Body& body, Quat rotation) {
    const RigidPose local = body.Centre().Inverse() * RigidPose{limb.position, rotation};
    return ToBullet(local.position, glm::normalize(local.rotation));
  };
  const float swing = glm::radians(limits.swing);

  if (limits.isHinge) {
    // Bullet's hinges turn about z, and this one's angle is 0 in the present pose.
    const Quat axes = limb.rotation * AroundAxis(kUp, 90);
    const float bent = AngleAboutX(glm::conjugate(middle) * limb.rotation);
    auto hinge =
        std::make_unique<btHingeConstraint>(a.body, b.body, inBody(a, axes), inBody(b, axes), true);
    hinge->setLimit(std::min(-swing - bent, 0.0f), std::max(swing - bent, 0.0f));
    world_->joints.push_back(std::move(hinge));
  } else {
    // Bullet's cones lie along x.
    const Quat along = AroundAxis(kForward, 90);
    const Quat turn = glm::conjugate(middle * along) * (limb.rotation * along);
    const float cone = std::max(swing, SwingOfX(turn));
    auto ball = std::make_unique<btConeTwistConstraint>(a.body, b.body, inBody(a, middle * along),
                                                        inBody(b, limb.rotation * along));
    const float twist = glm::radians(limits.twist);
    ball->setLimit(cone, cone, std::max(twist, std::abs(AngleAboutX(turn))));
    world_->cones.push_back({ball.get(), swing, twist});
    world_->joints.push_back(std::move(ball));
  }
  world_->dynamics.addConstraint(world_->joints.back().get());
}

void Simulation::Meet(const std::vector<Solid>& obstacles) {
  World& world = *world_;
  const auto sameForm = [](const Solid& a, const Solid& b) {
    return a.halfSize == b.halfSize && a.radius == b.radius;
  };
  if (std::ranges::equal(obstacles, world.obstacleShapes, sameForm)) {
    for (int i = 0; i < std::ssize(obstacles); ++i) {
      // From where it was, Bullet works out its speed, at which it pushes what it meets.
      world.obstacles[i].body.setWorldTransform(BulletPoseOf(obstacles[i]));
    }
  } else {
    for (Body& each : world.obstacles) world.dynamics.removeRigidBody(&each.body);
    world.obstacles.clear();
    for (const Solid& solid : obstacles) {
      // Moved by hand, they push with no limit to their strength, as the living do.
      btRigidBody& body = world.obstacles.emplace_back(std::vector{solid}, 0.0f).body;
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setActivationState(DISABLE_DEACTIVATION);
      world.dynamics.addRigidBody(&body, btBroadphaseProxy::KinematicFilter,
                                  btBroadphaseProxy::DefaultFilter);
    }
  }
  world.obstacleShapes = obstacles;
}

void Simulation::Step() {
  GatherGround();
  for (Body& each : world_->bodies) each.previous = each.Centre() * each.frame;
  world_->dynamics.stepSimulation(kStep, 0);
  for (const Cone& cone : world_->cones) cone.Tighten();

  const bool isStill = std::ranges::all_of(world_->bodies, [this](const Body& each) {
    return each.body.getLinearVelocity().length() < kStillSpeed * age_ &&
           each.body.getAngularVelocity().length() < kStillSpin * age_;
  });
  stillSeconds_ = isStill ? stillSeconds_ + kStep : 0;
  age_ += kStep;
  lead_ += kStep;
}

void Simulation::Pull(int body, Vec3 target, float firmness) {
  btRigidBody& pulled = world_->bodies[body].body;
  const Vec3 wanted = AtMost((target - Frame(body).position) / kStep, kFastestPull);
  pulled.setLinearVelocity(pulled.getLinearVelocity().lerp(ToBullet(wanted), firmness));
}

void Simulation::Turn(int body, Quat target, float firmness) {
  btRigidBody& turned = world_->bodies[body].body;
  const Vec3 wanted =
      AtMost(TurnVector(target * glm::conjugate(Frame(body).rotation)) / kStep, kFastestTurn);
  turned.setAngularVelocity(turned.getAngularVelocity().lerp(ToBullet(wanted), firmness));
}

void Simulation::Bend(int body, int parent, Quat target, float firmness) {
  btRigidBody& bent = world_->bodies[body].body;
  const btVector3 before = bent.getAngularVelocity();
  Turn(body, target, firmness);
  const btVector3 impulse =
      bent.getInvInertiaTensorWorld().inverse() * (bent.getAngularVelocity() - before);
  world_->bodies[parent].body.applyTorqueImpulse(-impulse);
}

void Simulation::GoOn(float friction) {
  age_ = stillSeconds_ = 0;
  for (Body& each : world_->bodies) each.body.setFriction(friction * kFriction);
}

RigidPose Simulation::Frame(int body) const {
  return world_->bodies[body].Centre() * world_->bodies[body].frame;
}

RigidPose Simulation::ShownFrame(int body) const {
  const RigidPose latest = Frame(body);
  const RigidPose& previous = world_->bodies[body].previous;
  const float back = lead_ / kStep;
  return {glm::mix(latest.position, previous.position, back),
          Portable::Slerp(latest.rotation, previous.rotation, back)};
}

int Simulation::BodyCount() { return bodiesInAll; }

bool Simulation::IsOver() const { return stillSeconds_ > kStillTime || age_ > kLongestRun; }

void Simulation::GatherGround() {
  World& world = *world_;
  const Vec3 centre = Frame(0).position;
  if (world.groundCentre && glm::distance(*world.groundCentre, centre) < kGroundReach / 2) return;
  world.groundCentre = centre;

  for (Body& each : world.ground) world.dynamics.removeRigidBody(&each.body);
  world.ground.clear();
  for (const Solid& solid :
       ColliderIndex::Get().GroundWithin({centre - kGroundReach, centre + kGroundReach})) {
    Body& added =
        world.ground.emplace_back(std::vector{CroppedAround(solid, centre, kGroundReach)}, 0.0f);
    world.dynamics.addRigidBody(&added.body, btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::DefaultFilter);
  }
}
