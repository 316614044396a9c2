/*
 * Checks what the roguelike perks do to damage, health and ammunition, when they are offered, and
 * that fights stand still while the player chooses. The perk table is written before the level is
 * played, with one strength for all eight, so the expected numbers follow from that strength and
 * the number of picks. Opening the choice stops the clock, and tests close it by setting the time
 * scale back to 1.
 */
#include "support/level_test.h"
#include "screens/hud/main_ui.h"
#include "combat/enemies/creature.h"
#include "combat/player/zidan_data.h"
#include "engine/core/clock.h"

namespace {

class Perks : public LevelTest {
 protected:
  /// A roguelike level, in which each of the eight perks is worth `strength`.
  void PlayWith(const std::string& markers, const std::string& strength = "10") {
    // The first entry opens the array, the others begin with a comma, and the closing bracket is
    // added on writing. The names "perk 1" to "perk 8" are what Offered looks for on the screen.
    std::string table;
    for (int id = 1; id <= 8; ++id) {
      table += fmt::format(
          R"({}{{"id": "{}", "name": "", "name_i18": "perk {}", "iconPath": "", "des": "",
                 "des_i18": "", "type": "", "typeValue": "{}"}})",
          id == 1 ? "[" : ",", id, id, strength);
    }
    WriteAsset("Config/RoguelikeData.json", table + "]");
    Play({.groups = {markers}, .isRoguelike = true});
  }

  /// The character, at `hp` of 200 health, which is also its health at the level's start.
  playerData& CharacterAt(int hp) {
    playerData& player = *Player();
    player.maxHp = player.maxHpTemp = 200;
    player.hp = hp;
    return player;
  }

  // The count has to go up first, because the effect depends on it: perk 4 heals 20 of 200 on its
  // first pick and 40 on its second.
  static void Pick(const std::string& id) {
    ++CurrentLevel()->roguelikeDic[id];
    CurrentLevel()->SetRoguelikeShuXing(id);
  }

  static std::vector<std::string> Offered() {
    std::vector<std::string> names;
    for (const VisibleWidget& widget : VisibleWidgets()) {
      if (widget.text.starts_with("perk ")) names.push_back(widget.text);
    }
    return names;
  }
};

TEST_F(Perks, ThoseOnDamageStack) {
  PlayWith(Straggler());
  // A base of 1001 shows that fractions are dropped: 1001 x 2.2 = 2202.2 gives 2202, and 1001 x
  // 1.92 = 1921.92 gives 1921.
  const auto damage = [](bool head) { return CurrentLevel()->DrawDamageFactors(head).Apply(1001); };
  for (const char* id : {"1", "1", "3"}) Pick(id);
  EXPECT_EQ(damage(true), 2202);
  // Perks 1 and 3 leave a shot that is not to the head as it was.
  EXPECT_EQ(damage(false), 1001);
  for (const char* id : {"5", "5"}) Pick(id);
  EXPECT_EQ(damage(false), 1201);

  for (const char* id : {"2", "2"}) Pick(id);
  std::map<int, int> hits;
  for (int i = 0; i < 2000; ++i) ++hits[damage(false)];
  // The draws are random. The spread of such a count is about 18, so a margin of 60 seldom fails
  // by chance.
  EXPECT_NEAR(hits[1921], 400, 60);  // 1.2 x 1.6, one time in five.
  EXPECT_EQ(hits[1921] + hits[1201], 2000);
}

TEST_F(Perks, ThoseOnTheCharacterActAtOnce) {
  PlayWith(Straggler() + "," + Straggler());
  playerData& player = CharacterAt(50);
  Pick("4");
  EXPECT_EQ(player.hp, 70);
  Pick("4");
  EXPECT_EQ(player.hp, 110);

  // Two picks raise the maximum by 20 % of the original 200, and the health rises by the same 40,
  // from 110 to 150.
  for (const char* id : {"7", "7"}) Pick(id);
  EXPECT_EQ(player.hp, 150);
  EXPECT_EQ(player.maxHp, 240);

  for (const char* id : {"6", "6"}) Pick(id);
  // The kill heals 20 % of the new maximum, 48 of 240. The second enemy keeps the level undecided.
  Kill(Enemy());
  EXPECT_EQ(player.hp, 198);
  // A third pick would heal 30 % of 240, which is 72, but the health stops at the maximum.
  Pick("4");
  EXPECT_EQ(player.hp, 240);

  player.ziDanMax = player.ziDanMaxTemp = 30;
  player.ziDanCurrent = 10;
  // Twice 10 % of 30 makes the magazine 6 larger, and the 6 rounds are also added to the 10 left.
  for (const char* id : {"8", "8"}) Pick(id);
  EXPECT_EQ(TextOf("ziDanCountText"), "16/36");
}

