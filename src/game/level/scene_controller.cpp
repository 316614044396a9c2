/*
 * Turns a level number into a running level through a chain of loads. LoadScene clears the old
 * level, chooses the record and asks for the map, unless the present one fits; the map's callback
 * asks for the scene data, and that callback initialises it and broadcasts SceneLoadComplete. Each
 * request carries the number of its LoadScene call, so an answer to an earlier call is recognised
 * and destroyed. A missing record, map or scene-data component, or an exception during set-up,
 * ends in GiveUpLoading, which leaves the level.
 */
#include "game/level/scene_controller.h"

#include "screens/hud/main_ui.h"
#include "combat/level/scene_data.h"
#include "combat/level/scene_map.h"
#include "game/data/game_data.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_instance.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/loading/json_manager.h"
#include "foundation/loading/res_load.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/faults.h"
#include "engine/core/random.h"
#include "engine/save/save.h"

#include <algorithm>
#include <limits>

namespace {

/// The levels that teach, and what is added to their numbers when the ladder comes round again.
constexpr int kTeachingLevels = 2;
// Levels 1 and 2 become 31 and 32, so a ladder that repeats needs records with those ids.
constexpr int kTeachingLevelsOffset = 30;
/// What is played in place of the last roguelike level when those come round again.
constexpr int kRoguelikeStandIn = 3;
constexpr float kZoomOutSeconds = 0.2f;

/// The parameter of a level's loads.
struct LevelLoad {
  // A copy, because the current record in GameData may have changed by the time the load answers.
  LevelJsonData record;
  int number;  ///< Which call of LoadScene this is.
};

// The cycling below uses this count as the highest id, which expects ids that run from 1 without
// gaps.
template <class Record>
int RecordCount() {
  return static_cast<int>(JsonManager::instance().GetJsonAllList<Record>().size());
}

/// Makes a record the current one; without one, none is.
template <class Record>
void SetCurrentLevel(int levelId, int recordId) {
  const Record* record = JsonManager::instance().GetJson<Record>(recordId);
  GameData::instance().levelId = levelId;
  GameData::instance().levelData = record ? LevelJsonData{*record} : LevelJsonData{};
}

// A stored 0 means that no id has been drawn yet, which is why the draw starts at 1.
int LoadOrDrawPlayerId() {
  if (Save::GetInt(EDATA::jueseId, 0) == 0) {
    Save::SetInt(EDATA::jueseId, Random::Int(1, std::numeric_limits<int>::max()));
  }
  return Save::GetInt(EDATA::jueseId, 0);
}

void GiveUpLoading(const std::string& problem) {
  Faults::Report("the level cannot be played: {}", problem);
  ceshi::ceshicccc->mainUi->LeaveLevel();
}

/// The T on the root of a loaded copy. A copy without one is destroyed.
template <class T>
Ref<T> RootComponent(const std::string& path, Ref<EngineObject> copy) {
  if (const Ref<T> component = copy ? copy.As<SceneObject>()->Get<T>() : nullptr) return component;
  GiveUpLoading(fmt::format("no {} could be loaded from \"{}\"", TypeName(typeid(T)), path));
  Scene::DestroyNow(copy);
  return nullptr;
}

}  // namespace

void SceneController::Init() {
  EventCenter::AddListener<int>(EGameEvent::InputOnDrag, {this, &SceneController::InputOnDrag});
}

// With 40 records, level 40 stays 40, 41 cycles to 1 and becomes 31, 43 becomes 3, and 80 becomes
// 40. Subtracting 1 before the remainder and adding it afterwards keeps multiples of the count
// from turning into 0.
int SceneController::GetXunHuanId(int id) const {
  const int count = RecordCount<LevelJsonData>();
  if (count == 0 || id < 1) return 1;
  if (id <= count) return id;
  const int cycled = (id - 1) % count + 1;
  return cycled <= kTeachingLevels ? cycled + kTeachingLevelsOffset : cycled;
}

// With 20 records, level 20 is still itself, 21 becomes 1, and 40, whose remainder is 0, becomes
// 3.
int SceneController::GetXunHuanRoguelikeId(int id) const {
  const int count = RecordCount<LongLevelJsonData>();
  if (count == 0 || id < 1) return 1;
  if (id <= count) return id;
  return id % count == 0 ? kRoguelikeStandIn : id % count;
}

