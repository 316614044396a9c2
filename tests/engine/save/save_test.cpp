/*
 * Checks that saved values survive what can go wrong on a player's device: a killed process, a
 * damaged file, a full disk and a file without write permission. Save answers from memory at once
 * and writes at the end of a frame, so the tests compare Get calls with OnDisk, which opens the
 * file on its own. Closing and opening Save again stands for a restart of the game.
 */
#include "engine/save/save.h"

#include "support/engine_test.h"
#include "engine/save/save_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

using testing::HasSubstr;

struct SaveTest : EngineTest {
  /// What another program finds in the file.
  SaveValues OnDisk() const {
    // The inherited SaveFile() gives the path and hides the class of that name, so the class needs
    // the leading `::`. Before `::Access` only types are looked up, so none is needed there.
    return ::SaveFile{SaveFile(), SaveFile::Access::kReadWrite}.ReadAll();
  }
};

TEST_F(SaveTest, AWriteShowsAtOnceAndReachesTheDiskWithItsFrame) {
  Save::SetInt("coins", -5);
  Save::SetBool("sound", true);
  Save::SetString("gun's", "101");
  EXPECT_EQ(Save::GetInt("coins", 0), -5);
  // Nothing is written until the frame ends, although the value can already be read.
  EXPECT_THAT(OnDisk(), testing::IsEmpty());
  RunFrames();
  EXPECT_EQ(OnDisk(), (SaveValues{{"coins", -5}, {"gun's", "101"}, {"sound", 1}}));
}

TEST_F(SaveTest, AValueOfTheWrongTypeReadsAsTheDefault) {
  ::SaveFile{SaveFile(), SaveFile::Access::kReadWrite}.Write(
      {{"text", "12"}, {"number", 12}, {"huge", int64_t{1} << 40}});
  Save::Open(SaveFile());
  EXPECT_EQ(Save::GetInt("number", 7), 12);
  EXPECT_EQ(Save::GetInt("text", 7), 7);
  // 2 to the power of 40 does not fit an int, so it gives the default and is not cut short.
  EXPECT_EQ(Save::GetInt("huge", 7), 7);
  EXPECT_EQ(Save::GetString("number", "none"), "none");
  EXPECT_FALSE(Save::GetBool("number", false));
}

TEST_F(SaveTest, AKilledProcessLeavesWholeFrames) {
  constexpr int kKeys = 20;
  const auto key = [](int i) { return "key" + std::to_string(i); };
  for (int round = 0; round < 20; ++round) {
    // Closed before the fork, because an open database connection must not be carried into a child
    // process.
    Save::Close();
    int writing[2];
    ASSERT_EQ(pipe(writing), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      Save::Open(SaveFile());
      // Goes on from the stored frame and gives all keys the same number, so a half written frame
      // would show as keys that differ.
      for (int frame = Save::GetInt(key(0), 0) + 1;; ++frame) {
        for (int i = 0; i < kKeys; ++i) Save::SetInt(key(i), frame);
        RunFrames();
        // Tells the parent that a frame is written. Later rounds close -1, which does nothing.
        close(std::exchange(writing[1], -1));
      }
    }
    // The parent's own copy has to go, or the read below would never see the end of the pipe.
    close(writing[1]);
    char none;
    ASSERT_EQ(read(writing[0], &none, 1), 0);  // Returns once the first frame is written.
    close(writing[0]);
    // From 0 to 19 * 370 = 7030 microseconds, so that the kill falls at different points of a
    // write.
    usleep(round * 370);
    kill(writer, SIGKILL);
    // Waits until the process is really gone, and its locks with it, before the file is opened
    // here.
    waitpid(writer, nullptr, 0);

    Save::Open(SaveFile());
    const int frame = Save::GetInt(key(0), 0);
    // Each round adds at least one frame, so after round 0 the number is at least 1, after round 1
    // at least 2, and so on.
    EXPECT_GT(frame, round);
    for (int i = 1; i < kKeys; ++i) EXPECT_EQ(Save::GetInt(key(i), 0), frame);
  }
}

