// These run the real program, as a player does.
#include "support/game_test.h"
#include "engine/platform/picture.h"
#include "engine/platform/screen.h"

#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace {

/// A shell command that runs beside the test and never outlives it.
class Process {
 public:
  // The child sees 0 and runs on into the command, while the parent returns at once with the
  // child's id. If fork fails, id_ is -1, which Wait and Quit pass over.
  explicit Process(const std::string& command) : id_(fork()) {
    if (id_ != 0) return;
    // Covers a test that dies without running its destructors. The setting outlasts execl.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // With "exec" the shell gives its process to the command, so id_ is the program's own: SIGTERM
    // reaches it, and Wait gets its exit code.
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    // Reached only if execl fails. _exit leaves out the exit handlers that the child has inherited
    // from the test.
    _exit(127);
  }
  ~Process() { Quit(); }

  /// Its exit code, or -1 if a signal ended it.
  int Wait() {
    int status = 0;
    // The id is cleared as it is used, so a second Wait, or the destructor after Quit, returns -1
    // and signals no other process that has since been given the same id.
    if (id_ <= 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Quit() {
    if (id_ > 0) kill(id_, SIGTERM);
    return Wait();
  }

 private:
  pid_t id_;
};

/// Tries again and again, for long enough that a busy machine passes too.
bool Eventually(const std::function<bool()>& attempt) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  // The time is checked only after a failed attempt, so there is at least one.
  while (!attempt()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

/// The game also runs inside the test, to tell where its widgets are.
class WindowTest : public GameTest {
 protected:
  Process StartGame(const std::string& environment) const {
    // The result is built in the caller's own variable, so no temporary's destructor ends the
    // game. "env -i" keeps the test's own DISPLAY from the game, which sees only what
    // `environment` names.
    return Process(
        fmt::format("env -i XDG_DATA_HOME='{0}' SDL_AUDIODRIVER=none {1} {2} '{3}' 2>'{0}/errors'",
                    Folder(), environment, BREAKCOVER_EMULATOR, BREAKCOVER_PROGRAM));
  }

  std::string Read(const std::string& file) const {
    std::ostringstream text;
    text << std::ifstream(Folder() + "/" + file).rdbuf();
    return text.str();
  }

  /// Runs xdotool on the game's window.
  bool Desktop(const std::string& commands) const {
    return Process(fmt::format("env DISPLAY={} xdotool search --onlyvisible --name Breakcover {}",
                               display_, commands))
               .Wait() == 0;
  }

  static std::string MouseTo(Vec2 point, PixelRect picture) {
    // Widgets count y upwards and xdotool counts it downwards: in a picture 640 high at y 0, a
    // point at y 100 becomes 540. %1 is the window that the search found.
    return fmt::format("mousemove --window %1 {:.0f} {:.0f}", picture.x + point.x,
                       picture.y + picture.height - point.y);
  }

  void DragRight(Vec2 from, PixelRect picture) const {
    Desktop(MouseTo(from, picture) + " mousedown 1 sleep 0.1 " +
            MouseTo(from + Vec2{80, 0}, picture) + " sleep 0.1 mouseup 1");
  }

  bool IsSaved(const std::string& key) const {
    sqlite3* store = nullptr;
    bool found = false;
    // Read-only, so that asking never creates the file before the game does. If it can't be opened
    // or read yet, the answer is false and the caller tries again.
    sqlite3_open_v2((Folder() + "/Breakcover/save.db").c_str(), &store, SQLITE_OPEN_READONLY, {});
    sqlite3_exec(
        store, fmt::format("SELECT 1 FROM save WHERE key = '{}'", key).c_str(),
        [](void* flag, int, char**, char**) { return *static_cast<bool*>(flag) = true, 0; }, &found,
        nullptr);
    sqlite3_close(store);
    return found;
  }

  std::string display_;
};

TEST_F(WindowTest, MouseStartsALevelAimsAndFindsTheFireButtonInAWiderWindow) {
  Process server(fmt::format(
      "Xvfb -displayfd 1 -noreset -screen 0 1800x1200x24 >'{}/display' 2>/dev/null", Folder()));
  // The server writes its number and then a newline once it is ready, so the newline also shows
  // that the number is complete.
  ASSERT_TRUE(Eventually([&] { return Read("display").ends_with('\n'); }));
  display_ = fmt::format(":{}", std::stoi(Read("display")));
  Process game = StartGame("DISPLAY=" + display_);

  OpenGame();
  const PixelRect whole{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
  // A click that comes before the window is ready is lost, so each attempt clicks anew and then
  // looks for the saved key.
  ASSERT_TRUE(Eventually([&] {
    Desktop(MouseTo(Widget("playBtn").middle, whole) + " click 1");
    return IsSaved("jueseId");
  })) << Read("errors");
  ASSERT_TRUE(Eventually([&] {
    DragRight(Screen::Size() / 2.f, whole);
    return IsSaved("yindao1");
  }));

  ASSERT_TRUE(Desktop("windowmove %1 0 0 windowsize --sync %1 1400 640"));
  const PixelRect middle = FitPicture(1400, 640);
  // The game inside the test takes the size of the fitted picture, so that its widgets lie where
  // the window's do. MouseTo adds the picture's offset in the window.
  Screen::SetSize(middle.width, middle.height);
  Tap("playBtn");
  ASSERT_TRUE(WaitUntil([] { return IsVisible("tuozhuaiGo"); }, 1));
  ASSERT_TRUE(Eventually([&] {
    DragRight(Widget("tuozhuaiGo").middle, middle);
    return IsSaved("yindao2");
  }));

  // A game that SIGTERM simply ended would give -1, so 0 means that it closed by itself on the
  // signal.
  EXPECT_EQ(game.Quit(), 0);
  EXPECT_THAT(Read("errors"), testing::Not(testing::HasSubstr("fault: ")));
}

TEST_F(WindowTest, WithoutADisplayItSaysSoInOneLine) {
  EXPECT_EQ(StartGame("").Wait(), 1);
  EXPECT_EQ(Read("errors"), "breakcover: there is no display to open a window on\n");
}

}  // namespace