int SceneController::GetLevelId(int id) {
  if (RecordCount<LevelJsonData>() == 0) return 1;
  const int cycled = GetXunHuanId(id);
  // GameData keeps the number the player sees as levelId, here 41 for instance, while the record
  // comes from the cycled id 31.
  SetCurrentLevel<LevelJsonData>(id, cycled);
  return cycled;
}

void SceneController::LoadScene(int id, bool isLongLevel) {
  id = std::max(id, 1);
  // Raised before anything is requested, so that answers still on their way to an earlier call no
  // longer match.
  ++loadNumber_;
  Clear();
  ceshi::ceshicccc->mainUi->ShowLoading();

  GameData& game = GameData::instance();
  // GetLevelId leaves GameData alone when the table is empty; without this reset the previous
  // level's record would be played again.
  game.levelData = {};
  const int cycled = GetLevelId(id);
  // Replaces the ladder record that was just set. The id is not cycled here, so a caller past the
  // end of the roguelike table has to cycle it first.
  if (isLongLevel) SetCurrentLevel<LongLevelJsonData>(id, id);
  jueseId = LoadOrDrawPlayerId();
  InputManager::instance().m_IsCanHandleInput = true;
  Log::Error("角色id={}        加载官卡{}       {}", jueseId, id, cycled);

  const LevelJsonData& record = game.levelData;
  // An empty id marks the blank record that SetCurrentLevel stores when its lookup fails.
  if (record.id.empty()) {
    return GiveUpLoading(isLongLevel ? fmt::format("LongLevelJsonData has no record {}", id)
                                     : fmt::format("LevelJsonData has no record {}", cycled));
  }
  // The path alone proves nothing, since it keeps its value after its map is destroyed; the map
  // itself must still be there.
  if (sceneMap && record.sceneMapPath == sceneMapPath) return LoadSceneData(record);
  if (sceneMap) Scene::DestroyNow(sceneMap->Object());
  ResLoad::instance().LoadAssetBundle(record.sceneMapPath,
                                      {this, &SceneController::OnLoadSceneMapOK},
                                      LevelLoad{record, loadNumber_});
}

void SceneController::OnLoadSceneMapOK(const std::string& path, Ref<EngineObject> obj,
                                       const std::any& parameter) {
  const auto& load = std::any_cast<const LevelLoad&>(parameter);
  if (load.number != loadNumber_) return Scene::DestroyNow(obj);
  sceneMap = RootComponent<SceneMap>(path, obj);
  if (!sceneMap) return;
  sceneMapPath = path;
  sceneMap->Init();
  LoadSceneData(load.record);
}

void SceneController::LoadSceneData(const LevelJsonData& levelData) {
  ResLoad::instance().LoadAssetBundle(levelData.sceneDataPath,
                                      {this, &SceneController::OnLoadSceneOK},
                                      LevelLoad{levelData, loadNumber_});
}

void SceneController::OnLoadSceneOK(const std::string& path, Ref<EngineObject> obj,
                                    const std::any& parameter) {
  const auto& load = std::any_cast<const LevelLoad&>(parameter);
  if (load.number != loadNumber_) return Scene::DestroyNow(obj);
  // Removes what has started since LoadScene cleared, such as effects and delayed callbacks. It
  // has to run before sceneData is replaced, or it would clear the new level.
  Clear();
  sceneData = RootComponent<SceneData>(path, obj);
  if (!sceneData) return;
  sceneGO = sceneData->Object();
  sceneGO->SetActive(true);
  try {
    sceneData->Init(load.record);
  } catch (const std::exception& error) {
    // Returning here skips the broadcast, so listeners never hear of a level whose set-up broke
    // off.
    return GiveUpLoading(fmt::format("{}: {}", path, error.what()));
  }
  EventCenter::Broadcast(EGameEvent::SceneLoadComplete);
}

void SceneController::Clear() {
  Scene::DestroyChildren(GameInstance::instance().EffectContainer());

  InputManager& input = InputManager::instance();
  input.Clear();
  if (const Ref<Camera> camera = CameraManager::instance().MainCamera) {
    camera->fieldOfView = InputManager::cameraYuan;
    // A zoom still running would overwrite the field of view that was just restored.
    Tweens::Kill(camera);
    camera->Object()->SetLocalRotation(kNoRotation);
  }
  input.SetCamera(true, InputManager::cameraYuan, kZoomOutSeconds);

  Tick::Clear();
  // The component sits on sceneGO, so it must clean up before that object is destroyed.
  if (sceneData) sceneData->Clear();
  Scene::DestroyNow(sceneGO);  // At once, so that nothing in it runs on without its level.
}
