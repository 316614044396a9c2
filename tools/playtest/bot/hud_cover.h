#pragma once

#include "engine/ui/box.h"

#include <vector>

/// The boxes of the screen, in pixels from the bottom left, that the HUD's furniture covers: its
/// bars, buttons, radar, counters and banners, where they are drawn at least half opaque. The
/// crosshairs, the hit marker, the red flashes of a hit and the markers that follow the combatants
/// hide too little of what they stand over to count.
std::vector<Box> HudCover();
