/*
 * Checks ray casts, closest points, contact messages and falling bodies against scenes spawned
 * from JSON. Most ray tests run no frames between a change and the next query, so they also show
 * that queries see the scene as it is at that moment. Contacts and falls need frames to run, and a
 * small component logs the contact messages for comparison.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"
#include "engine/core/random.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
 protected:
  /// The name of what a ray along +z from here hits, or "".
  static std::string HitFrom(Vec3 origin, LayerMask layers = Physics::kDefaultMask) {
    const auto hit = Physics::Raycast({origin, kForward}, 100, layers);
    return hit ? hit->collider->Object()->name : "";
  }
};

TEST_F(PhysicsTest, RaysAndClosestPointsMeetEachShapeAtItsSurface) {
  // Fronts follow from size, scale and turn. A box 6 long at scale 0.5, turned by 90 degrees,
  // reaches 1.5 towards the ray: 10 - 1.5 = 8.5. A sphere takes the largest scale, so radius 1 at
  // scale 2 gives 8. A box without a size takes that of the mesh: centre 10 + 2, half size 3,
  // front 9.
  const struct {
    const char* keys;
    float front;  // The z of its surface, with the object at z = 10.
  } cases[] = {
      {R"("BoxCollider": {"size": [1, 1, 4], "center": [0, 0, 1]})", 9},
      {R"("BoxCollider": {"size": [6, 1, 1]}, "rotation": 90, "scale": [0.5, 1, 1])", 8.5},
      {R"("BoxCollider": {}, "scale": [1, 1, -3])", 8.5},
      {R"("BoxCollider": {}, "scale": 2,
          "MeshRenderer": {"shapes": {"shapes": [{"box": 3, "at": [0, 0, 1], "color": "#FFFFFF"}]}})",
       9},
      {R"("SphereCollider": {"radius": 1}, "scale": [1, 2, 1])", 8},
      {R"("CapsuleCollider": {"radius": 0.3, "height": 4})", 9.7},
      {R"("CapsuleCollider": {"radius": 0.3, "height": 4, "axis": "z"})", 8},
      {R"("CapsuleCollider": {"height": 4, "axis": "x"}, "rotation": 90, "scale": 1.5)", 7},
      {R"("CharacterController": {"center": 0})", 9.8},
  };
  for (const auto& [keys, front] : cases) {
    SCOPED_TRACE(keys);
    const auto object = Spawn(fmt::format(R"({{"position": [0, 0, 10], {}}})", keys));
    // The direction is 3 long on purpose: the distance must still come out in metres, not in
    // multiples of the direction.
    const auto hit = Physics::Raycast({Vec3{0}, kForward * 3.0f}, 100);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear({0, 0, front}));
    EXPECT_NEAR(hit->distance, front, 1e-3);
    EXPECT_FALSE(Physics::Raycast({Vec3{0}, kForward}, front - 0.01f));
    EXPECT_FALSE(Physics::Raycast({Vec3{0}, Vec3{0}}, 100));
    // The nearest point to the origin is also where the ray hits, as each front here crosses the z
    // axis at its closest.
    EXPECT_THAT(hit->collider->ClosestPoint(Vec3{0}), IsNear(hit->point));

    const Vec3 inside{0, 0, front + 0.1f};
    EXPECT_THAT(hit->collider->ClosestPoint(inside), IsNear(inside));
    // A ray that starts inside a collider does not hit it.
    EXPECT_EQ(HitFrom(inside), "");
    Scene::DestroyNow(object);
  }
}

TEST_F(PhysicsTest, ARayRestartedAtItsHitPointPassesThatCollider) {
  RandomGenerator random(1);
  const auto draw = [&](float most) {
    return Vec3{random.Float(-most, most), random.Float(-most, most), random.Float(-most, most)};
  };
  for (const char* json :
       {R"({"BoxCollider": {}})", R"({"SphereCollider": {}})", R"({"CapsuleCollider": {}})"}) {
    const auto object = Spawn(json);
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
      object->SetLocalPose(draw(200), FromEuler(draw(180)));
      const Vec3 origin = draw(200);
      // The offset goes slightly beyond the shapes, so some rays miss. The direction keeps its
      // full length, which may be hundreds of metres.
      const Vec3 direction = object->Position() + draw(0.6f) - origin;  // Many only graze it.
      // Two points in a cube of side 400 are at most 693 apart, so a length of 1000 reaches every
      // target.
      const auto hit = Physics::Raycast({origin, direction}, 1000);
      if (!hit) continue;
      ++hits;
      // At coordinates of up to 200, rounding can leave the hit point a little outside the
      // surface. Code that goes on along a ray from its last hit would then meet the same collider
      // over and over.
      ASSERT_FALSE(Physics::Raycast({hit->point, direction}, 1000)) << json << " " << i;
    }
    // Without this the test would pass even if no ray hit anything.
    EXPECT_GT(hits, 1000);
    Scene::DestroyNow(object);
  }
}

TEST_F(PhysicsTest, RaysSeeTheSceneAsItIsWithinTheFrame) {
  const auto root = Spawn(R"({"children": [
    {"name": "trigger", "position": [0, 0, 2], "BoxCollider": {"isTrigger": true}},
    {"name": "near", "position": [0, 0, 5], "layer": 9, "BoxCollider": {}},
    {"name": "far", "position": [0, 0, 9], "BoxCollider": {}}]})");
  const auto near = root->Find("near");
  EXPECT_EQ(HitFrom(Vec3{0}), "near");
  // The mask leaves out layer 9, so the ray goes through "near" to what is behind it.
  EXPECT_EQ(HitFrom(Vec3{0}, MaskOf(0, 8)), "far");
  near->layer = Physics::kIgnoredLayer;
  EXPECT_EQ(HitFrom(Vec3{0}), "far");
  near->layer = 9;

  root->SetPosition({20, 0, 0});
  EXPECT_EQ(HitFrom(Vec3{0}), "");
  EXPECT_EQ(HitFrom({20, 0, 0}), "near");

  near->Get<Collider>()->SetEnabled(false);
  EXPECT_EQ(HitFrom({20, 0, 0}), "far");
  near->Get<Collider>()->SetEnabled(true);
  root->SetActive(false);
  EXPECT_EQ(HitFrom({20, 0, 0}), "");
  // Moved while inactive: on its return it must be found at the new place.
  root->SetPosition({40, 0, 0});
  root->SetActive(true);
  EXPECT_EQ(HitFrom({40, 0, 0}), "near");

  // Moved and destroyed with no query in between. At z = 4 it would come before "far" if any trace
  // of it were left.
  near->SetLocalPosition({0, 0, 4});
  Scene::DestroyNow(near);
  EXPECT_EQ(HitFrom({40, 0, 0}), "far");
}

TEST_F(PhysicsTest, AllThatARayMeetsComesNearestFirstAsRaycastWouldMeetIt) {
  Spawn(R"({"children": [
    {"name": "far", "position": [0, 0, 9], "BoxCollider": {}},
    {"name": "trigger", "position": [0, 0, 2], "BoxCollider": {"isTrigger": true}},
    {"name": "near", "position": [0, 0, 5], "layer": 9, "BoxCollider": {}},
    {"name": "twin", "position": [0, 0, 5], "layer": 9, "BoxCollider": {}}]})");
  const auto names = [](float length, LayerMask layers) {
    std::vector<std::string> met;
    for (const RayHit& hit : Physics::RaycastAll({Vec3{0}, kForward * 2.0f}, length, layers)) {
      met.push_back(hit.collider->Object()->name);
    }
    const auto first = Physics::Raycast({Vec3{0}, kForward}, length, layers);
    // Also holds for the twins: whichever of them comes first in the list is the one that Raycast
    // reports.
    EXPECT_EQ(first ? first->collider->Object()->name : "", met.empty() ? "" : met.front());
    return met;
  };
  const auto twin = testing::AnyOf("near", "twin");
  EXPECT_THAT(names(100, Physics::kDefaultMask), ElementsAre(twin, twin, "far"));
  EXPECT_THAT(names(100, MaskOf(0)), ElementsAre("far"));
  // Near faces are at 4.5 and 8.5, so a length of 5 reaches the twins alone and 4 reaches nothing.
  EXPECT_THAT(names(5, Physics::kDefaultMask), ElementsAre(twin, twin));
  EXPECT_THAT(names(4, Physics::kDefaultMask), ElementsAre());
}

class ContactLog : public Component, public ContactListener {
 public:
  void OnContactBegin(Ref<Collider> other) override { lines.push_back("+" + NameOf(other)); }
  void OnContactEnd(Ref<Collider> other) override { lines.push_back("-" + NameOf(other)); }

  std::vector<std::string> lines;

 private:
  // The other side may already be destroyed when the end is reported, and the reference is then
  // empty.
  static std::string NameOf(Ref<Collider> other) { return other ? other->Object()->name : "gone"; }
};

TEST_F(PhysicsTest, BothSidesHearOnceOfEachContactsBeginningAndEnd) {
  const auto zone = Spawn(R"({"name": "zone", "BoxCollider": {"size": 2, "isTrigger": true}})");
  const auto ball = Spawn(R"({"name": "ball", "SphereCollider": {}})");
  const auto zoneLog = zone->Add<ContactLog>();
  const auto ballLog = ball->Add<ContactLog>();
  // At first only the boxes around the two overlap.
  for (const Vec3 position : {Vec3{1.4, 1.4, 0}, Vec3{1.4, 0, 0}, Vec3{0}, Vec3{5}, Vec3{0}}) {
    // The zone reaches to 1 on each axis. From (1.4, 1.4) its edge is 0.57 away, more than the
    // ball's radius, so there is no contact; from (1.4, 0) its face is 0.4 away, and contact
    // begins. The move on to 0 adds no message, as the two still touch.
    ball->SetPosition(position);
    RunFrames(3);
    if (position.y == 1.4f) {
      EXPECT_THAT(zoneLog->lines, ElementsAre());
    }
  }
  EXPECT_THAT(ballLog->lines, ElementsAre("+zone", "-zone", "+zone"));
  Scene::Destroy(ball);
  RunFrames(4);
  // Destroying the ball ends the contact for the zone as well, though there is no longer a name to
  // give.
  EXPECT_THAT(zoneLog->lines, ElementsAre("+ball", "-ball", "+ball", "-gone"));
}

TEST_F(PhysicsTest, ARigidBodyFallsOntoTheGround) {
  Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [400, 1, 400]}})");
  const auto crate = Spawn(R"({"position": [3, 9, 0], "BoxCollider": {}, "RigidBody": {}})");
  RunSeconds(3);
  // The ground's top is at 0, so the crate's middle rests at half its height.
  EXPECT_THAT(crate->Position(), IsNear({3, 0.5, 0}, 0.1f));
}

}  // namespace
