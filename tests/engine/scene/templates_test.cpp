/*
 * Spawns objects from JSON templates and checks what they become, or which fault they leave. The
 * fixture registers Door and writes one door template, which the tests extend, override, repeat or
 * reload. Door and Lock list their fields by name, and the JSON sets them by those names. Strings
 * in reference fields are paths to objects, so the checks compare the references with objects
 * found in the spawned tree.
 */
#include "engine/scene/templates.h"

#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Swing { kIn, kOut };
ENUM_NAMES(Swing, "in", "out")

struct Lock {
  RECORD_FIELDS(code, key)
  int code = 0;
  Ref<SceneObject> key;
};

struct Door : Component {
  COMPONENT_FIELDS(Component, hinge, seconds, swing, lock, twins, paint)
  Ref<SceneObject> hinge;
  float seconds = 1;
  Swing swing = Swing::kIn;
  Lock lock;
  std::vector<Ref<Door>> twins;
  Color paint;
};

struct TemplateTest : EngineTest {
  TemplateTest() {
    Templates::AddComponentType("Door", TypeOf<Door>());
    // "post" names an object below the door and "./post/key" is a path from the door itself. Both
    // must be found anew in each door that extends this file.
    WriteAsset("Fixtures/door.json", R"({
      "Door": {"hinge": "post", "seconds": 2, "lock": {"code": 7, "key": "./post/key"}},
      "children": [{"name": "post", "children": [{"name": "key"}]}]})");
  }
};

TEST_F(TemplateTest, ExtendsNestsAndOverrides) {
  // "front" names "back" as its twin before "back" is built, so references can be resolved only
  // once the whole tree stands. "." is the door's own object, and "@Fixtures/door" is the loaded
  // template rather than a copy of it.
  const Ref<SceneObject> house = Spawn(R"({"children": [
    {"extends": "FIXTURES/Door", "name": "front", "rotation": 90,  // A comment.
     "Door": {"swing": "out", "lock": {"code": 9}, "twins": ["back", "."], "paint": "#FF000080"},
     "overrides": {"key": {"active": false, "layer": 9}}},
    {"extends": "Fixtures/door", "name": "back", "Door": {"hinge": "@Fixtures/door", "enabled": false}},
    {"extends": "Fixtures/door", "Door": null}]})");

  const Ref<Door> front = house->Child(0)->Get<Door>(), back = house->Child(1)->Get<Door>();
  EXPECT_THAT(front->Object()->Forward(), IsNear(kRight));
  EXPECT_EQ(front->seconds, 2);
  EXPECT_EQ(front->swing, Swing::kOut);
  EXPECT_EQ(front->paint, kRed.WithAlpha(128 / 255.0f));
  EXPECT_EQ(front->lock.code, 9);
  // The JSON of "front" gives a lock code but no key, so the key comes from the template: records
  // merge field by field.
  EXPECT_EQ(front->lock.key, house->Find("front/post/key"));
  EXPECT_FALSE(front->lock.key->IsActiveSelf());
  EXPECT_THAT(front->twins, ElementsAre(back, front));

  // The override on "front" must not reach the template that both doors share.
  EXPECT_TRUE(back->lock.key->IsActiveSelf());
  EXPECT_FALSE(back->IsRunning());
  EXPECT_EQ(back->hinge, Resources::Load<SceneObject>("Fixtures/door"));
  EXPECT_FALSE(back->hinge->IsActiveInHierarchy());
  // The third door has no name of its own and is found under the file's name. Its null took the
  // component away.
  EXPECT_FALSE(house->Find("door")->Get<Door>());
}

