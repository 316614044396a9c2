// A model file is read into a tree of nodes, which is then baked copy by copy into one mesh.
#pragma once

#include "engine/render/model/copies.h"
#include "engine/render/model/mesh.h"
#include "engine/render/model/polyhedron.h"

#include <optional>

/// A paint of the mesh at some brightness.
struct Ink {
  uint16_t paint = 0;
  float brightness = 1;
};

enum class ShapeBlend { kNone, kGlass, kLight };
enum class ShapeShadow { kUsual, kCasts, kNone, kOnly, kBox };

/// What a group hands down to the shapes in it.
struct ShapeStyle {
  std::optional<bool> smooth;
  float vary = 0;
  float shade = 0;
  ShapeBlend blend = ShapeBlend::kNone;
  ShapeShadow shadow = ShapeShadow::kUsual;
  std::vector<std::string> bones;  ///< One, or one for each point of a limb.
};

/// A shape, a group or an included model, with all its copies.
struct ModelNode {
  /// A flat face of a shape, cut into triangles.
  struct Facet {
    std::vector<uint32_t> corners;
    std::vector<Vec3> normals;        ///< One for each corner.
    std::vector<Triangle> triangles;  ///< Of places in `corners`.
    Vec3 normal;
    int surface;
    bool skipped;
  };

  ShapeStyle style;
  std::vector<Ink> inks;  ///< Each copy picks one. With none it has its parent's.
  int seed = 0;
  std::vector<ShapeCopy> copies{ShapeCopy{}};
  Bounds content;  ///< Of one copy, before it is placed.

  // A shape.
  std::vector<Polyhedron::Corner> corners;
  std::vector<Facet> facets;
  std::optional<Ink> fade, top;

  // An included model.
  const Mesh* included = nullptr;
  std::vector<Ink> includedInks;  ///< For each of its paints.

  std::vector<ModelNode> children;
};

/// Reads a list of shapes. `parts` are those that they may use. Their colours join `palette`.
ModelNode ReadShapes(const JsonValue& shapes, const std::optional<JsonValue>& parts,
                     Palette& palette, Detail detail);

/// Adds the triangles of `root` to `mesh`. A mistake is reported at `where`.
void BakeShapes(const ModelNode& root, const JsonValue& where, Mesh& mesh);
