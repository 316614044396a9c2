#pragma once

#include "engine/render/listed.h"
#include "engine/render/model/model.h"

/// What both kinds of mesh renderer show.
struct Appearance {
  Ref<Model> model;
  InlineModel shapes;      ///< For a one-off, in place of `model`.
  Ref<Material> material;  ///< Replaces the model's colours.
  Palette colors;          ///< Replaces the model's and the material's.
  bool castsShadow = true;

  /// Null if it has none.
  const Mesh* GetMesh() const;

  /// Of its solid shapes, in its object's space; empty without a model.
  Bounds LocalBounds() const;
};

/// Shows a rigid model at its object.
class MeshRenderer : public Listed<MeshRenderer>, public Appearance {
 public:
  COMPONENT_FIELDS(Component, model, shapes, material, colors, castsShadow)
};

/// Marks a tree whose mesh renderers mostly stand still, such as a map. They are merged when it
/// is first drawn; any of them may still be switched off, recoloured or moved.
class Scenery : public Listed<Scenery> {};