TEST_F(SaveTest, AFileThatIsNoDatabaseIsMovedAsideEachTime) {
  // The second time the first name is taken, so the file gets a number and the earlier one is
  // kept.
  for (const std::string aside : {".damaged", ".damaged2"}) {
    Save::Close();
    const std::string rubbish = "not a database, and long enough to be looked at " + aside;
    std::ofstream{SaveFile()} << rubbish;
    testing::internal::CaptureStderr();
    Save::Open(SaveFile());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(SaveFile() + aside));
    // Moved whole: not a byte of the damaged file is lost.
    EXPECT_EQ(std::filesystem::file_size(SaveFile() + aside), rubbish.size());
    EXPECT_EQ(Save::MovedAside(), SaveFile() + aside);

    Save::SetInt("coins", 1);
    RunFrames();
    EXPECT_EQ(OnDisk(), (SaveValues{{"coins", 1}}));
  }
}

TEST_F(SaveTest, AFullDiskKeepsTheLastGoodSaveAndCatchesUpLater) {
  Save::SetInt("coins", 1);
  Save::Close();

  // No file may grow beyond this, which leaves room for the captured message but not for a page.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered; the hard one stays, so that the old limit can be set again
  // below.
  const rlimit full{1000, limit.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the save can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  testing::internal::CaptureStderr();
  setrlimit(RLIMIT_FSIZE, &full);
  Save::Open(SaveFile());
  Save::SetInt("coins", Save::GetInt("coins", 0) + 1);
  RunSeconds(3);
  setrlimit(RLIMIT_FSIZE, &limit);
  // One line in all, although every frame of the 3 s had something unsaved: the failure is not
  // reported again and again.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Cannot save[^\n]*\n"));
  EXPECT_EQ(Save::GetInt("coins", 0), 2);
  EXPECT_EQ(OnDisk(), (SaveValues{{"coins", 1}}));

  // No value is set here, so the save has to try again by itself within this time.
  RunSeconds(1.1);
  EXPECT_EQ(OnDisk(), (SaveValues{{"coins", 2}}));
}

TEST_F(SaveTest, ItsLogStaysSmallEnoughForANearlyFullDisk) {
  constexpr uintmax_t kMostLogBytes = 100'000;
  for (int frame = 0; frame < 300; ++frame) {
    Save::SetInt("coins", frame);
    RunFrames();
  }
  // "-wal" is SQLite's write-ahead log. Each commit adds at least a page, 512 bytes at the
  // smallest, so 300 frames would pass 150,000 bytes if the log were not started over on the way.
  EXPECT_LT(std::filesystem::file_size(SaveFile() + "-wal"), kMostLogBytes);
}

TEST_F(SaveTest, AReadOnlyFileIsReadAndLeftAsItWasUntilItMayBeWritten) {
  constexpr uid_t kNobody = 65534;
  Save::SetInt("coins", 1);
  Save::Close();
  std::filesystem::permissions(SaveFile(), std::filesystem::perms::owner_read);
  // Root may write anything, so the test takes a player's rights for a while.
  const uid_t user = geteuid();
  if (user == 0) {
    // Both changes of owner come before the rights are given up, as only root may make them. The
    // folder goes along because the database creates files beside its own.
    ASSERT_EQ(chown(Folder().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(SaveFile().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(seteuid(kNobody), 0);
  }
  testing::internal::CaptureStderr();
  Save::Open(SaveFile());
  Save::SetInt("coins", Save::GetInt("coins", 0) + 1);
  RunSeconds(2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("the file is read-only"));
  // SQLite's shared memory file would show that the database had been opened for writing.
  EXPECT_FALSE(std::filesystem::exists(SaveFile() + "-shm"));

  std::filesystem::permissions(SaveFile(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  // Nothing is set or reopened: the value held in memory is written once the file allows it.
  RunSeconds(1.1);
  EXPECT_EQ(OnDisk(), (SaveValues{{"coins", 2}}));
  if (user == 0) {
    // Possible because only the effective user was changed, and the real one is still root.
    EXPECT_EQ(seteuid(user), 0);
  }
}

}  // namespace
