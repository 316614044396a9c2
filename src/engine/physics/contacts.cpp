/*
 * Each step finds every pair of a running trigger and another collider that overlap, and compares
 * the list with that of the step before. Boxes from the collider index narrow the candidates, then
 * Bullet tests the exact shapes. Pairs found only in the old list have ended and pairs found only
 * in the new one have begun, and the listeners on both objects hear of it.
 */
#include "engine/physics/contacts.h"

#include "engine/core/faults.h"
#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider_index.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>
#include <utility>

namespace {

/// Two colliders that touch.
struct Contact {
  Ref<Collider> a;
  Ref<Collider> b;

  // Order does not count: two triggers that overlap find each other, as (a, b) and then (b, a),
  // and must make one contact.
  bool operator==(const Contact& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
  }
};

std::vector<Contact> reported;

bool Holds(const std::vector<Contact>& contacts, const Contact& contact) {
  return std::ranges::find(contacts, contact) != contacts.end();
}

bool Overlap(const Solid& a, const Solid& b) {
  const auto shapeA = BulletShapeOf(a);
  const auto shapeB = BulletShapeOf(b);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector::ClosestPointInput poses;
  poses.m_transformA = BulletPoseOf(a);
  poses.m_transformB = BulletPoseOf(b);
  btPointCollector closest;
  btGjkPairDetector(shapeA.get(), shapeB.get(), &simplex, &penetration)
      .getClosestPoints(poses, closest, nullptr);
  // The distance is negative only when the shapes penetrate, so two that merely touch, at 0, are
  // no contact.
  return closest.m_hasResult && closest.m_distance < 0;
}

std::vector<Contact> FindContacts() {
  std::vector<Contact> contacts;
  for (const Ref<Collider> trigger : ColliderIndex::Get().Triggers()) {
    if (!trigger || !trigger->IsRunning()) continue;
    for (const Ref<Collider> other : ColliderIndex::Get().Within(trigger->Shape().Extent())) {
      if (other->Object() == trigger->Object() || Holds(contacts, {trigger, other})) continue;
      if (Overlap(trigger->Shape(), other->Shape())) contacts.push_back({trigger, other});
    }
  }
  return contacts;
}

using Callback = void (ContactListener::*)(Ref<Collider>);

void Tell(Ref<Collider> collider, Callback callback, Ref<Collider> other) {
  if (!collider) return;
  // Taken before any callback runs, since a listener may destroy the object.
  const std::string path = collider->Object()->Path();
  std::vector<Ref<Component>> components;  // A listener may add or destroy some.
  for (const auto& component : collider->Object()->Components()) {
    components.push_back(component.get());
  }
  for (const Ref<Component> component : components) {
    auto* listener = dynamic_cast<ContactListener*>(component.Get());
    // Checked just before each call, because an earlier listener may have destroyed or stopped
    // this one.
    if (!listener || !component->IsRunning()) continue;
    Faults::Guard([&] { (listener->*callback)(other); }, [&] { return path; });
  }
}

/// Tells both sides of each of `contacts` that is not among `others`.
void TellOfEach(const std::vector<Contact>& contacts, const std::vector<Contact>& others,
                Callback callback) {
  for (const Contact& contact : contacts) {
    if (Holds(others, contact)) continue;
    Tell(contact.a, callback, contact.b);
    Tell(contact.b, callback, contact.a);
  }
}

}  // namespace

void Contacts::Report() {
  // The new list is in place before any listener runs. If A-B gives way to B-C, the end of A-B is
  // told first.
  const std::vector<Contact> before = std::exchange(reported, FindContacts());
  TellOfEach(before, reported, &ContactListener::OnContactEnd);
  TellOfEach(reported, before, &ContactListener::OnContactBegin);
}
