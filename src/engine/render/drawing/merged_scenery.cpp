/*
 * Merges the meshes below each running Scenery into a batch that is uploaded once, and then hides
 * items of it instead of building it again. Update has to come first: it merges new roots,
 * compares the members with their state at the merge, and sets the flags by which Holds tells
 * AddMovers what to leave alone. The draws then go over the same batches.
 */
#include "engine/render/drawing/merged_scenery.h"

#include "engine/render/fade_group.h"

#include <algorithm>

namespace {

bool LooksTheSame(const Appearance& a, const Appearance& b) {
  return a.GetMesh() == b.GetMesh() && a.material == b.material &&
         a.colors.entries == b.colors.entries && a.castsShadow == b.castsShadow;
}

/// A renderer that a FadeGroup thins is drawn on its own.
bool IsFaded(const MeshRenderer& renderer) {
  const Ref<FadeGroup> group = renderer.Object()->GetInParents<FadeGroup>();
  return group && group->shown < 1;
}

}  // namespace

Coloring ColoringOf(const Appearance& appearance) {
  return {.replacements = {&appearance.colors,
                           appearance.material ? &appearance.material->colors : nullptr},
          .castsShadow = appearance.castsShadow};
}

void MergedScenery::Update(LayerMask layers) {
  // A root that stops loses its batch. If it runs again, the loop below merges it afresh, in its
  // state at that time.
  merged_.remove_if([](const Merged& merged) { return !merged.root || !merged.root->IsRunning(); });
  for (Scenery* root : Scenery::Running()) {
    if (std::ranges::find(merged_, Ref{root}, &Merged::root) == merged_.end()) Merge(*root);
  }

  // Worked out anew in each call, so a renderer that returns to its merged state is held again.
  held_.assign(held_.size(), false);
  for (Merged& merged : merged_) {
    for (const Member& member : merged.members) {
      const MeshRenderer* renderer = member.renderer.Get();
      const bool held = renderer && renderer->IsRunning() &&
                        renderer->Object()->WorldMatrix() == member.matrix &&
                        LooksTheSame(*renderer, member.appearance) && !IsFaded(*renderer);
      // A held renderer on a layer that is not seen is hidden here but still flagged below, as the
      // batch remains in charge of it.
      merged.batch.SetShown(member.item, held && (layers & MaskOf(renderer->Object()->layer)));
      if (held) held_[renderer->GetHandle().index] = true;
    }
  }
}

bool MergedScenery::Holds(const MeshRenderer& renderer) const {
  const size_t index = renderer.GetHandle().index;
  return index < held_.size() && held_[index];
}

float MergedScenery::Floor() const {
  if (merged_.empty()) return 0;
  return std::ranges::min_element(merged_, {}, &Merged::floor)->floor;
}

void MergedScenery::Draw(Pass pass, const Sight& sight, const CloseRange* close) {
  for (Merged& merged : merged_) merged.batch.Draw(pass, sight, close);
}

void MergedScenery::DrawThinned(const Gl::Program& program) const {
  for (const Merged& merged : merged_) merged.batch.DrawThinned(program);
}

void MergedScenery::Merge(Scenery& root) {
  Merged& merged = merged_.emplace_back();
  merged.root = &root;
  for (const Ref<MeshRenderer> renderer :
       root.Object()->GetAllInTree<MeshRenderer>(Search::kIncludeInactive)) {
    const Mesh* mesh = renderer->GetMesh();
    // Leaves what belongs to a Scenery further down to that one's own batch, or it would be drawn
    // twice.
    if (!mesh || renderer->Object()->GetInParents<Scenery>() != merged.root) continue;
    const Mat4& matrix = renderer->Object()->WorldMatrix();
    merged.members.push_back({renderer, matrix, *renderer,
                              merged.batch.Add(*mesh, {&matrix, 1}, ColoringOf(*renderer))});
    held_.resize(std::max<size_t>(held_.size(), renderer.GetHandle().index + 1));
  }
  merged.batch.Upload(GL_STATIC_DRAW);
  const Bounds bounds = merged.batch.GetBounds();
  if (!bounds.IsEmpty()) merged.floor = bounds.min.y;
}
