#include "game/startup/game_config.h"

#include "engine/platform/screen.h"
#include "engine/save/save.h"

namespace {

constexpr int kQualityLevel = 3;
/// Key and value of the entry that marks a save as this game's.
constexpr char kSaveMarker[] = "Breakcover";

}  // namespace

void GameConfig::Init() {
  Screen::Apply({.keepAwake = true,
                 .frameRate = frameRate,
                 .runInBackground = true,
                 .qualityLevel = kQualityLevel,
                 .orientations = {.portrait = true,
                                  .portraitUpsideDown = false,
                                  .landscapeLeft = false,
                                  .landscapeRight = false}});
  Save::SetString(kSaveMarker, kSaveMarker);
}
