/*
 * Fills the records from table rows, one field at a time. Codes with a fixed set of values are
 * checked against the lists below, so a new gun type, currency, rule or perk must be added there
 * too. A derived record reads its base part first and then its own fields. The figures that depend
 * on a level are not stored but worked out from a base and a step.
 */
#include "game/data/records.h"

#include "game/startup/game_config.h"
#include "foundation/helpers/numbers.h"
#include "foundation/helpers/text.h"

namespace {

// The values that a field may take.
constexpr std::string_view kGunTypes[] = {GameConfig::qiangType_juJiQiang,
                                          GameConfig::qiangType_jiQiang,
                                          GameConfig::qiangType_shouQiang};
// The codes have a gap: "2" is not an accepted rule.
constexpr std::string_view kClearingRules[] = {ClearingRule::kAllDead, ClearingRule::kOneLeft,
                                               ClearingRule::kBossMovedOn};
constexpr std::string_view kCurrencies[] = {GameConfig::huoBI_jinBi, GameConfig::huoBI_jinZhuan};
constexpr std::string_view kCountedThings[] = {"1", "2", "3"};  // kills, headshots, the level
constexpr std::string_view kPerkIds[] = {GameConfig::roguelikeId_1, GameConfig::roguelikeId_2,
                                         GameConfig::roguelikeId_3, GameConfig::roguelikeId_4,
                                         GameConfig::roguelikeId_5, GameConfig::roguelikeId_6,
                                         GameConfig::roguelikeId_7, GameConfig::roguelikeId_8};

// Splits at the first underscore: "1_250" gives the currency "1" and the amount 250. Without an
// underscore the whole text is taken as the currency and the amount is empty. Both halves are
// checked under the name of the one field.
Money ReadMoney(const TableRow& row, std::string_view field, std::string_view text) {
  const size_t separator = text.find('_');
  const std::string_view amount = separator == text.npos ? "" : text.substr(separator + 1);
  return {row.Choice(field, text.substr(0, separator), kCurrencies), row.Int(field, amount)};
}

Money ReadMoney(const TableRow& row, std::string_view field) {
  return ReadMoney(row, field, row.Text(field));
}

// The product is formed in 64 bits, so that large table values cannot overflow before Saturate
// brings the sum back to an int. Level 1 already includes a step: base 20 and step 5 give 25 at
// level 1 and 40 at level 4.
int StatAt(int level, int base, int step) { return Saturate(base + int64_t{step} * level); }

}  // namespace

void LevelJsonData::Read(const TableRow& row) {
  // This is more than a path: IsBoss searches it for "boss", so renaming a template can change the
  // kind of level.
  sceneDataPath = row.Text("sceneDataPath");
  sceneMapPath = row.Text("sceneMapPath");
  qiangType = row.Choice("qiangType", kGunTypes);
  diRenLianDong = row.Choice("diRenLianDong", kClearingRules);
  maxLayer = row.Text("maxLayer");
  const std::optional<int> layers = ParseNumber<int>(maxLayer);
  // Empty is valid and marks an ordinary level. "0" or "abc" is reported, but the text is kept, so
  // IsRoguelike still holds for that level.
  if (!maxLayer.empty() && (!layers || *layers < 1)) {
    row.Report("maxLayer", fmt::format("expected a number of groups, found \"{}\"", maxLayer));
  }
}

void LongLevelJsonData::Read(const TableRow& row) {
  LevelJsonData::Read(row);
  uiIconPath = row.Text("uiIconPath");
}

void ShopItemData::Read(const TableRow& row) {
  path = row.Text("path");
  type = row.Text("type");
  gouMai = ReadMoney(row, "gouMai");
  shengJi = ReadMoney(row, "shengJi");
  rotationX = row.Int("rotationX");
  scale = row.Int("scale");
  iconPath = row.Text("iconPath");
}

void QiangJsonData::Read(const TableRow& row) {
  ShopItemData::Read(row);
  // Replaces the free text that the base has just read from the same key, since a gun's type must
  // be a known code. The order of the two reads matters.
  type = row.Choice("type", kGunTypes);
  shangHai = row.Int("shangHai");
  shanghaiJiaCheng = row.Int("shanghaiJiaCheng");
  ziDanCount = row.Int("ziDanCount");
  ziDanJiaCheng = row.Int("ziDanJiaCheng");
}

int QiangJsonData::DamageAt(int level) const { return StatAt(level, shangHai, shanghaiJiaCheng); }
int QiangJsonData::AmmoAt(int level) const { return StatAt(level, ziDanCount, ziDanJiaCheng); }

void RenWuJsonData::Read(const TableRow& row) {
  ShopItemData::Read(row);
  health = row.Int("health");
  healthJiaCheng = row.Int("healthJiaCheng");
  reloadSpeed = row.Int("reloadSpeed");
  reloadSpeedJiaCheng = row.Int("reloadSpeedJiaCheng");
}

int RenWuJsonData::HealthAt(int level) const { return StatAt(level, health, healthJiaCheng); }

int RenWuJsonData::ReloadSpeedAt(int level) const {
  return StatAt(level, reloadSpeed, reloadSpeedJiaCheng);
}

void NameJsonData::Read(const TableRow& row) {
  name = row.Text("name");
  guojiaPath = row.Text("guojiaPath");
}

void AchievementJsonData::Read(const TableRow& row) {
  des = row.Text("des");
  targetCount = row.Float("targetCount");
  type = row.Choice("type", kCountedThings);
  for (const std::string& item : Split(row.Text("reward"), ',')) {
    // Rewards are appended, so a record must be read only once. "1_100,2_5" gives two of them, in
    // that order.
    reward.push_back(ReadMoney(row, "reward", item));
  }
}

void RoguelikeData::Read(const TableRow& row) {
  // The result is dropped because the call is made only for its check.
  row.Choice("id", kPerkIds);  // Its id selects its effect.
  name = row.Text("name");
  name_i18 = row.Text("name_i18");
  iconPath = row.Text("iconPath");
  des = row.Text("des");
  des_i18 = row.Text("des_i18");
  type = row.Text("type");
  typeValue = row.Float("typeValue");
  // Counted from the text, because the float no longer tells how many digits were written: "7.5"
  // gives 1.
  typeValueDecimals = DecimalPlaces(row.Text("typeValue"));
}

void LanguageJsonData::Read(const TableRow& row) {
  CHINESESIMPLIFIED = row.Text("CHINESESIMPLIFIED");
  ENGLISH = row.Text("ENGLISH");
  GERMAN = row.Text("GERMAN");
  SPANISH = row.Text("SPANISH");
  FRENCH = row.Text("FRENCH");
  PORTUGUESE = row.Text("PORTUGUESE");
  RUSSIAN = row.Text("RUSSIAN");
}

void PifuJsonData::Read(const TableRow& row) {
  iconPath = row.Text("iconPath");
  modelPath = row.Text("modelPath");
}
