// Building a level, and clearing it away.

#include "combat/level/scene_data.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/effects.h"
#include "combat/level/scene_map.h"
#include "combat/spacing.h"
#include "game/data/game_data.h"
#include "game/level/scene_controller.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "game/view/camera_manager.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/loading/res_load.h"
#include "engine/core/clock.h"
#include "engine/render/effects/fragment_pool.h"
#include "engine/scene/scene.h"

namespace {

/// Prepares the cover points among the children of `root`.
std::vector<Ref<PlayerModel>> CollectCoverPoints(Ref<SceneObject> root) {
  // Children that are inactive or carry no PlayerModel are skipped, so a point's place in the
  // result can differ from its place under `root`.
  std::vector<Ref<PlayerModel>> points;
  for (int i = 0; i < root->ChildCount(); ++i) {
    const Ref<SceneObject> object = root->Child(i);
    const Ref<PlayerModel> point = object->Get<PlayerModel>();
    if (!point || !object->IsActiveSelf()) continue;
    // Zeroes the tilt about x and keeps the other two angles: (20, 90, 0) becomes (0, 90, 0).
    object->SetLocalEulerAngles(object->LocalEulerAngles() * Vec3{0, 1, 1});
    point->Init();
    object->name += "__" + std::to_string(i);
    // The number is the child's index, not the place in the list: if child 1 is skipped, children
    // 0 and 2 become playerPoint_0 and playerPoint_2, at places 0 and 1.
    point->cameraPoint->name = "playerPoint_" + std::to_string(i);
    points.push_back(point);
  }
  return points;
}

/// The sun stays behind the camera, so that enemies are lit from the front.
void TurnSunWithCamera() {
  const Ref<Light> sun = Registry().lightGo;
  const Ref<CameraRig> rig = CameraManager::instance().cameraController;
  if (!sun || !rig) return;
  const Vec3 angles = sun->Object()->EulerAngles();
  // Only the turn about y follows the rig; the sun keeps its own height and roll.
  sun->Object()->SetEulerAngles({angles.x, rig->Object()->EulerAngles().y, angles.z});
}

}  // namespace

// The order matters. The record is stored first because the player is set up from it, the markers
// are counted before anything is spawned, and play starts last because SceneGameStart needs the
// player, the groups and the lists of combatants.
void SceneData::Init(const LevelJsonData& record) {
  levelData = record;
  SetUpLight();
  Clock::SetTimeScale(1);
  effectRoot = RequiredChild("effectRoot");
  Scene::DestroyChildren(Hud().gameInfo.headRoot);
  CountMarkers();

  SpawnPlayer();
  // The kill camera disables the rig and Clear does not enable it again, so each level has to.
  CameraManager::instance().cameraController->SetEnabled(true);
  TurnSunWithCamera();

  SpawnFriends("pingMinRoot", "pingMin_", false);
  SpawnGroups();
  SpawnFriends("jingChaRoot", "jingCha_", true);
  SceneGameStart();
}

Ref<SceneObject> SceneData::RequiredChild(const char* name) const {
  const Ref<SceneObject> child = Object()->Find(name);
  if (!child) throw ContentError(fmt::format("it has no \"{}\"", name));
  return child;
}

void SceneData::SetUpLight() {
  const ceshi& registry = Registry();
  const Ref<SceneMap> map = SceneController::instance().sceneMap;
  const Ref<Light> mapLight = map ? map->lightGo : nullptr;
  if (mapLight) mapLight->Object()->SetActive(false);
  // Adds to the stored base intensity, not to the current one, so that levels played in a row do
  // not make the sun ever brighter. A base of 1 and a map light of 0.5 give 1.5; without a map
  // light it is 1 again.
  registry.lightGo->intensity = registry.lightGo_intensity + (mapLight ? mapLight->intensity : 0);
}

void SceneData::SpawnPlayer() {
  const Ref<SceneObject> root = RequiredChild("playerRoot");
  std::vector<Ref<PlayerModel>> points = CollectCoverPoints(root);
  if (points.empty()) throw ContentError("it has no cover point");
  const RenWuJsonData* character = GameData::instance().EquippedCharacter();
  if (!character) throw ContentError("there is no character to play");

  const Ref<SceneObject> object = Scene::Copy(Resources::Load<SceneObject>(character->path), root);
  GameUtils::SetParent(object, root);
  player = object->Get<playerData>();
  player->Init(Side::kPlayer, levelData, std::move(points));
}

void SceneData::SceneGameStart() {
  player->AttributeInit();
  player->Move();
  // `at` throws if the level has no group at all.
  SetJinRuAttack(jiangShiQuanList.at(JiangShiQuanId)->isAttack);
}

void SceneData::Clear() {
  CameraManager& camera = CameraManager::instance();
  camera.SetParent(nullptr, false);
  // A recoil or the kill camera may be under way, or the perk choice open.
  Tweens::Kill(camera.cameraController->Object());
  Tweens::Kill(camera.MainCameraTran);
  // A killed tween leaves the camera wherever it had got to, so its offset from the rig is reset
  // by hand.
  camera.MainCameraTran->SetLocalPosition(Vec3{0});
  Clock::SetTimeScale(1);
  Hud().Clear();
  FragmentPool::HideAll();
}

void SceneData::ShootFun(bool isShoot) {
  if (player->isShootState) player->ShootFun(isShoot);
}

void SceneData::AddBozhaEffect(Vec3 position, int scale) {
  // Position and scale travel with the request and come back to BaozhaLoadOk as `info`.
  ResLoad::instance().LoadAssetBundle(GameConfig::baozhaPath, {this, &SceneData::BaozhaLoadOk},
                                      BaozhaLoadInfo{position, scale});
}

void SceneData::BaozhaLoadOk(const std::string&, Ref<EngineObject> obj, const std::any& info) {
  // The cast throws unless `info` holds exactly a BaozhaLoadInfo, so this must match what
  // AddBozhaEffect passes.
  const auto& [position, scale] = std::any_cast<const BaozhaLoadInfo&>(info);
  PlaceEffect(obj.As<SceneObject>(), position, static_cast<float>(scale));
}

void SceneData::OnUpdate() { TurnSunWithCamera(); }

void SceneData::OnLateUpdate() {
  // All three kinds go into one list, so that enemies, police and civilians also keep apart from
  // one another. The player is not among them.
  std::vector<Ref<BaseData>> living;
  for (const auto* list : {&jiangShiList, &jingChaList, &pingMinList}) {
    std::ranges::copy_if(*list, std::back_inserter(living),
                         [](Ref<BaseData> combatant) { return combatant->IsInPlay(); });
  }
  KeepApart(living);
}
