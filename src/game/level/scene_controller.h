#pragma once

#include "game/data/records.h"
#include "foundation/helpers/singleton.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

#include <any>
#include <string>

class SceneData;
class SceneMap;
struct ZiDanInfo;

/// Loads and clears levels, spawns their bullets and plays the camera's recoil. A level is a map,
/// which stays while consecutive levels name it, and a scene-data object with the combatants.
class SceneController : public Singleton<SceneController> {
 public:
  void Init();

  /// Loads a level of the ladder, or with `isLongLevel` of the roguelike mode, and broadcasts
  /// SceneLoadComplete. A level that cannot be loaded is a fault, and leads to the home screen.
  void LoadScene(int id, bool isLongLevel);
  /// Removes the level but not its map, drops all delayed callbacks and resets the camera.
  void Clear();

  /// Cycles a level number into the ladder's table. Past its end the ladder repeats, with levels 31
  /// and 32 in place of the two that teach.
  int GetXunHuanId(int id) const;
  /// Cycles a level number into the roguelike table.
  int GetXunHuanRoguelikeId(int id) const;
  /// Like GetXunHuanId, and makes that level the current one of GameData.
  int GetLevelId(int id);

  /// Spawns a bullet: inside this call if its template is pooled, and else in a later frame.
  void CrateZidan(Vec3 startPos, Vec3 targetPos, ZiDanInfo ziDanInfo);

  /// The recoil of a single shot.
  void CameraZhendong();
  /// The short kick of automatic fire.
  void CameraZhendongZ();

  Ref<SceneObject> sceneGO;
  Ref<SceneData> sceneData;  ///< The level; empty while none is loaded.
  std::string sceneMapPath;
  Ref<SceneMap> sceneMap;
  int jueseId = 0;  ///< The player's random id, drawn once for each save.

 private:
  void LoadSceneData(const LevelJsonData& levelData);
  void OnLoadSceneMapOK(const std::string& path, Ref<EngineObject> obj, const std::any& parameter);
  void OnLoadSceneOK(const std::string& path, Ref<EngineObject> obj, const std::any& parameter);
  /// A bullet has arrived.
  void OnLoadZidanOK(const std::string& path, Ref<EngineObject> obj, const std::any& parameter);
  void InputOnDrag(int) {}

  int loadNumber_ = 0;  ///< Counts the calls of LoadScene. What an earlier one asked for is stale.
  Tween kick_;
};
