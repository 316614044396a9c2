/*
 * Checks the small helpers that the rest of the program leans on: singletons, a list keyed by hash
 * code, scene tree and vector functions, random picks, and conversions between text, numbers and
 * times. The cases are mostly independent and dwell on borders, such as a range that is just
 * reached, a number one too large or a zero vector. Helpers differ in how they fail: some return
 * an empty optional or zero, others throw or log an error.
 */
#include "support/engine_test.h"
#include "game/data/layers.h"
#include "game/view/camera_manager.h"
#include "foundation/helpers/array_dictionary.h"
#include "foundation/helpers/game_layer.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/helpers/numbers.h"
#include "foundation/helpers/text.h"
#include "engine/core/delegate.h"
#include "engine/input/input.h"

#include <climits>
#include <cstdlib>

using namespace GameUtils;
using Morvik::Engine::Layer::GameLayer;
using testing::ElementsAre;
using testing::Optional;

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, ASingletonExistsOnceUntilItIsDisposedOf) {
  GameLayer* first = &GameLayer::instance();
  // A second instance is refused by an exception, and the failed construction must leave the
  // registered one in place.
  EXPECT_THAT([] { GameLayer second; },
              testing::ThrowsMessage<std::exception>("Morvik::Engine::Layer::GameLayer单例！"));
  EXPECT_EQ(&GameLayer::instance(), first);
  first->Dispose();
  EXPECT_NE(&GameLayer::instance(), first);
  // The old pointer is still read after Dispose, so disposal gives up the singleton's place
  // without freeing the object.
  EXPECT_EQ(first->LayerMask(), 128u);

  struct Lone : ComponentSingleton<Lone> {};
  EXPECT_EQ(Lone::GetSingleton(), Lone::GetSingleton());
  // Once the object that carries the component is destroyed, the next request has to build another
  // instead of returning a dead reference.
  Scene::DestroyNow(Lone::GetSingleton()->Object());
  EXPECT_TRUE(Lone::GetSingleton());
}

TEST_F(HelpersTest, AnArrayDictionaryKnowsItsItemsByHashCode) {
  using LastDigit = decltype([](int number) -> size_t { return number % 10; });
  ArrayDictionary<int, LastDigit> list;
  // 0 is not taken up, 13 counts as a twin of 3 because both hash to 3, and the second 1 is
  // dropped, which leaves 3, 1, 2.
  for (const int number : {3, 1, 0, 13, 2, 1}) list.Add(number);
  EXPECT_THAT(list.ToArray(), ElementsAre(3, 1, 2));
  EXPECT_TRUE(list.ContainsKey(13));
  list.RemoveAt(0);
  list.Remove(2);
  // Removing 3 freed its hash code, so 13 is accepted this time and goes to the end.
  list.Add(13);
  EXPECT_THAT(list.ToArray(), ElementsAre(1, 13));
}

TEST_F(HelpersTest, AnArrayDictionaryOfActionsKnowsAHandlerBoundTwice) {
  struct Counter {
    void Up() { ++count; }
    int count = 0;
  } a, b;
  ArrayDictionary<Action> list;
  const Action lambda = [] {};
  for (const Action& action : {Action{&a, &Counter::Up}, Action{&a, &Counter::Up},
                               Action{&b, &Counter::Up}, Action{}, lambda, Action{[] {}}}) {
    list.Add(action);
  }
  // The repeated binding to a and the empty action are left out. The two lambdas look alike but
  // are separate types and count as two.
  EXPECT_EQ(list.Count(), 4);
  EXPECT_TRUE(list.ContainsKey(lambda));
  EXPECT_FALSE(list.ContainsKey(Action{}));
  // A freshly built action removes the stored one, because equality goes by target and method.
  list.Remove({&a, &Counter::Up});
  for (const Action& action : list.ToArray()) action();
  EXPECT_EQ(std::pair(a.count, b.count), std::pair(0, 1));
}

TEST_F(HelpersTest, ParentsWithAResetPoseAndWalksTrees) {
  const Ref<SceneObject> parent = Spawn(R"({"position": [1, 2, 3], "rotation": 90, "layer": 4})");
  const Ref<SceneObject> child = Spawn(R"({"name": "a", "position": 5, "scale": 2, "children": [
      {"name": "b", "children": [{"name": "c", "tag": "deep"}]}, {"name": "c"}]})");
  // A parent that is the object itself or null changes nothing, not even the active flag.
  SetParent(child, child, false);
  SetParent(child, nullptr, false);
  EXPECT_TRUE(child->IsActiveSelf());
  SetParent(child, parent, false);
  EXPECT_FALSE(child->IsActiveSelf());
  // Position 5 and scale 2 are gone: the child's local pose is reset, so it coincides with its
  // parent.
  EXPECT_EQ(child->WorldMatrix(), parent->WorldMatrix());

  // The search goes down into b before it looks at b's sibling, so the nested c wins over the
  // direct child of the same name.
  const Ref<SceneObject> deep = FindChildByName(child, "c");
  EXPECT_EQ(deep->tag, "deep");
  SetLayer(child, SpriteLayerEnum::UI);
  EXPECT_EQ(deep->layer, 0);
  SetLayerFromParent(child);
  EXPECT_EQ(deep->layer, 4);
}

