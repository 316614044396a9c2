/*
 * Covers loading assets by path and loading JSON tables, both of which answer through callbacks
 * once frames have run. ResLoad looks in the object pool first and otherwise delivers in a later
 * frame; the fixture collects what arrives, null included. JsonManager reads tables from Config
 * and calls LoadCallback when the outstanding requests are answered, good or bad. Bad input is
 * reported in two places that the tests empty separately: the error log and the list of faults.
 */
#include "support/foundation_test.h"
#include "game/data/records.h"
#include "foundation/loading/json_manager.h"
#include "foundation/loading/res_load.h"
#include "foundation/pools/game_object_pool.h"
#include "engine/audio/audio_clip.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct ResLoadTest : FoundationTest {
  // An empty JSON object is enough for a template. Paths are requested without the extension.
  ResLoadTest() { WriteAsset("Fixtures/crate.json", "{}"); }

  void Load(const std::string& path, bool isClone = true) {
    const auto keep = [this](auto&, Ref<EngineObject> obj, const std::any& parameter) {
      // The parameter must come back unchanged with whatever is delivered, so even a failed load
      // passes this check.
      EXPECT_EQ(std::any_cast<int>(parameter), 7);
      delivered.push_back(obj);
    };
    ResLoad::instance().LoadAssetBundle(path, keep, 7, isClone);
  }

  std::vector<Ref<EngineObject>> delivered;
};

TEST_F(ResLoadTest, DeliversCopiesOfTemplatesAndAssetsThemselvesInALaterFrame) {
  Load("Fixtures/crate");
  Load("Fixtures/crate");
  Load("Audio/Damage_1", /*isClone=*/false);
  // A clip is delivered itself when no clone is asked for. Asking for a clone of one gives null,
  // without an error in the log.
  Load("Audio/Damage_1");
  EXPECT_THAT(delivered, IsEmpty());
  RunFrames();
  ASSERT_EQ(delivered.size(), 4u);
  EXPECT_TRUE(delivered[0].As<SceneObject>()->IsActiveInHierarchy());
  EXPECT_NE(delivered[0], delivered[1]);
  EXPECT_TRUE(delivered[2].As<AudioClip>());
  EXPECT_FALSE(delivered[3]);
  EXPECT_THAT(TakeLog(Log::Level::kError), IsEmpty());
}

TEST_F(ResLoadTest, APooledPathIsServedInsideTheCall) {
  const Ref<SceneObject> parked = Scene::Create("parked");
  GameObjectPoolMangger::instance().Recycle("Audio/Damage_1", parked);
  // No frame runs after this call. The parked scene object comes back under an audio path, which
  // shows that the path alone is the pool's key and that the clip was not loaded.
  Load("Audio/Damage_1", /*isClone=*/false);
  EXPECT_THAT(delivered, ElementsAre(parked));
}

TEST_F(ResLoadTest, AFailureStillAnswersExactlyOnce) {
  // An empty path is answered with null inside the call, an unknown one in a later frame. The
  // three frames leave time for a mistaken second answer to show.
  Load("");
  EXPECT_EQ(delivered.size(), 1u);
  Load("nowhere");
  RunFrames(3);
  EXPECT_THAT(delivered, ElementsAre(nullptr, nullptr));
  EXPECT_THAT(TakeLog(Log::Level::kError),
              ElementsAre("AssetBundle资源请求加载出错，资源路径为null", "资源加载为nullnowhere",
                          "加载本地资源出错nowhere"));
  // The unknown path is a fault as well as an error in the log; the empty path is logged but is no
  // fault.
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("nowhere")));
}

TEST_F(ResLoadTest, LeavesNoCopyBehindForACallerThatIsGone) {
  const Ref<SceneObject> caller = Scene::Create("caller");
  ResLoad::instance().LoadAssetBundle("Fixtures/crate", {caller, [](auto&&...) {}});
  // The callback is bound to the caller, which dies before the load finishes. A copy made for it
  // would have no owner and stay in the scene.
  Scene::DestroyNow(caller);
  RunFrames(2);
  EXPECT_FALSE(Scene::Find("crate"));
}

TEST_F(ResLoadTest, ThrowsOnceTheRoutineHostIsGone) {
  // Loads run as routines on this object, so without it the request fails at once rather than
  // waiting for an answer that cannot come.
  Scene::DestroyNow(Scene::Find("Host"));
  EXPECT_THAT([&] { Load("Fixtures/crate"); },
              testing::ThrowsMessage<std::exception>("需要初始化或者卸载早了!"));
}

struct JsonManagerTest : FoundationTest {
  JsonManagerTest() { tables.LoadCallback = Note("loaded"); }

  // The file has to exist before AddJson asks for it, and its name serves as the name of the table
  // too.
  template <class Record = NameJsonData>
  void Request(const std::string& name, const std::string& text) {
    WriteAsset("Config/" + name + ".json", text);
    tables.AddJson<Record>(name);
  }

  JsonManager& tables = JsonManager::instance();
};