TEST_F(TemplateTest, PlacesARowAtEachPlace) {
  const Ref<SceneObject> street = Spawn(R"({"children": [{"extends": "Fixtures/door",
    "places": [[1, 0, 0], [-1, 0, 0, 180, 2]], "repeat": {"count": 2, "step": [0, 0, 8]}}]})");
  // Two places times a count of two.
  ASSERT_EQ(street->ChildCount(), 4);
  const Ref<SceneObject> last = street->Child(3);
  // The last door stands at (-1, 0, 0) plus one step of 8 along z, which its place does not turn.
  // Its own half turn and scale of 2 make forward (0, 0, -2), and 8 - 2 = 6.
  EXPECT_THAT(last->LocalToWorld(kForward), IsNear({-1, 0, 6}));
  EXPECT_EQ(last->Get<Door>()->hinge->Parent(), last);
}

TEST_F(TemplateTest, AMistakeIsOneFaultWithItsFileAndPlace) {
  WriteAsset("Fixtures/hen.json", R"({"children": [{"extends": "Fixtures/egg"}]})");
  // Closes a cycle that runs through a child: hen has a child that extends egg, and egg extends
  // hen.
  WriteAsset("Fixtures/egg.json", R"({"extends": "Fixtures/hen"})");
  // Each text is paired with a part of its message. The oversized one has 10 characters before its
  // 1048576 letters and 2 after them, which makes 1048588.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"name\": }", "parse error at line 2"},
      {"", "parse error"},
      {std::string(100000, '['), "nested too deeply"},
      {R"({"name": ")" + std::string(1 << 20, 'a') + "\"}", "too large, at 1048588 bytes"},
      {"[]", "/: expected an object"},
      {R"({"children": [{}, {"Dor": {}}]})", "/children/1/Dor: unknown component"},
      {R"({"Door": {"second": 1}})", "/Door/second: unknown field"},
      {R"({"Door": {"seconds": "1"}})", "/Door/seconds: expected a number"},
      {R"({"Door": {"swing": "up"}})", "/Door/swing: expected one of: in, out"},
      {R"({"Door": {"paint": "#12345G"}})", "/Door/paint: expected a colour"},
      {R"({"Door": {"hinge": "post"}})", "/Door/hinge: there is no object"},
      {R"({"Door": {"hinge": "a"}, "children": [{"name": "a"}, {"name": "a"}]})",
       "several objects"},
      {R"({"Door": {"twins": ["a"]}, "children": [{"name": "a"}]})", "/Door/twins/0: \"a\" has no"},
      {R"({"position": [1, 2]})", "/position: expected 3 numbers"},
      {R"({"layer": 32})", "/layer: expected 0 to 31"},
      {R"({"overrides": {"a": {}}})", "/overrides/a: there is no such object"},
      {R"({"children": [{"repeat": {"count": 2000000000, "step": 1}}]})", "too many objects"},
      {R"({"extends": "Fixtures/gate"})", "/extends: there is no file Fixtures/gate.json"},
      {R"({"extends": "Fixtures/hen"})", "egg.json: /extends: a cycle"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_FALSE(Spawn(json)) << json;
    // ElementsAre with a single matcher also fails on a second fault, so one mistake must not set
    // off others.
    EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr(".json: "), HasSubstr(message))));
  }
}

TEST_F(TemplateTest, APathCannotLeaveTheAssetsFolder) {
  // Puts a real file there, so that "../secret" cannot fail merely because nothing is found.
  WriteAsset("../secret.json", "{}");
  for (const std::string& path : {std::string{"../secret"}, Folder() + "/secret"}) {
    EXPECT_FALSE(Resources::Load(path));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(path)));
  }
}

TEST_F(TemplateTest, AFileIsParsedOnceUntilItIsUnloaded) {
  const Ref<SceneObject> door = Resources::Load<SceneObject>("Fixtures/door");
  // The new text must stay unseen while the old object is loaded, even under a path in another
  // case.
  WriteAsset("Fixtures/door.json", R"({"name": "changed"})");
  EXPECT_EQ(Resources::Load("fixtures/door").As<SceneObject>(), door);
  Resources::Unload(door);
  EXPECT_FALSE(door);
  EXPECT_EQ(Resources::Load<SceneObject>("Fixtures/door")->name, "changed");
}

}  // namespace
