/*
 * Gathers meshes, already moved by their poses, into one list of vertices, and draws a pass of
 * them from an index list made afresh each time. Add fills the lists, Upload sends the vertices,
 * Draw picks what is in sight, and Clear starts over. The number that Add returns is the item's
 * place in shown_, itemBounds_ and fades_, which therefore have to grow together. Draw leaves the
 * thinned runs out and notes them in thinned_, so DrawThinned has to follow the Draw of the same
 * pass, before another replaces the indices.
 */
#include "engine/render/drawing/batch.h"

#include "engine/render/surface_transform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kFacesInAPatch = 48;

/// A paint as it is mixed between vertices.
struct Mixed {
  Vec4 color;
  float glow;
};

Mixed Resolve(const Palette::Entry& entry, const Coloring& coloring) {
  const Pigment* paint = nullptr;
  for (const Palette* palette : coloring.replacements) {
    // The first palette that knows the name wins, and null ones are passed over.
    if (palette && !paint) paint = palette->Find(entry.name);
  }
  if (!paint) paint = &entry.paint;
  const Color color = paint->color * coloring.tint;
  return {{color.r, color.g, color.b, color.a}, paint->glows ? 1 : coloring.glow};
}

/// Not a number comes out as `least`.
float Within(float value, float least, float most) {
  // The order of the arguments matters: std::max returns its first when the comparison fails, as
  // it does for not a number.
  return std::min(most, std::max(least, value));
}

// Rounds to the nearest, so 0.5 gives 128. The signed form below cuts towards zero, so -0.5 gives
// -63, and -1 gives -127.
uint8_t ToByte(float value) { return static_cast<uint8_t>(Within(value, 0, 1) * 255 + 0.5f); }
int8_t ToSignedByte(float value) { return static_cast<int8_t>(Within(value, -1, 1) * 127); }

}  // namespace

