#pragma once

#include "engine/render/pixel_rect.h"

/// Where the picture goes in a window of this many pixels: all of it, or as much of its middle as
/// is portrait, from 9:21 to 3:4.
PixelRect FitPicture(int width, int height);