TEST_F(Perks, AStrengthMayBeADecimal) {
  PlayWith(Straggler(), "12.5");
  playerData& player = CharacterAt(50);
  Pick("4");
  EXPECT_EQ(player.hp, 75);
  Pick("7");
  EXPECT_EQ(player.maxHp, 225);
}

TEST_F(Perks, OnlyThoseWithPicksLeftAreOffered) {
  PlayWith(Straggler());
  const Ref<SceneData> level = CurrentLevel();
  // Three picks use a perk up. With all eight used up there is nothing to offer, and the level
  // must not be held.
  for (int id = 1; id <= 8; ++id) level->roguelikeDic[std::to_string(id)] = 3;
  level->ShowRoguelikeUi();
  EXPECT_FALSE(level->IsHeldByPerkChoice());

  level->roguelikeDic["2"] = level->roguelikeDic["7"] = 2;
  level->ShowRoguelikeUi();
  EXPECT_TRUE(level->IsHeldByPerkChoice());
  Wait(1);
  EXPECT_THAT(Offered(), testing::UnorderedElementsAre("perk 2", "perk 7"));
}

TEST_F(Perks, NoneIsOfferedAfterTheOutcome) {
  PlayWith(Straggler());
  Kill(Enemy());
  CurrentLevel()->ShowRoguelikeUi();
  // The scale is still that of the kill camera. An opened choice would have stopped the clock.
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.1f);
}

TEST_F(Perks, NoBlowLandsDuringTheChoice) {
  PlayWith(Marker("zombie", {1, 0, 3}) + "," + Marker("wolf", {-1, 0, 3}) + "," +
           Marker("burrower", {0, 0, 9}, Path({{0, 0, 0}})));
  // These two checks make sure that a blow is about to fall when the choice opens, or the quiet 30
  // s would prove nothing.
  ASSERT_TRUE(WaitUntil([this] { return StateOf(Enemy(0)) == JiangShiState::attack; }, 3));
  ASSERT_TRUE(Enemy(1).As<Creature>()->isCanAttack);
  CurrentLevel()->ShowRoguelikeUi();
  const int before = DamageTaken();
  Wait(30);
  EXPECT_EQ(DamageTaken(), before);
  EXPECT_FALSE(Scene::FindFirst<zidanData>()) << "shots are saved up for afterwards";
}

TEST_F(Perks, ABurstWaitsForTheChoiceToClose) {
  PlayWith(Marker("machineGunner", {0, 0, 12}, ShootPos({0, 0, 0})));
  const Ref<BaseData> gunner = Enemy();
  // A bullet in the air means that the burst has begun, so the choice opens in the middle of it.
  ASSERT_TRUE(WaitUntil([] { return !!Scene::FindFirst<zidanData>(); }, 20));
  CurrentLevel()->ShowRoguelikeUi();
  const int rounds = gunner->qiang->ziDanCount;
  Wait(5);
  EXPECT_EQ(gunner->qiang->ziDanCount, rounds);
  Clock::SetTimeScale(1);
  Wait(0.5);
  EXPECT_LT(gunner->qiang->ziDanCount, rounds) << "the rest of the burst";
}

TEST_F(Perks, APauseDoesNotPassForArrival) {
  PlayWith(Marker("gunman", {0, 0, 30}, ShootPos({20, 0, 0})));
  Wait(0.5);
  // With the clock stopped the gunman covers no distance, which must not be taken for having
  // reached its spot 20 m away.
  Clock::SetTimeScale(0);
  Wait(1);
  Clock::SetTimeScale(1);
  Wait(0.5);
  EXPECT_TRUE(Enemy()->IsWalking());
}

}  // namespace