Batch::Batch()
    : geometry_(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                                 {4, GL_BYTE, offsetof(Vertex, normal)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {}

void Batch::Clear() {
  vertices_.clear();
  faces_.clear();
  for (std::vector<Patch>& patches : patches_) patches.clear();
  shown_.clear();
  itemBounds_.clear();
  fades_.clear();
}

size_t Batch::Add(const Mesh& mesh, std::span<const Mat4> pose, const Coloring& coloring) {
  // Taken before the vertices are added, since the mesh counts its corners from 0 and this is
  // where they will start.
  const auto base = static_cast<uint32_t>(vertices_.size());
  // The first matrix speaks for the whole pose, which must not be empty.
  const bool mirrored = SurfaceTransform(pose.front()).Mirrors();
  AddVertices(mesh, pose, coloring);
  // AddFaces widens the last of these bounds and takes the size of shown_ as the item's number, so
  // this goes before it and shown_ grows after it.
  itemBounds_.emplace_back();
  for (const Pass pass : {kSolidPass, kBlendedPass, kShadowPass}) {
    if (pass != kShadowPass || coloring.castsShadow) {
      AddFaces(pass, mesh.triangles[pass], base, mirrored);
    }
  }
  shown_.push_back(true);
  fades_.push_back({coloring.fadeGroup, coloring.shown});
  return shown_.size() - 1;
}

// Hidden items count too.
Bounds Batch::GetBounds() const {
  Bounds all;
  for (const Bounds& item : itemBounds_) all.Add(item);
  return all;
}

void Batch::AddVertices(const Mesh& mesh, std::span<const Mat4> pose, const Coloring& coloring) {
  std::vector<Mixed> paints;
  paints.reserve(mesh.palette.entries.size());
  for (const Palette::Entry& entry : mesh.palette.entries)
    paints.push_back(Resolve(entry, coloring));

  uint8_t bone = 0;
  SurfaceTransform transform(pose.front());
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    // The transform is rebuilt just where the bone changes, so vertices sorted by bone cost the
    // least.
    if (vertex.bone != bone) transform = SurfaceTransform(Mesh::MatrixOf(pose, bone = vertex.bone));
    const Mixed &first = paints[vertex.paints[0]], &second = paints[vertex.paints[1]];
    const Vec4 color = glm::mix(first.color, second.color, vertex.fade);
    // The colour is stored already multiplied by its alpha. Light is stored with an alpha of 0:
    // under blending for such colours it adds to what lies behind and covers none of it.
    const Vec3 rgb = Vec3{color} * (vertex.shade * color.a);
    const float glow = vertex.addsLight ? 1 : glm::mix(first.glow, second.glow, vertex.fade);
    const Vec3 normal = transform.Normal(vertex.normal);
    vertices_.push_back(
        {transform.Point(vertex.position),
         vertex.seat,
         {ToSignedByte(normal.x), ToSignedByte(normal.y), ToSignedByte(normal.z),
          ToSignedByte(glow)},
         {ToByte(rgb.r), ToByte(rgb.g), ToByte(rgb.b), ToByte(vertex.addsLight ? 0 : color.a)}});
  }
}

void Batch::AddFaces(Pass pass, std::span<const Triangle> triangles, uint32_t base, bool mirrored) {
  // A mirroring matrix turns the corners' order round. Swapping two of them turns it back, so the
  // normals below still point to the outer side.
  const int second = mirrored ? 2 : 1, third = 3 - second;
  // 100 triangles make patches of 48, 48 and 4, each with bounds of its own, so that parts of a
  // large mesh can be skipped.
  for (size_t done = 0; done < triangles.size(); done += kFacesInAPatch) {
    const size_t count = std::min(triangles.size() - done, kFacesInAPatch);
    const size_t first = faces_.size();
    faces_.resize(first + count);
    Face* face = &faces_[first];
    Bounds bounds;
    for (const Triangle& triangle : triangles.subspan(done, count)) {
      const Triangle corners{base + triangle[0], base + triangle[second], base + triangle[third]};
      const Vec3 &a = vertices_[corners[0]].position, &b = vertices_[corners[1]].position,
                 &c = vertices_[corners[2]].position;
      // Left at its own length, since the sign of the plane's value is enough to tell on which
      // side a point lies.
      const Vec3 normal = glm::cross(b - a, c - a);
      *face++ = {{normal, -glm::dot(normal, a)}, corners};
      bounds.Add(a);
      bounds.Add(b);
      bounds.Add(c);
    }
    itemBounds_.back().Add(bounds);
    patches_[pass].push_back({bounds, static_cast<uint32_t>(shown_.size()),
                              static_cast<uint32_t>(first), static_cast<uint32_t>(count)});
  }
}

void Batch::Upload(GLenum usage) {
  geometry_.SetVertices(std::as_bytes(std::span{vertices_}), usage);
}

void Batch::Draw(Pass pass, const Sight& sight, const CloseRange* close) {
  seen_.clear();
  thinned_.clear();
  for (const Patch& patch : patches_[pass]) {
    if (!shown_[patch.item] || !sight.Sees(patch.bounds)) continue;
    // Large patches, such as the ground, lie behind the most. What is blended goes far to near.
    const float depth = sight.DepthOf(patch.bounds.Center()) + glm::length(patch.bounds.Size()) / 2;
    // The sort is ascending, so the negative depth puts the farthest first.
    seen_.push_back({0, pass == kBlendedPass ? -depth : depth, &patch});
  }
  // Has to come before the sort and the count of faces, since it removes patches and sets the
  // thinning by which they are ordered.
  if (close) ThinOut(pass, *close);
  if (seen_.empty()) return;
  if (pass != kShadowPass) std::ranges::sort(seen_);

  size_t mostFaces = 0;
  for (const Seen& seen : seen_) mostFaces += seen.patch->count;
  // Room for each face in the seen patches, including those turned away, as the loop below writes
  // before it decides. The list never shrinks.
  if (indices_.size() < 3 * mostFaces) indices_.resize(3 * mostFaces);
  size_t count = 0;
  for (const auto& [thinning, depth, patch] : seen_) {
    // A new run starts where the share changes. What comes before the first run is drawn whole at
    // the end, so the sort has to put the unthinned first.
    if (thinning > 0 && (thinned_.empty() || thinned_.back().share != shares_[patch->item])) {
      thinned_.push_back({count, 0, shares_[patch->item]});
    }
    for (const Face& face : std::span{faces_}.subspan(patch->first, patch->count)) {
      // Written either way, since a branch on so even a chance would be slower.
      std::ranges::copy(face.corners, &indices_[count]);
      // For a face turned away the count stays, and the next face overwrites it.
      count += sight.Faces(face.plane) ? 3 : 0;
    }
  }
  for (size_t i = 0; i < thinned_.size(); ++i) {
    // A run ends where the next begins, and the last at the end of the indices: starts of 300 and
    // 450 with 600 in all give 150 each.
    thinned_[i].count =
        (i + 1 < thinned_.size() ? thinned_[i + 1].first : count) - thinned_[i].first;
  }
  geometry_.SetIndices(std::span{indices_}.first(count));
  geometry_.Draw(0, thinned_.empty() ? count : thinned_.front().first);
}

void Batch::ThinOut(Pass pass, const CloseRange& close) {
  constexpr float kSteps = CloseRange::kThinningSteps;
  // Items with no patch in sight in this pass keep 1 and so do not thin their group.
  shares_.assign(shown_.size(), 1);
  for (const Seen& seen : seen_) {
    const uint32_t item = seen.patch->item;
    shares_[item] = close.ShareOf(itemBounds_[item]);
  }
  // A group is thinned as much as its nearest item, and each item as far as it asks.
  groupShares_.clear();
  // The reference holds until another group is added, which may move the list.
  const auto groupShare = [this](uint32_t group) -> float& {
    const auto found = std::ranges::find(groupShares_, group, &Fade::group);
    return found != groupShares_.end() ? found->shown : groupShares_.emplace_back(group, 1).shown;
  };
  for (size_t item = 0; item < fades_.size(); ++item) {
    // Group 0 means none.
    if (const uint32_t group = fades_[item].group) {
      groupShare(group) = std::min(groupShare(group), shares_[item]);
    }
  }
  // A second round, since a group's share is settled only once all its items have been seen.
  for (size_t item = 0; item < fades_.size(); ++item) {
    const auto [group, shown] = fades_[item];
    // Rounded down to a whole step: if there were 8 steps, 0.6 would become 0.5, while 1 stays 1.
    const float asked = std::floor(shown * kSteps) / kSteps;
    shares_[item] = std::min(group ? groupShare(group) : shares_[item], asked);
  }
  // A blended item cannot be thinned, since what it covers shows through it already.
  std::erase_if(seen_, [&](const Seen& seen) {
    const float share = shares_[seen.patch->item];
    // So a blended item goes altogether as soon as its share falls below 1.
    return share == 0 || (share < 1 && pass == kBlendedPass);
  });
  for (Seen& seen : seen_) {
    // 0 means whole, and more means fewer pixels left: with 8 steps, a share of 0.75 would give 2.
    seen.thinning =
        static_cast<int>(std::lround((1 - shares_[seen.patch->item]) * CloseRange::kThinningSteps));
  }
}

void Batch::DrawThinned(const Gl::Program& program) const {
  for (const auto& [first, count, share] : thinned_) {
    // A run has one share throughout, so setting it once per draw is enough.
    program.Set("shown", share);
    geometry_.Draw(first, count);
  }
}
