/*
 * Runs short text scripts against the game and checks what they print, what reaches the game as
 * touches, and how a bad line is reported. The command "texts" prints widget names and their texts
 * separated by a tab, which is how the tests read the screen. The game lives on between two calls
 * of Follow in one test, so a later script continues where the earlier one stopped.
 */
#include "playtest/script.h"

#include "support/game_test.h"
#include "engine/input/gestures.h"
#include "engine/save/save.h"

#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StrEq;
using testing::ThrowsMessage;

class ScriptTest : public GameTest {
 protected:
  std::string Follow(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    RunScript(*this, script, output, 1);
    return output.str();
  }
};

// A tap on a covered widget does not end the script; it just fails to start the level. Once the
// cover is closed, the same tap works.
TEST_F(ScriptTest, TapReachesAWidgetUnlessSomethingCoversIt) {
  OpenGame();
  EXPECT_THAT(Follow("tap SettingBtn\nwait 0.5\ntap playBtn  # covered\nwait 1\ntexts"),
              Not(HasSubstr("levelText")));
  EXPECT_THAT(Follow("tap closeBtn\n\ntap playBtn\nwait 1\ntexts"),
              HasSubstr("levelText\tLevel 1\n"));
}

// Scripts count Y downwards and gestures count it upwards. On this screen of 960 pixels, 20 from
// the top becomes 940 and 900 becomes 60.
TEST_F(ScriptTest, PointsCountFromTheTopLeft) {
  Gesture last;
  const Ref<SceneObject> owner = Scene::Create("listener");
  Gestures::touchUp += {owner.Get(), [&](const Gesture& gesture) { last = gesture; }};
  Follow("down 10 20\nmove 30 900\nup");
  EXPECT_EQ(last.startPosition, Vec2(10, 940));
  EXPECT_EQ(last.position, Vec2(30, 60));
}

TEST_F(ScriptTest, BadLineEndsTheRunWithItsNumber) {
  OpenGame();
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "unknown command \"jump\""},
      {"tap nothing", "no visible widget \"nothing\""},
      {"tap playBtn 2", "no visible widget \"playBtn\" number 2"},
      {"wait nan", "\"nan\" is not a number from 0 to 86400"},
      {"down 5", "Y is missing"},
      {"up", "the finger is not down"},
      {"texts please", "unexpected \"please\""},
      {"play", "no level is running"}};
  // The bad command follows "wait 0" and an empty line, so the expected number 3 shows that empty
  // lines are counted too.
  for (const auto& badCase : cases) {
    EXPECT_THAT([&] { Follow(fmt::format("wait 0\n\n{}\n", badCase.first)); },
                ThrowsMessage<std::exception>(StrEq(fmt::format("line 3: {}", badCase.second))));
  }
}

// The player sees it, and the store starts afresh beside what was kept.
TEST_F(ScriptTest, ADamagedSaveIsToldOnTheHomeScreenUntilItIsClosed) {
  // The store is closed before its file is overwritten and opened again afterwards, so that it
  // meets the damage on opening.
  Save::Close();
  std::ofstream{SaveFile()} << "not a database, and long enough for the store to look at it";
  // Whatever opening the damaged file writes to stderr is caught and dropped, to keep it out of
  // the test's output.
  testing::internal::CaptureStderr();
  Save::Open(SaveFile());
  testing::internal::GetCapturedStderr();
  OpenGame();
  const std::string home = Follow("wait 1\ntexts");
  EXPECT_THAT(home, HasSubstr("saveNoticeTitle\tSAVE DAMAGED\n"));
  EXPECT_THAT(home, HasSubstr("The damaged save was kept aside."));
  EXPECT_THAT(home, HasSubstr("text\t1\n"));
  EXPECT_THAT(Follow("tap saveNoticeCloseBtn\nwait 1\ntexts"), Not(HasSubstr("saveNotice")));
  EXPECT_THAT(Follow("tap playBtn\nwait 1\ntexts"), HasSubstr("levelText\tLevel 1\n"));
}

}  // namespace
