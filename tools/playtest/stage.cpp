/*
 * Turns the options that commands share into engine settings, a screen size and a log sink, all
 * before it registers the types and starts the engine.
 */
#include "playtest/stage.h"

#include "app/component_types.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"

#include <limits>

namespace {

constexpr int kSmallestSide = 64;   // pixels
constexpr int kLargestSide = 4096;  // pixels

void SetScreenSize(std::string_view size) {
  const size_t cross = size.find('x');
  if (cross == size.npos) throw std::invalid_argument("--size takes WxH, such as 540x960");
  // In "540x960" the x is at index 3, so the width is read from "540" and the height from "960".
  const int width = ParseNumber(size.substr(0, cross), kSmallestSide, kLargestSide);
  const int height = ParseNumber(size.substr(cross + 1), kSmallestSide, kLargestSide);
  Screen::SetSize(width, height);
}

}  // namespace

Stage::Stage(Arguments& arguments) {
  settings_.seed =
      arguments.TakeNumber<uint64_t>("--seed", 1, 0, std::numeric_limits<uint64_t>::max());
  settings_.saveFile = arguments.TakeValue("--save").value_or("");
  settings_.assetsFolder = arguments.TakeValue("--assets").value_or("");
  // Without --size the screen keeps the size it had, such as one the command set beforehand.
  if (const auto size = arguments.TakeValue("--size")) SetScreenSize(*size);
  if (arguments.TakeFlag("--log")) Log::SetSink(Log::Print);
  RegisterTypes();
  Engine::Start(settings_);
}