TEST_F(HelpersTest, MeasuresDistancesAndAngles) {
  EXPECT_FLOAT_EQ(XOZDistance({0, 5, 0}, {3, -2, 4}), 5);
  EXPECT_FALSE(IsInFixedRange({0, 0, 0}, {3, 0, 4}, 5));
  // The square of INT_MAX does not fit an int, yet the range must still count as wide. The line
  // before shows that a distance equal to the range is outside.
  EXPECT_TRUE(IsInFixedRange({0, 0, 0}, {3, 0, 4}, INT_MAX));

  // Angles run from forward through right, so left is 270. No turn reads 360 rather than 0, and so
  // does a zero vector. The direction tells exact quarters apart; 135 falls back to up.
  const struct {
    Vec3 to;
    float angle;
    Vec3 direction;
  } cases[] = {{kForward, 360, kUp},    {kRight, 90, kRight},   {-kForward, 180, -kUp},
               {-kRight, 270, -kRight}, {{1, 0, -1}, 135, kUp}, {Vec3{0}, 360, kUp}};
  for (const auto& [to, angle, direction] : cases) {
    EXPECT_FLOAT_EQ(GetAngle_360(kForward, to), angle);
    EXPECT_EQ(GetAngleDirection(kForward, to), direction) << angle;
  }
  EXPECT_FLOAT_EQ(GetAngle(kForward, {-1, 9, 1}, true), -90);
  // A zero vector has no direction, so the answer is 0 and the error names both vectors.
  EXPECT_EQ(GetAngle(Vec3{0}, kRight, false), 0);
  EXPECT_THAT(TakeLog(Log::Level::kError),
              ElementsAre(testing::EndsWith("v1=(0.00, 0.00, 0.00),v2=(1.00, 0.00, 0.00)")));
}

TEST_F(HelpersTest, TheAxesSteerAlongTheGroundAsTheCameraFaces) {
  Input::SetAxes(0, 0.5f);
  RunFrames();
  EXPECT_THAT(OnGetJoyStickDirVector(), IsNear(kForward));
  // Half a deflection still gives a unit vector. The camera's pitch of 30 must not tilt it; the
  // yaw of 90 alone turns forward into right.
  CameraManager::instance().MainCameraTran = Spawn(R"({"rotation": [30, 90, 0]})");
  EXPECT_THAT(OnGetJoyStickDirVector(), IsNear(kRight));
}

TEST_F(HelpersTest, PicksWithoutRepeating) {
  EXPECT_THAT(GetRandom({1, 2, 3, 4, 5}, 5),
              Optional(testing::UnorderedElementsAre(1, 2, 3, 4, 5)));
  EXPECT_THAT(GetRandom({1}, -1), Optional(testing::IsEmpty()));
  EXPECT_EQ(GetRandom({1}, 2), std::nullopt);
}

TEST_F(HelpersTest, ReadsNumbersStrictlyAndNeverOverflows) {
  // The whole text must be one number that fits: 12x has a rest, and 2147483648 is INT_MAX plus
  // one.
  for (const char* text : {"", "abc", "1.5", "12x", "+-1", "2147483648"}) {
    EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
  }
  EXPECT_EQ(GetIntFromString(" +12 "), 12);
  EXPECT_EQ(GetByteFromString("256"), 0);
  EXPECT_EQ(GetFloatFromString("1e99"), 0);
  EXPECT_TRUE(GetBoolFromString("True"));
  EXPECT_EQ(GetCharFromString("关"), u'关');
  EXPECT_EQ(GetCharFromString("ab"), 0);
  // Empty pieces are skipped, whereas a piece that is no number throws.
  EXPECT_THAT(GetStringToList("1;;2;"), Optional(ElementsAre(1, 2)));
  EXPECT_THROW(GetStringToList("1;x"), std::exception);
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
}

TEST_F(HelpersTest, WritesTimesAndFillsTexts) {
  EXPECT_EQ(GetTimeFormatString(3725), "01:02:05");
  EXPECT_EQ(GetTimeFormatString(86400), "24:00:00");
  EXPECT_EQ(GetTimeFormatString(125, "{0}:{1}", 2), "02:05");
  // With two fields 125 reads as minutes and seconds, but a full day leads with its hours.
  EXPECT_EQ(GetTimeFormatString(86400, "{0}:{1}", 2), "24:00");
  EXPECT_EQ(GetTimeFormatString(59, "{0}", 4), "");
  EXPECT_EQ(GetTimeSpanByJavaTime(-5), TimeSpan{});

  // POSIX offsets count westward, so EAST-8 lies eight hours ahead of UTC and 23:05 there becomes
  // 07:05 of the next day. tzset makes the library read the new value.
  setenv("TZ", "EAST-8", /*overwrite=*/1);
  tzset();
  EXPECT_EQ(GetTimeStringByJavaTime(1709939100000, true), "2024-03-09 07:05");
  EXPECT_EQ(GetTimeStringByJavaTime(1709939100000), "03-09-2024");

  // One pass fills the text: the {1} that came in as a value is not filled again, and unknown or
  // unclosed placeholders stay as written.
  EXPECT_EQ(FillPlaceholders("{1}{0} {2} {x} {", {"{1}", "b"}), "b{1} {2} {x} {");
  EXPECT_EQ(SetTextLinefeed("a\\nb\\n"), "a\nb\n");
}

}  // namespace
