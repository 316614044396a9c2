#pragma once

#include "engine/core/math.h"

/// An upright rectangle.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Middle() const { return At(Vec2{0.5f}); }
  /// The point at these fractions of its width and height.
  Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
  /// The box between two such points.
  Box Part(const Box& fractions) const { return {At(fractions.min), At(fractions.max)}; }

  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 p) const {
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
  }
  Box Overlap(const Box& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  friend bool operator==(const Box&, const Box&) = default;
};
