/*
 * Runs the game on the desktop and turns the outcome into an exit code: 2 for any argument, 1 for
 * an exception, otherwise 0.
 */
#include "app/start_game.h"
#include "engine/core/log.h"
#include "engine/platform/desktop_host.h"

#include <exception>

int main(int count, char**) {
  if (count > 1) {
    fmt::print(stderr, "breakcover takes no arguments\n");
    return 2;
  }
#ifndef NDEBUG
  Log::SetSink(Log::Print);
#endif
  try {
    RunOnDesktop({.name = "Breakcover", .icon = "Ui/appIcon", .start = StartGame});
  } catch (const std::exception& error) {
    fmt::print(stderr, "breakcover: {}\n", error.what());
    return 1;
  }
}
