#pragma once

#include "engine/render/model/mesh.h"
#include "engine/render/model/polyhedron.h"

#include <span>
#include <string_view>

/// A kind of shape that models are made of.
struct ShapeKind {
  std::string_view name;
  std::string_view keys;  ///< Its own, separated by spaces.
  Polyhedron (*build)(const JsonValue& value, const JsonValue& shape, Detail detail);
  bool isFlat = false;
};

std::span<const ShapeKind> ShapeKinds();

/// Builds the shape, then tapers, shears and jitters it.
Polyhedron BuildShape(const ShapeKind& kind, const JsonValue& shape, Detail detail);

/// What casts the shadow of a thing with these bounds in its place.
Polyhedron BuildShadowBox(Bounds bounds);
