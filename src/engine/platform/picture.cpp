/*
 * Limits each side by the other and centres the result: 1920 by 1080 gives 810 by 1080 at x 555.
 */
#include "engine/platform/picture.h"

#include <algorithm>

PixelRect FitPicture(int width, int height) {
  const int pictureWidth = std::max(1, std::min(width, height * 3 / 4));
  const int pictureHeight = std::max(1, std::min(height, width * 21 / 9));
  return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}
