// The records of the tables under assets/Config/. A field's name is its key in the file.
#pragma once

#include "foundation/loading/json_base_data.h"

#include <string>
#include <vector>

/// An amount of a currency, written "1_250".
struct Money {
  std::string type;  ///< GameConfig::huoBI_jinBi or huoBI_jinZhuan.
  int count = 0;
};

/// When a group counts as cleared: the values of LevelJsonData::diRenLianDong.
namespace ClearingRule {
inline constexpr char kAllDead[] = "0";
inline constexpr char kOneLeft[] = "1";
inline constexpr char kBossMovedOn[] = "3";  ///< All dead, and the boss has left this group's spot.
}  // namespace ClearingRule

/// A level of the ladder. The ids run from "1" without gaps.
struct LevelJsonData : JsonBaseData {
  void Read(const TableRow& row) override;

  bool IsBoss() const { return sceneDataPath.find("boss") != std::string::npos; }
  bool IsRoguelike() const { return !maxLayer.empty(); }

  std::string sceneDataPath;  ///< The template that carries its SceneData.
  std::string sceneMapPath;   ///< The template that carries its SceneMap.
  std::string qiangType;      ///< The code of the gun that it is played with.
  std::string diRenLianDong;  ///< The rule for moving on to the next group: "0", "1" or "3".
  std::string maxLayer;       ///< The number of layers of a roguelike level, and empty otherwise.
};

/// A level of the roguelike mode.
struct LongLevelJsonData : LevelJsonData {
  void Read(const TableRow& row) override;

  std::string uiIconPath;  ///< Its picture on the roguelike screen.
};

/// What guns and characters have in common as goods of a shop.
struct ShopItemData : JsonBaseData {
  void Read(const TableRow& row) override;

  std::string path;   ///< Its template.
  std::string type;   ///< Of a gun, its code.
  Money gouMai;       ///< The price to buy it.
  Money shengJi;      ///< The price of each upgrade.
  int rotationX = 0;  ///< Of its preview, in degrees.
  int scale = 0;      ///< Of its preview.
  std::string iconPath;
};

/// A gun.
struct QiangJsonData : ShopItemData {
  void Read(const TableRow& row) override;

  // The base and one step for each level, the first included.
  int DamageAt(int level) const;
  int AmmoAt(int level) const;

  int shangHai = 0;          ///< Base damage.
  int shanghaiJiaCheng = 0;  ///< Damage added by a level.
  int ziDanCount = 0;        ///< Base size of the magazine.
  int ziDanJiaCheng = 0;     ///< Rounds added by a level.
};

/// A playable character.
struct RenWuJsonData : ShopItemData {
  void Read(const TableRow& row) override;

  // The base and one step for each level, the first included.
  int HealthAt(int level) const;
  int ReloadSpeedAt(int level) const;

  int health = 0;
  int healthJiaCheng = 0;  ///< Health added by a level.
  int reloadSpeed = 0;
  int reloadSpeedJiaCheng = 0;  ///< Reload speed added by a level.
};

/// A rival in the ranking.
struct NameJsonData : JsonBaseData {
  void Read(const TableRow& row) override;

  std::string name;
  std::string guojiaPath;  ///< The picture of a flag.
};

/// An achievement. Saved claims go by its place in the table, so add new ones at the end.
struct AchievementJsonData : JsonBaseData {
  void Read(const TableRow& row) override;

  std::string des;  ///< Its description, in which "{0}" stands for the goal.
  float targetCount = 0;
  std::string type;           ///< What counts: "1" kills, "2" headshots, "3" the level reached.
  std::vector<Money> reward;  ///< Separated by commas in the file.
};

/// A perk of the roguelike mode. Its id, "1" to "8", selects its effect.
struct RoguelikeData : JsonBaseData {
  void Read(const TableRow& row) override;

  std::string name;
  std::string name_i18;  ///< The name that is shown.
  std::string iconPath;
  std::string des;      ///< Its description.
  std::string des_i18;  ///< The description that is shown, in which "{0}" stands for the value.
  std::string type;
  float typeValue = 0;        ///< The strength of one pick, in per cent; a decimal in its text.
  int typeValueDecimals = 0;  ///< The digits after the point in that text.
};

/// A text in each language. No such table ships.
struct LanguageJsonData : JsonBaseData {
  void Read(const TableRow& row) override;

  std::string CHINESESIMPLIFIED, ENGLISH, GERMAN, SPANISH, FRENCH, PORTUGUESE, RUSSIAN;
};

/// A skin. No such table ships.
struct PifuJsonData : JsonBaseData {
  void Read(const TableRow& row) override;

  std::string iconPath;
  std::string modelPath;
};