TEST_F(JsonManagerTest, KeepsTheOrderOfTheFileAndTheFirstOfTwins) {
  Request("NameJsonData", R"([{"id": "3", "name": "c"}, {"id": "01", "name": "a", "new": ""},
                             {"id": "3", "name": "twin"}])");
  RunFrames();
  const NameJsonData* three = tables.GetJson<NameJsonData>(3);
  EXPECT_EQ(three->name, "c");
  // Ids are compared as text: the number 1 becomes "1", which is not "01".
  EXPECT_EQ(tables.GetJson<NameJsonData>(1), nullptr);
  EXPECT_THAT(tables.GetJsonAllList<NameJsonData>(),
              ElementsAre(three, tables.GetJson<NameJsonData>("01")));
  EXPECT_THAT(TakeLog(Log::Level::kError), Contains("重复json NameJsonData   id3"));

  // Loading the same table again keeps the records already there, so pointers handed out earlier
  // stay valid. The repeat is logged as a duplicate.
  tables.AddJson<NameJsonData>();
  RunFrames();
  EXPECT_EQ(tables.GetJson<NameJsonData>(3), three);
  EXPECT_THAT(TakeLog(Log::Level::kError), Contains("重复json NameJsonData"));
}

TEST_F(JsonManagerTest, ABrokenTableIsAFaultAndStillCountsAsAnswered) {
  Request("cut", R"([{"id": "1")");
  Request("object", "{}");
  // The second record has a number where text is expected, and that empties the whole table: the
  // valid first record is not kept either.
  Request("number", R"([{"id": "1"}, {"id": "2", "name": 5}])");
  Request("anonymous", R"([{"name": "x"}])");
  tables.AddJson<NameJsonData>("missing");
  Request("sound", R"([{"id": "1"}])");
  RunFrames(3);

  // Six requests, five of them broken, lead to one call. If a failure did not count as an answer,
  // the callback would wait forever.
  EXPECT_EQ(trace, "loaded");
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Config/cut.json"), HasSubstr("object.json"),
                                        HasSubstr("number.json: /1/name"),
                                        HasSubstr("anonymous.json: /0"), HasSubstr("missing")));
  EXPECT_THAT(tables.GetJsonAllList<NameJsonData>("number"), IsEmpty());
  EXPECT_NE(tables.GetJson<NameJsonData>(1, "sound"), nullptr);
}

TEST_F(JsonManagerTest, AFieldThatIsNoNumberIsAFaultAndReadsAsZero) {
  // The reward splits at commas and then at underscores. 1_50 is read whole, 99999999999 is too
  // large for an int, and the last piece has no amount, so both of these get 0 and a fault each.
  Request<AchievementJsonData>(
      "AchievementJsonData",
      R"([{"id": "7", "targetCount": "nan", "type": "1", "reward": "1_50,2_99999999999,1"}])");
  RunFrames();
  const AchievementJsonData* record = tables.GetJson<AchievementJsonData>(7);
  EXPECT_EQ(record->targetCount, 0);
  EXPECT_THAT(record->reward, ElementsAre(testing::FieldsAre("1", 50), testing::FieldsAre("2", 0),
                                          testing::FieldsAre("1", 0)));
  const auto names = [](const char* field) {
    return AllOf(HasSubstr("AchievementJsonData"), HasSubstr("id 7"), HasSubstr(field));
  };
  EXPECT_THAT(TakeFaults(), ElementsAre(names("targetCount"), names("reward"), names("reward")));
}

TEST_F(JsonManagerTest, AValueOutsideItsSetIsAFaultAndReadsAsItStands) {
  Request<LevelJsonData>("LevelJsonData", R"([
    {"id": "1", "qiangType": "banana", "diRenLianDong": "0"},
    {"id": "2", "qiangType": "3", "diRenLianDong": "7"},
    {"id": "3", "qiangType": "3", "diRenLianDong": "0", "maxLayer": "0"}])");
  Request<QiangJsonData>("QiangJsonData", R"([{"id": "101", "type": "2", "gouMai": "9_100",
    "shengJi": "1_5", "shangHai": "1", "shanghaiJiaCheng": "1", "ziDanCount": "1",
    "ziDanJiaCheng": "1", "rotationX": "0", "scale": "1"}])");
  Request<AchievementJsonData>(
      "AchievementJsonData", R"([{"id": "4", "targetCount": "1", "type": "4", "reward": "1_5"}])");
  Request<RoguelikeData>("RoguelikeData", R"([{"id": "9", "typeValue": "1"}])");
  RunFrames();

  // Builds a matcher for one fault: table, id, field and the offending value must appear, while
  // the wording of what was expected is left open.
  const auto names = [](const char* file, const char* id, const char* field, const char* found) {
    return AllOf(
        HasSubstr(fmt::format("Config/{}.json: id {}, field {}: expected", file, id, field)),
        HasSubstr(fmt::format("found \"{}\"", found)));
  };
  // Within a record the faults need not follow the text: gouMai is reported before type although
  // it is written after it.
  EXPECT_THAT(TakeFaults(), ElementsAre(names("LevelJsonData", "1", "qiangType", "banana"),
                                        names("LevelJsonData", "2", "diRenLianDong", "7"),
                                        names("LevelJsonData", "3", "maxLayer", "0"),
                                        names("QiangJsonData", "101", "gouMai", "9"),
                                        names("QiangJsonData", "101", "type", "2"),
                                        names("AchievementJsonData", "4", "type", "4"),
                                        names("RoguelikeData", "9", "id", "9")));
  // The refused text stays in the record, so code that reads these fields can meet values outside
  // the set.
  EXPECT_EQ(tables.GetJson<LevelJsonData>(1)->qiangType, "banana");
  EXPECT_EQ(tables.GetJson<QiangJsonData>(101)->gouMai.type, "9");
}

}  // namespace
