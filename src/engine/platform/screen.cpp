/*
 * Keeps the picture's size and the game's settings in plain variables, with no locking.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace Screen {
namespace {

int pixelsWide = kDefaultWidth;
int pixelsHigh = kDefaultHeight;
Settings current;

}  // namespace

int Width() { return pixelsWide; }
int Height() { return pixelsHigh; }
Vec2 Size() { return {pixelsWide, pixelsHigh}; }

void SetSize(int width, int height) {
  // At least 1 each way, since Camera divides by both.
  pixelsWide = std::max(width, 1);
  pixelsHigh = std::max(height, 1);
}

const Settings& CurrentSettings() { return current; }
void Apply(const Settings& settings) { current = settings; }

}  // namespace Screen
