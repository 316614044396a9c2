/*
 * Reads a script line by line, splits each line into words and carries it out on the driver before
 * reading the next. Frames run only as the commands ask for them, so the game stands still between
 * lines, even while standard input waits for more. One bot serves the whole script. An error in a
 * line stops the script and gains the line's number on its way out.
 */
#include "playtest/script.h"

#include "playtest/bot/bot.h"
#include "playtest/commands.h"
#include "playtest/stage.h"
#include "engine/platform/screen.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

constexpr double kLongestWait = 24 * 60 * 60;  // seconds
constexpr float kFarthestPoint = 100000;       // pixels
constexpr int kMostWidgets = 10000;

/// Quotes hold a name with spaces together, and "#" begins a comment.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  // The line tap "Start Game" 2 # again gives three words: tap, Start Game and 2. A blank line or
  // a mere comment gives none.
  for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) {
    words.push_back(word);
  }
  return words;
}

/// Scripts count from the top left, as screenshots do.
Vec2 TakePoint(Arguments& words) {
  const float x = ParseNumber(words.RequireWord("X"), -kFarthestPoint, kFarthestPoint);
  const float y = ParseNumber(words.RequireWord("Y"), -kFarthestPoint, kFarthestPoint);
  // The driver counts from the bottom: on a screen 720 high, a y of 100 becomes 620.
  return {x, static_cast<float>(Screen::Height()) - y};
}

void PrintTexts(std::ostream& output) {
  for (VisibleWidget& widget : VisibleWidgets()) {
    // Keeps each widget on one line of output, its name and text parted by a tab.
    std::ranges::replace(widget.text, '\n', ' ');
    if (!widget.text.empty()) output << widget.name << '\t' << widget.text << '\n';
  }
  output.flush();
}

void Play(Bot& bot, std::ostream& output) {
  const Try result = bot.Play();
  // Written and flushed before the throw below, so the summary of a stuck try is not lost.
  output << result.Summary() << std::endl;
  if (result.end == Try::End::kStuck) throw std::runtime_error("stuck: " + result.report);
}

void RunLine(Driver& driver, Bot& bot, Arguments& words, std::ostream& output) {
  // A line without words leaves this empty. It then equals no command and passes the last test
  // too, so the line does nothing.
  const std::optional<std::string> command = words.TakeWord();
  if (command == "wait") {
    driver.Wait(ParseNumber(words.RequireWord("SECONDS"), 0.0, kLongestWait));
  } else if (command == "down") {
    driver.FingerDown(TakePoint(words));
  } else if (command == "move") {
    driver.FingerMove(TakePoint(words));
  } else if (command == "up") {
    driver.FingerUp();
  } else if (command == "tap") {
    const std::string name = words.RequireWord("NAME");
    // The number is optional and counts from 1 among the visible widgets of that name.
    driver.Tap(name, ParseNumber(words.TakeWord().value_or("1"), 1, kMostWidgets));
  } else if (command == "texts") {
    PrintTexts(output);
  } else if (command == "shot") {
    driver.Shot(words.RequireWord("FILE"));
  } else if (command == "play") {
    Play(bot, output);
  } else if (command) {
    throw std::invalid_argument(fmt::format("unknown command \"{}\"", *command));
  }
  // Words left over fail the line, but only after its command has been carried out.
  words.RequireEnd();
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output, uint64_t seed) {
  Bot bot(driver, seed);
  std::string line;
  // Blank lines and comments count as well, so the number matches the one in an editor.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      Arguments words(WordsOf(line));
      RunLine(driver, bot, words, output);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  // The loop ends the same way at the end of the script and at a read error; this tells them
  // apart.
  if (script.bad()) throw std::runtime_error("the script cannot be read");
}

bool ScriptCommand(Arguments& arguments) {
  const Stage stage(arguments);
  const std::optional<std::string> name = arguments.TakeWord();
  arguments.RequireEnd();
  std::ifstream file;
  if (name) {
    file.open(*name);
    // Checked before the game opens, so a wrong name fails at once.
    if (!file) throw std::runtime_error(fmt::format("cannot open {}", *name));
  }
  Driver driver;
  driver.OpenGame();
  // Without a name the script comes from standard input, and the file stays unopened.
  RunScript(driver, name ? file : std::cin, std::cout, stage.Seed());
  return true;
}
