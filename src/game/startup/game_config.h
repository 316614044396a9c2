#pragma once

#include "foundation/helpers/singleton.h"

/// The fixed configuration. Codes of guns, currencies and perks are texts, as in the tables.
class GameConfig : public Singleton<GameConfig> {
 public:
  /// Applies the screen's settings.
  void Init();

  static constexpr int frameRate = 60;

  // Resource paths.

  static constexpr char configPath[] = "Config/";
  static constexpr char uiPath[] = "Config/Ui/";
  /// The ordinary bullet.
  static constexpr char ZiDanPath[] = "effect/zidan3";
  /// A creature's tentacle shot.
  static constexpr char ZiDanPath_Tentacle[] = "effect/zidan_Tentacle";
  /// A barrel's explosion.
  static constexpr char baoZhaPath[] = "effect/ExplosionRoundFire";
  /// The level's own explosion.
  static constexpr char baozhaPath[] = "Effect/ExplosionRoundFire";
  /// The bomber's explosion.
  static constexpr char enemy_bombPath[] = "effect/NukeExplosionFire";
  /// The big spider's death.
  static constexpr char enemy_daZhiZhuPath[] = "effect/ExplosionRoundGreen";
  /// The exploding bee's death.
  static constexpr char enemy_baoZha_miFeng_Path[] = "effect/ExplosionRoundBlue";

  // Sounds.

  /// The volume of combat sounds.
  static constexpr float soundSize = 0.075f;
  /// A shot of an automatic rifle or a drone.
  static constexpr char sheji_ak[] = "Audio/akmShot1";
  /// A shot of a sniper rifle.
  static constexpr char sheji_juJiQiang[] = "Audio/akmShot1";
  /// A shot of a pistol.
  static constexpr char sheji_shouQiang[] = "Audio/UMP-45_Shot_01_shouQiang";
  /// A combatant is hit.
  static constexpr char enemy_shouShang[] = "Audio/Damage_1";
  /// A drone is hit.
  static constexpr char enemy_shouShang_wuRenJi[] = "Audio/jinshuJizhong";
  static constexpr char enemy_die[] = "Audio/enemy_dead1";

  // Codes.

  static constexpr char qiangType_juJiQiang[] = "0";  ///< Sniper rifle.
  static constexpr char qiangType_jiQiang[] = "1";    ///< Automatic rifle.
  static constexpr char qiangType_shouQiang[] = "3";  ///< Pistol.
  static constexpr char huoBI_jinBi[] = "1";          ///< Coins.
  static constexpr char huoBI_jinZhuan[] = "2";       ///< Gold bricks.
  static constexpr char roguelikeId_1[] = "1";
  static constexpr char roguelikeId_2[] = "2";
  static constexpr char roguelikeId_3[] = "3";
  static constexpr char roguelikeId_4[] = "4";
  static constexpr char roguelikeId_5[] = "5";
  static constexpr char roguelikeId_6[] = "6";
  static constexpr char roguelikeId_7[] = "7";
  static constexpr char roguelikeId_8[] = "8";

  // Balance.

  static constexpr int maxQiangLevel = 9;           ///< The highest level of a gun or character.
  static constexpr int jiangShiHP_shouQiang = 57;   ///< Basis of enemy health in pistol levels,
  static constexpr int jiangShiHP_jiQiang = 112;    ///< in automatic rifle levels,
  static constexpr int jiangShiHP_juJiQiang = 218;  ///< and in sniper levels.
  static constexpr int jiangShiAttack = 1000;       ///< Basis of enemy attack.
};
