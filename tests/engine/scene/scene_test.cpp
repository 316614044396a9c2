/*
 * Checks the scene tree: poses under parents, activity, copying and destruction. Most tests hang
 * Probe components on small trees, run frames and read the shared trace to see which callbacks
 * came and when. Destroy leaves its object in place until the end of the frame, while DestroyNow
 * acts inside the callback that calls it, and the tests keep the two apart.
 */
#include "engine/scene/probe.h"

namespace {

using SceneTest = EngineTest;

TEST_F(SceneTest, TransformsComposeAndReparentingKeepsTheChosenPose) {
  const Ref<SceneObject> parent = Scene::Create("parent");
  const Ref<SceneObject> child = Scene::Create("child", Scene::Create("between", parent));
  child->SetLocalPosition({0, 0, 1});
  EXPECT_THAT(child->Position(), IsNear({0, 0, 1}));

  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale(Vec3{2});
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by 10.
  EXPECT_THAT(child->Position(), IsNear({12, 0, 0}));
  child->LookAt({12, 0, -5});
  EXPECT_THAT(child->LocalEulerAngles(), IsNear({0, 90, 0}));

  child->SetParent(nullptr);
  EXPECT_THAT(child->LocalPosition(), IsNear({12, 0, 0}));
  EXPECT_THAT(child->Forward(), IsNear(-kForward));
  EXPECT_THAT(child->LocalScale(), IsNear(Vec3{2}));
  // Here the local numbers stay and the world pose changes: (12, 0, 0) doubles to 24 along x,
  // which the parent's turn points down -z.
  child->SetParent(parent, Keep::kLocalPose);
  EXPECT_THAT(child->Position(), IsNear({10, 0, -24}));
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, InactiveObjectsGetNoCallbacksButCanBeFound) {
  const Ref<SceneObject> parent = Scene::Create("parent");
  parent->SetActive(false);
  const Ref<Probe> a = Probe::On("a", parent);
  RunFrames();
  EXPECT_EQ(Probe::TakeTrace(), "");
  EXPECT_FALSE(Scene::Find("a"));
  EXPECT_FALSE(Scene::FindFirst<Probe>());
  EXPECT_EQ(Scene::FindFirst<Probe>(Search::kIncludeInactive), a);

  parent->SetActive(true);
  // Disabling before the frame runs is why the trace below has no start or update. The later move
  // between active parents adds no callback either.
  a->SetEnabled(false);
  RunFrames();
  a->SetEnabled(true);
  a->Object()->SetParent(Scene::Create("elsewhere"));
  EXPECT_EQ(Probe::TakeTrace(), "a.create a.enable a.disable a.enable");
  EXPECT_EQ(Scene::Find("a"), a->Object());
}

TEST_F(SceneTest, AComponentMadeDuringAFrameStartsBeforeItsFirstUpdate) {
  bool made = false;
  Probe::On("a")->react = [&](const std::string& callback) {
    if (callback == "update" && !std::exchange(made, true)) Probe::On("b");
  };
  RunFrames(2);
  const std::string trace = Probe::TakeTrace();
  ASSERT_THAT(trace, testing::HasSubstr("b.update"));
  EXPECT_LT(trace.find("b.start"), trace.find("b.update"));
}

TEST_F(SceneTest, ACopyPointsIntoItselfBeforeItIsCreated) {
  const Ref<Probe> outside = Probe::On("outside");
  const Ref<Probe> top = Probe::On("top");
  top->other = Probe::On("child", top->Object());
  top->other->other = outside;

  const Ref<Probe> copy = Scene::Copy(top->Object())->Get<Probe>();
  // References within the copied tree must lead to the copy's own child before OnCreate runs,
  // while one that leads out of the tree keeps its target.
  EXPECT_EQ(copy->otherAtCreation, copy->Object()->Find("child")->Get<Probe>());
  EXPECT_NE(copy->other, top->other);
  EXPECT_EQ(copy->other->other, outside);
}

TEST_F(SceneTest, DestroyingWaitsForTheEndOfTheFrame) {
  const Ref<SceneObject> parent = Scene::Create("parent");
  const Ref<Probe> a = Probe::On("a", parent);
  Probe::On("b", parent);
  Scene::DestroyChildren(parent);
  // This child is already marked by the line above, so the test also covers an object that is
  // destroyed twice in a frame.
  Scene::Destroy(a->Object());
  EXPECT_EQ(parent->ChildCount(), 2);
  RunFrames();
  EXPECT_EQ(parent->ChildCount(), 0);
  EXPECT_FALSE(a);
}

TEST_F(SceneTest, AnythingMayBeDestroyedAtOnceFromInsideAnyCallback) {
  for (const std::string when :
       {"enable", "start", "step", "update", "late", "disable", "destroy"}) {
    for (const std::string victim : {"component", "object", "parent", "sibling"}) {
      SCOPED_TRACE(victim + " in " + when);
      const Ref<SceneObject> parent = Scene::Create("parent");
      // Holds back the creation callbacks until `target` and `react` are set. Otherwise "enable"
      // would have passed before there was anything to react to it.
      parent->SetActive(false);
      const Ref<Probe> a = Probe::On("a", parent);
      const Ref<Probe> b = Probe::On("b", parent);
      Ref<EngineObject> target = a;
      if (victim != "component")
        target = victim == "parent" ? parent : (victim == "object" ? a : b)->Object();
      a->react = [&](const std::string& callback) {
        if (callback != when) return;
        Scene::DestroyNow(target);
        // Adds a child in the middle of the teardown, if the parent has survived, to see that it
        // is cleaned up with the rest.
        if (parent) Probe::On("late", parent);
      };

      parent->SetActive(true);
      RunFrames(2);
      // Brings on "disable" and "destroy" for the rounds that wait for them. In other rounds the
      // parent may be gone by now.
      Scene::Destroy(parent);
      RunFrames();
      EXPECT_EQ(Scene::ObjectCount(), 0);
      const std::string trace = Probe::TakeTrace();
      const size_t end = trace.find("a.destroy");
      ASSERT_NE(end, trace.npos);
      EXPECT_EQ(trace.find("a.", end + 1), trace.npos) << trace;
    }
  }
}

}  // namespace
