#include "support/screens_test.h"
#include "engine/save/save_file.h"

#include <sys/resource.h>

#include <csignal>

namespace {

using testing::HasSubstr;

class SaveNoticeTest : public ScreensTest {
 protected:
  /// While it is set, no file may grow beyond a few hundred bytes: the store cannot write a page.
  class FullDisk {
   public:
    FullDisk() {
      getrlimit(RLIMIT_FSIZE, &limit_);
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit full{1000, limit_.rlim_max};
      setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &limit_); }

   private:
    rlimit limit_{};
  };

  /// The coins that another program finds in the file.
  int CoinsOnDisk() const {
    const SaveValues values = ::SaveFile{SaveFile(), SaveFile::Access::kReadWrite}.ReadAll();
    const auto coins = values.find("Jinbi");
    return coins == values.end() ? -1 : static_cast<int>(std::get<int64_t>(coins->second));
  }

  /// Closes the notice if it is open, and returns whether it was.
  bool CloseNotice() {
    if (!IsVisible("saveNoticeCloseBtn")) return false;
    Press("saveNoticeCloseBtn");
    return true;
  }
};

// A nearly full disk takes some writes and refuses others: the player hears of it once.
TEST_F(SaveNoticeTest, SavingThatStopsIsToldOnceHoweverOftenItComesBack) {
  OpenGame();
  EXPECT_FALSE(IsVisible("saveNotice"));
  testing::internal::CaptureStderr();
  int notices = 0;
  for (int round = 0; round < 3; ++round) {
    {
      const FullDisk full;
      Save::SetInt("Jinbi", round);
      Wait(1.5);
      notices += CloseNotice();
    }
    EXPECT_EQ(CoinsOnDisk(), round - 1);
    Wait(1.5);
    notices += CloseNotice();
    EXPECT_EQ(CoinsOnDisk(), round);
  }
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(notices, 1);
  EXPECT_THAT(told, testing::MatchesRegex("Cannot save[^\n]*\n"));
}

// The notice waits for the fight to end, and then shows over the result.
TEST_F(SaveNoticeTest, SavingThatStopsInAFightIsToldWithTheResult) {
  OpenGame();
  StartLevel();
  testing::internal::CaptureStderr();
  {
    const FullDisk full;
    Save::SetInt("Jinbi", 1);
    Wait(1.5);
  }
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(IsVisible("saveNotice"));
  EXPECT_TRUE(IsVisible("tuozhuaiGo"));

  WinLevel();
  EXPECT_TRUE(IsVisible("VICTORY"));
  EXPECT_EQ(TextOf("saveNoticeTitle"), "CANNOT SAVE");
  EXPECT_THAT(TextOf("saveNoticeText"), HasSubstr("not being saved"));
  Press("saveNoticeCloseBtn");
  Tap("homeBtn");
  Wait(1.5);
  EXPECT_TRUE(IsVisible("kaishiInfo"));
  EXPECT_FALSE(IsVisible("saveNotice"));
}

}  // namespace
