#pragma once

#include "engine/render/bounds.h"
#include "engine/render/viewpoint.h"

#include <array>

/// The space just in front of a camera's eye, where its near plane would cut a thing open. A thing
/// that reaches into it is thinned out the closer it comes, and left out before that plane.
class CloseRange {
 public:
  /// Shares of pixels in which what comes close is drawn go in steps of one in this many.
  static constexpr int kThinningSteps = 4;
  /// Metres across. Larger things, such as houses, are not thinned out: the camera keeps out of
  /// them.
  static constexpr float kLargestThinned = 14;

  /// A view from afar, such as the sun's, has none.
  explicit CloseRange(const Viewpoint& view);

  /// The share of its pixels with which to draw a thing that has a part in `bounds`: 1 outside the
  /// range, 0 at the near plane.
  float Shown(const Bounds& bounds) const;

  /// The share of its pixels with which the drawing shows an item, a mesh that is drawn whole,
  /// that reaches over `item`: Shown in steps of a quarter, and 1 for an item too large to thin.
  /// At 0 it is left out.
  float ShareOf(const Bounds& item) const;

 private:
  bool isEmpty_;
  std::array<Vec4, 5> sides_;    ///< Of the view, and the plane at which the range ends.
  std::array<Vec3, 5> corners_;  ///< The eye, and the corners of the view at that plane.
  Vec4 depth_;                   ///< The plane through the eye.
  float near_;
};
