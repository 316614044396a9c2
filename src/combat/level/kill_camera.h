#pragma once

#include "engine/render/drawn_solids.h"

#include <vector>

/// What of a body shows to a camera at a distance from a metre above it, where the kill camera
/// looks at it from.
class BodyInView {
 public:
  /// With what `camera` draws, through the normal field of view.
  BodyInView(const Camera& camera, Ref<SceneObject> body, float distance);

  /// The views of it from that distance: from round about it and somewhat higher, looking at it,
  /// the nearest to `towardsEye` first.
  std::vector<Viewpoint> ViewsRound(Vec3 towardsEye) const;

  /// How many of the centres of its parts this view sees, as far as the body itself does not
  /// cover them, and of how many; a body that has gone shows where it was.
  int PartsSeen(const Viewpoint& view) const;
  int PartCount() const { return static_cast<int>(parts_.size()); }
  /// The share of those centres that this view sees, of those that any of the views round it
  /// sees. If none sees any, all count.
  float ShareSeen(const Viewpoint& view) const;
  /// The objects that hide a part of it from this view.
  std::vector<Ref<SceneObject>> Blockers(const Viewpoint& view) const;

 private:
  bool Sees(const Viewpoint& view, Vec3 part) const;

  Vec3 target_;
  float distance_;
  Viewpoint normal_;
  std::vector<Vec3> parts_;
  DrawnSolids solids_;
};

/// Where the kill camera is to be, and which way it looks then.
struct KillCameraEnd {
  Vec3 position{0};
  Vec3 eulerAngles{0};                     ///< Of the rig, in degrees.
  std::vector<Ref<SceneObject>> blockers;  ///< What still hides a part of the body from there.
};

/// Where the kill camera sees `body` best from `distance`: in the direction `towardsEye` where all
/// of it shows from there, and otherwise in the nearest direction round it, or a little higher,
/// from which the most of it shows. That is for `camera` at the rig, with the normal field of view.
KillCameraEnd FindKillCameraEnd(const Camera& camera, Ref<SceneObject> body, Vec3 towardsEye,
                                float distance);
