#pragma once

#include "engine/render/drawing/batch.h"
#include "engine/render/mesh_renderer.h"

#include <list>

Coloring ColoringOf(const Appearance& appearance);

/// The batches of the running Scenery components, each merged once. A renderer that has moved,
/// changed or is being faded since then drops out of its batch, to be drawn like any other.
class MergedScenery {
 public:
  /// Follows the scene, for a camera that sees `layers`.
  void Update(LayerMask layers);

  /// Whether a batch takes care of this renderer.
  bool Holds(const MeshRenderer& renderer) const;

  /// The lowest height of all of them, or 0 without any.
  float Floor() const;

  void Draw(Pass pass, const Sight& sight, const CloseRange* close = nullptr);
  /// See Batch::DrawThinned.
  void DrawThinned(const Gl::Program& program) const;

 private:
  /// A renderer as it was when it was merged.
  struct Member {
    Ref<MeshRenderer> renderer;
    Mat4 matrix;
    Appearance appearance;
    size_t item;
  };
  /// The batch of one piece of scenery.
  struct Merged {
    Ref<Scenery> root;
    Batch batch;
    float floor = 0;
    std::vector<Member> members;
  };

  void Merge(Scenery& root);

  std::list<Merged> merged_;
  std::vector<bool> held_;  ///< By the index of a renderer's handle.
};
