/*
 * Picks a command by the first word of the command line and turns its outcome into an exit status.
 * The table serves both the lookup and the usage text, so a new command needs only a row there.
 * The status is 0 for success, 1 for a failure and 2 for a missing or unknown command.
 */
#include "playtest/commands.h"
#include "engine/core/faults.h"

#include <algorithm>
#include <cstdio>

namespace {

/// A command, the words that it takes and what runs it.
struct Command {
  std::string_view name;
  std::string_view usage;
  bool (*run)(Arguments&);
};

constexpr Command kCommands[] = {
    {"script", "[FILE]", ScriptCommand},
    {"view", "PATH... [--out FILE.png] [--from X,Y,Z] [--angles PITCH,YAW] [--fov N] ...",
     ViewCommand},
    {"campaign",
     "[--levels N] [--from N] [--roguelike] [--no-shopping] [--gear] [--shots DIR [--film]] "
     "[--trace FILE]",
     CampaignCommand},
    {"monkey", "[--minutes M] [--shot FILE]", MonkeyCommand},
    {"bench", "[--combatants N] [--draw] [--level N] [--shot FILE]", BenchCommand},
    {"soak", "[--levels N] [--rounds N]", SoakCommand},
};

void PrintUsage() {
  fmt::print(stderr, "Runs the game without a window, on a virtual clock. See docs/playtest.md.\n");
  for (const Command& command : kCommands) {
    fmt::print(stderr, "  playtest {} {}\n", command.name, command.usage);
  }
  fmt::print(stderr, "All take [--seed N] [--save FILE] [--assets DIR] [--size WxH] [--log].\n");
}

}  // namespace

int main(int count, char** words) {
  // Without a first word the search is for an empty name, which no row has, so it ends in the
  // usage text.
  const auto command = std::ranges::find(kCommands, count > 1 ? words[1] : "", &Command::name);
  if (command == std::end(kCommands)) {
    PrintUsage();
    return 2;
  }
  // Keeps its lines in order with the faults on stderr, also in a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  try {
    // A command was found, so there are at least two words, and the range after them may be empty
    // but not reversed.
    Arguments arguments({words + 2, words + count});
    // A command that succeeds still exits with 1 if any fault was counted on the way.
    return command->run(arguments) && Faults::Count() == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
