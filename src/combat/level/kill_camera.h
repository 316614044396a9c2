#pragma once

#include "engine/render/drawn_solids.h"

#include <vector>

/// What of a body shows to a camera, looking from round about it.
class BodyInView {
 public:
  /// For eyes within `reach` of a part of `body`, with what `camera` draws.
  BodyInView(const Camera& camera, Ref<SceneObject> body, float reach);

  /// The share of the centres of the body's parts that a camera with this view sees, as far as
  /// the body itself does not cover them. Parts sunk into something drawn do not count, unless
  /// all are, and a body that has gone shows where it was.
  float ShareSeen(const Viewpoint& view) const;
  /// The objects that hide a part of it from such a camera.
  std::vector<Ref<SceneObject>> Blockers(const Viewpoint& view) const;

 private:
  std::vector<Vec3> parts_;
  DrawnSolids solids_;
};

/// Where the kill camera is to be, and which way it looks then.
struct KillCameraEnd {
  Vec3 position{0};
  Vec3 eulerAngles{0};                     ///< Of the rig, in degrees.
  std::vector<Ref<SceneObject>> blockers;  ///< What still hides a part of the body from there.
};

/// Where the kill camera sees `body` best, `distance` from a metre above it: the point in the
/// direction `towardsEye` where all of it shows from there, and otherwise the point in the nearest
/// direction round it, or a little higher, from which the most of it shows. That is for `camera`
/// at the rig, with the normal field of view.
KillCameraEnd FindKillCameraEnd(const Camera& camera, Ref<SceneObject> body, Vec3 towardsEye,
                                float distance);
