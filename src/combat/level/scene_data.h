#pragma once

#include "combat/enemies/base_data.h"
#include "combat/level/jiang_shi_model.h"
#include "combat/level/jiang_shi_quan.h"
#include "combat/player/player_data.h"
#include "combat/stats.h"
#include "game/data/records.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <any>
#include <map>
#include <string>
#include <vector>

/// A level has one outcome, which the first deciding death settles for good.
enum class Outcome { kOpen, kWon, kLost };

/// Whom the enemies of a level go for.
enum class EnemyTarget {
  kPlayer,  ///< The police while any are alive, and otherwise the player.
  kCivilians,
  kNobody,
};
ENUM_NAMES(EnemyTarget, "player", "civilians", "nobody")

/// Where and how large an explosion is to be.
struct BaozhaLoadInfo {
  Vec3 pos;
  int scale;  ///< A factor on the effect's size.
};

/// On the root of a level: builds it from its markup (docs/levels.md), moves it along, decides its
/// outcome and holds its perks.
class SceneData : public Component {
 public:
  COMPONENT_FIELDS(Component, enemyTargetType)

  /// The most markers that a level may hold, friends included: a frame with a few hundred living
  /// combatants still takes well under a millisecond, and thousands would not.
  static constexpr int kMostCombatants = 200;

  // Building and clearing (scene_data.cpp).

  /// Makes the character and the combatants, and starts play.
  void Init(const LevelJsonData& record);
  /// Fills the character's figures, sends it on to cover point 1 and wakes whoever shows.
  void SceneGameStart();
  /// Undoes what the level has done outside its own tree. Its object is to be destroyed next.
  void Clear();

  /// Passes the trigger on to the character, if that is stepped out.
  void ShootFun(bool isShoot);
  /// Shows an explosion.
  void AddBozhaEffect(Vec3 position, int scale);

  bool IsRoguelike() const { return levelData.IsRoguelike(); }

  void OnUpdate() override;
  /// Once the agents have walked.
  void OnLateUpdate() override;

  // Spawning (scene_data_spawn.cpp).

  /// The combatant of a marker, placed but not yet set up. A marker that cannot be spawned is a
  /// fault, and gives nothing.
  Ref<BaseData> JiangShiModelCreateJiangShi(Ref<jiangShiModel> marker);
  /// Enters a combatant in the list of its kind, or takes it out of that and of its group.
  void AddBaseData(Ref<BaseData> combatant, bool add);
  /// The enemies killed so far: those entered less those still alive.
  int KillCount() const;
  /// Lets one or two small spiders out of the big one that had this record.
  void CreateXiaoZhiZhu(const jiangShiModelInfo& record, Vec3 position);

  // Progress (scene_data_progress.cpp).

  /// Wakes every visible combatant that is not yet engaged, each after its own delay in real
  /// seconds. With `engage` false a later call wakes them again.
  void SetJinRuAttack(bool engage, float minDelay = 0, float maxDelay = 0);
  /// Shows and wakes hidden members of a group.
  void RefreshEnemy(const std::vector<Ref<BaseData>>& members);
  /// Sends the character on, if the current group counts as cleared.
  void PlayerMove();
  /// Makes the civilians flee.
  void SetPingMinMove();

  // The outcome (scene_data_outcome.cpp).

  Outcome GetOutcome() const { return outcome_; }
  bool HasOutcome() const { return outcome_ != Outcome::kOpen; }
  /// Whether the level is won.
  bool isTongguan() const { return outcome_ == Outcome::kWon; }

  /// After each death: settles the outcome if that is due. Returns whether this death won the
  /// level.
  bool CheckTongguan();
  /// Stops the enemies, a second from now.
  void JiangShiStop();
  /// The slow-motion flight of the camera to the last kill.
  void CameraMoveTongGuan(Ref<SceneObject> go);
  /// What the kill camera flies to; null before it sets off.
  Ref<SceneObject> KillCameraSubject() const { return killCameraSubject_; }
  /// Vibrates, if the settings allow it.
  void ZhenDong();

  // Perks (scene_data_perks.cpp).

  /// Offers up to three perks, unless the level has its outcome.
  void ShowRoguelikeUi();
  /// Applies a perk whose pick has been counted in roguelikeDic.
  void SetRoguelikeShuXing(const std::string& id);
  int TimesPicked(const std::string& id) const;
  /// Whether the perk choice has stopped the game. No blow lands meanwhile.
  bool IsHeldByPerkChoice() const;
  /// The factors of one hit under the perks. Whether it is critical is drawn here.
  DamageFactors DrawDamageFactors(bool isHeadshot) const;

  EnemyTarget enemyTargetType = EnemyTarget::kPlayer;

  LevelJsonData levelData;  ///< Its row of the level table.
  Ref<playerData> player;
  Ref<SceneObject> effectRoot;  ///< The parent of bullets and effects.

  // The living, and the one whose death is being dealt with.
  std::vector<Ref<BaseData>> jiangShiList;  ///< Enemies, hidden ones too.
  std::vector<Ref<BaseData>> jingChaList;   ///< Police.
  std::vector<Ref<BaseData>> pingMinList;   ///< Civilians.
  Ref<BaseData> bossBaseData;               ///< The boss, if the level has one.
  int jiangShiMaxCount = 0;                 ///< How many enemies there have been.
  int baoTouCount = 0;                      ///< Kills by headshot.

  std::vector<Ref<JiangShiQuan>> jiangShiQuanList;  ///< The groups, in order.
  int JiangShiQuanId = 0;  ///< The current group; their number once the last is cleared.

  std::map<std::string, int> roguelikeDic;  ///< How often each perk has been picked, by its id.
  float roguelikeId_1_value = 0;            ///< Added to the headshot factor.
  float roguelikeId_2_value = 0;            ///< The chance of a critical hit.
  float roguelikeId_3_value = 0;            ///< Added to the critical factor.
  float roguelikeId_4_value = 0;            ///< The share of health that its last pick healed.
  float roguelikeId_5_value = 0;            ///< Added to the factor on all damage.
  float roguelikeId_6_value = 0;            ///< The share of health that each death heals.
  float roguelikeId_7_value = 0;            ///< The share of health that each pick adds.
  float roguelikeId_8_value = 0;            ///< The share of the magazine that each pick adds.

 private:
  Ref<SceneObject> RequiredChild(const char* name) const;
  void SetUpLight();
  void SpawnPlayer();
  /// Places a loaded explosion as its BaozhaLoadInfo says.
  void BaozhaLoadOk(const std::string& path, Ref<EngineObject> obj, const std::any& info);

  /// Throws a ContentError if the level holds more than kMostCombatants.
  void CountMarkers() const;
  void SpawnFriends(const char* rootName, const char* namePrefix, bool arePolice);
  void SpawnGroups();
  void SpawnEnemy(Ref<jiangShiModel> marker, Ref<JiangShiQuan> group);

  bool IsCurrentGroupCleared() const;
  void SetOffTo(Ref<JiangShiQuan> group);
  void WakeGroup(Ref<JiangShiQuan> group);

  void Win();
  void Lose();

  Outcome outcome_ = Outcome::kOpen;
  Ref<SceneObject> killCameraSubject_;
};
