#pragma once

#include "engine/render/bounds.h"
#include "engine/resources/json.h"

#include <vector>

/// One of the places that a shape or a group takes in its parent.
struct ShapeCopy {
  Mat4 matrix{1};
  bool swapsSides = false;  ///< It is a mirror image in x, so left bones become right ones.
};

/// The copies that the placing keys of `shape` ask for. `content` bounds it before it is placed.
std::vector<ShapeCopy> ReadCopies(const JsonValue& shape, const Bounds& content);
