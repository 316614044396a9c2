// The geometry of the shapes, each a skin over a few rings.
#pragma once

#include "engine/render/model/polyhedron.h"
#include "engine/render/model/shape_keys.h"

enum class TubeEnds { kRound, kFlat };
ENUM_NAMES(TubeEnds, "round", "flat")

namespace Lofts {

Polyhedron Box(Vec3 size, float bevel);
Polyhedron Prism(std::vector<Vec2> outline, Axis axis, float depth, float bevel);

/// `profile` holds (radius, y).
Polyhedron Lathe(std::vector<Vec2> profile, int sides);

// These three are 1 across, about the origin.
Polyhedron Ball(int sides);
Polyhedron Dome(int sides);
Polyhedron Disc(float hole, int sides);

/// `radii` holds the sideways and the upward radius at each point.
Polyhedron Tube(const std::vector<Vec3>& points, const std::vector<Vec2>& radii, int sides,
                TubeEnds ends);

}  // namespace Lofts
