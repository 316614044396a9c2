// Damage numbers over the real HUD: each stays on the screen and clear of the others, of the
// crosshair and of every HUD element that shows, for the whole of its life, while the aim swings.

#include "support/level_test.h"
#include "screens/hud/main_ui.h"
#include "game/startup/ceshi.h"
#include "game/view/camera_manager.h"
#include "foundation/events/event_center.h"
#include "engine/platform/screen.h"
#include "engine/render/effects/damage_number.h"
#include "engine/ui/placement.h"

#include <fmt/format.h>

#include <set>

namespace {

constexpr int kHits = 40;
constexpr double kBetweenHits = 0.1;  // seconds: the automatic rifle
constexpr int kValues[] = {22, 57, 114, 272, 416, 1436};
constexpr float kSwing = 3;  // pixels of drag a frame, which turns the aim
/// What a player must be able to read around the numbers.
const std::set<std::string> kElements{
    "crossTicks", "reloadRoot", "kulouModel", "baotou",       "shuaxinBtn", "status",  "energyRoot",
    "radar",      "health",     "ammunition", "reloadButton", "tuozhuaiGo", "yindao1", "yindao2"};

/// The element that `object` belongs to, or an empty name.
std::string ElementOf(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    if (kElements.contains(object->name)) return object->name;
  }
  return "";
}

bool Covers(const Box& a, const Box& b) { return !a.Overlap(b).IsEmpty(); }

class NumbersOverTheHud : public LevelTest, public testing::WithParamInterface<bool> {
 protected:
  /// The rifle in a level on the ladder, whose hints show, or one of the roguelike mode, whose
  /// energy bar shows; the character out of cover, the fire button held.
  void SetUp() override {
    Play({.groups = {Marker("zombie", {0, 0, 12}) + "," + Straggler()},
          .gun = "1",
          .enemyTarget = "nobody",
          .isAttack = false,
          .isRoguelike = GetParam()});
    Enemy()->Stop();
    Player()->ziDanCurrent = Player()->ziDanMax = 1000;
    PressFire();
    ASSERT_TRUE(WaitUntil([] { return Player()->isShootState; }, 1));
    CurrentLevel()->ShootFun(false);  // The fire button stays held, to swing the aim, but silent.
  }

  /// A point of the world that shows at these fractions of the screen.
  static Vec3 PointAt(Vec2 fractions) {
    return CameraManager::instance().ScreenPointToRay(Screen::Size() * fractions).At(15);
  }

  /// Fails at the first number that covers something, or another number.
  static void ExpectAllClear(int hit) {
    std::vector<std::pair<std::string, Box>> shown;
    for (const Placement& place : PlaceWidgets(Purpose::kDrawing)) {
      const std::string element = ElementOf(place.object);
      if (!element.empty()) shown.emplace_back(element, place.Bounds());
    }
    const Box screen{{0, 0}, Screen::Size()};
    const std::vector<DamageNumber::Floating> numbers = DamageNumber::Showing();
    for (size_t i = 0; i < numbers.size(); ++i) {
      const Box& box = numbers[i].box;
      const std::string what = fmt::format("{} at hit {}", numbers[i].value, hit);
      ASSERT_EQ(screen.Overlap(box), box) << what << " off the screen";
      for (const auto& [element, bounds] : shown) {
        ASSERT_FALSE(Covers(box, bounds)) << what << " on " << element;
      }
      for (size_t j = 0; j < i; ++j) {
        ASSERT_FALSE(Covers(box, numbers[j].box)) << what << " on " << numbers[j].value;
      }
    }
  }
};

// Hits all over the screen, with the skull, the banner and the reload ring coming up among them.
TEST_P(NumbersOverTheHud, KeepClearOfTheHudAndOfEachOtherForTheirWholeLife) {
  const ceshi& registry = Registry();
  size_t most = 0;
  int appeared = 0;
  for (int hit = 0; hit < kHits; ++hit) {
    const Vec2 fractions{0.2f + 0.6f * static_cast<float>(hit % 5) / 4,
                         0.15f + 0.75f * static_cast<float>(hit % 7) / 6};
    const Vec2 middle{0.5f};
    const size_t before = DamageNumber::Showing().size();
    (hit % 3 == 0 ? registry.shangHaiDn_baoJi : registry.shangHaiDn)
        ->Spawn(PointAt(hit % 2 == 0 ? middle : fractions), kValues[hit % 6]);
    appeared += DamageNumber::Showing().size() > before;
    if (hit == 8) Hud().ShowKulou();
    if (hit == 16) EventCenter::Broadcast(EGameEvent::Scene_Baotou);
    if (hit == 24) Hud().ShowReloadUi(1);
    for (double waited = 0; waited < kBetweenHits - kFrame / 2; waited += kFrame) {
      ASSERT_NO_FATAL_FAILURE(ExpectAllClear(hit));
      most = std::max(most, DamageNumber::Showing().size());
      FingerMove(FingerPosition() + Vec2{hit % 10 < 5 ? kSwing : -kSwing, 0});
      RunFrames();
    }
  }
  EXPECT_GE(most, 4u) << "a stream indeed";
  EXPECT_GE(appeared, kHits * 3 / 4) << "most hits show their number";
}

INSTANTIATE_TEST_SUITE_P(LadderAndRoguelike, NumbersOverTheHud, testing::Bool());

}  // namespace
