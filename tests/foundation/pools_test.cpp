/*
 * Tests two kinds of pool: one parks scene objects under a path, the other reuses plain records
 * that it created itself. A parked object goes back out before a copy is made, and copies need a
 * living template, so most object cases turn on which object dies and when. The records are held
 * by shared pointers and cleared on return. Both pools drop what lies idle for long.
 */
#include "support/foundation_test.h"
#include "foundation/loading/res_load_info.h"
#include "foundation/pools/game_object_pool.h"
#include "engine/core/clock.h"

namespace {

struct ObjectPoolTest : FoundationTest {
  Ref<SceneObject> Park(const std::string& name) {
    const Ref<SceneObject> object = Scene::Create(name);
    pool.Recycle("bullet", object);
    return object;
  }
  Ref<SceneObject> Take() { return pool.Spawn("bullet", nullptr); }
  // Asks whether the path has a usable list; taking an object instead would change the pool.
  bool IsKnown() { return pool.GetGameObjectListCache("bullet", nullptr) != nullptr; }

  GameObjectPoolMangger& pool = GameObjectPoolMangger::instance();
};

TEST_F(ObjectPoolTest, HandsOutTheLongestParkedAndThenCopiesTheFirstAsItIsNow) {
  const Ref<SceneObject> first = Park("first"), second = Park("second");
  EXPECT_FALSE(first->IsActiveSelf());
  // The parent is inactive too, so activating a parked object by itself would not show it.
  EXPECT_FALSE(first->Parent()->IsActiveSelf());
  EXPECT_EQ(Take(), first);
  EXPECT_EQ(Take(), second);

  // Copies are made from the living first object, not from a snapshot taken at parking, so later
  // changes to it show up in them.
  first->name = "in flight";
  const Ref<SceneObject> copy = Take();
  EXPECT_NE(copy, first);
  EXPECT_EQ(copy->name, "in flight");
}

TEST_F(ObjectPoolTest, AListThatLostItsTemplateTakesAnotherOrIsDropped) {
  pool.SetMaxSize(2);
  const Ref<SceneObject> oldest = Park("1"), second = Park("2");
  // The third object exceeds the limit of 2 and pushes out the oldest, which is also the template.
  // Its end shows after a frame.
  Park("3");
  RunFrames();
  EXPECT_FALSE(oldest);

  pool.SetMaxSize(9);
  // Parked after the template died, this object takes over that role; when it is destroyed as
  // well, the path is forgotten.
  const Ref<SceneObject> heir = Park("4");
  EXPECT_EQ(Take(), second);
  Scene::DestroyNow(heir);
  EXPECT_FALSE(IsKnown());
}

TEST_F(ObjectPoolTest, NeverHandsOutAnObjectThatDiedWhileParked) {
  Park("template");
  // Taking the template out leaves the doomed object as the one parked, so Take has to pass over
  // it and copy the template.
  Take();
  Scene::Destroy(Park("doomed"));
  RunFrames();
  EXPECT_TRUE(Take());
}

TEST_F(ObjectPoolTest, ParkedObjectsExpireOnGameTime) {
  const Ref<SceneObject> old = Park("old");
  RunSeconds(10);
  const Ref<SceneObject> young = Park("young");
  Clock::SetTimeScale(0);
  RunSeconds(60);
  Clock::SetTimeScale(1);
  // The pause does not count: old has been parked for 29.9 seconds here and for 30.6 after the
  // next run, when young has reached 20.6.
  RunSeconds(19.9);
  EXPECT_TRUE(old);
  RunSeconds(0.7);
  EXPECT_FALSE(old);
  EXPECT_TRUE(young);
}

TEST_F(ObjectPoolTest, AnEffectReturnsOnceAfterItsLatestShowing) {
  const Ref<SceneObject> effect = Spawn(R"({"GameEffect": {"path": "bullet", "durationTime": 2}})");
  RunSeconds(1);
  effect->SetActive(false);
  effect->SetActive(true);
  effect->SetActive(false);
  // The first showing would end at 2 seconds, the second at 3. At 2.9 neither has returned the
  // effect, so the later showing replaced the earlier deadline.
  RunSeconds(1.9);
  EXPECT_FALSE(IsKnown());
  RunSeconds(5);
  EXPECT_EQ(ObjectCache<GameObjectCacheInfo>::GetSize(), 1);
  EXPECT_EQ(Take(), effect);
}

using ScriptPoolTest = FoundationTest;

PoolArguments RequestFor(const std::string& name) { return {name, {}, {}, name}; }

TEST_F(ScriptPoolTest, ReusesWhatItHandedOutAndNothingElse) {
  using Pool = ScriptPool<ResObjectLoadInfo>;
  // This kind of record takes five arguments, as the last test passes them, and four yield null.
  EXPECT_EQ(ScriptPool<ResLoadInfo>::GetIdleObject(RequestFor("too few")), nullptr);
  ResObjectLoadInfo stranger;
  stranger.RecoveryScriptPool();
  EXPECT_FALSE(stranger.IsIdle);

  const auto record = Pool::GetIdleObject(RequestFor("a"));
  record->RecoveryScriptPool();
  // If the second return listed the record again, the requests for b and c would share it.
  record->RecoveryScriptPool();
  EXPECT_EQ(record->ResName(), "");
  EXPECT_EQ(Pool::GetIdleObject(RequestFor("b")), record);
  EXPECT_EQ(record->ResName(), "b");
  EXPECT_NE(Pool::GetIdleObject(RequestFor("c")), record);
}

TEST_F(ScriptPoolTest, DropsWhatStaysIdleBeyondItsMargin) {
  // A weak pointer watches the record without keeping it alive, so its expiry shows that the pool
  // let go.
  const std::weak_ptr record = ScriptPool<ResObjectLoadInfo>::GetIdleObject(RequestFor("a"));
  record.lock()->RecoveryScriptPool();
  RunSeconds(150);
  EXPECT_FALSE(record.expired());
  RunSeconds(151);
  EXPECT_TRUE(record.expired());
}

TEST_F(ScriptPoolTest, ALoadRecordDeliversToTheCallbackOfItsKind) {
  const ResHelper::OnResObjectsLoadOver callback = [&](auto& path, auto& objs, auto& parameter) {
    trace = fmt::format("{} {} {}", path, objs.size(), std::any_cast<int>(parameter));
  };
  const auto record =
      ScriptPool<ResLoadInfo>::GetIdleObject({std::string{"Kit"}, callback, 7, {}, true});
  // CallBack passes on the objects set here, so they must be in place first.
  record->SetObjs({Scene::Create("a"), Scene::Create("b")});
  record->CallBack();
  EXPECT_EQ(trace, "Kit 2 7");
  EXPECT_TRUE(record->IsCallBack(callback));
}

}  // namespace
