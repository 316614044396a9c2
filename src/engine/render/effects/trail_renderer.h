#pragma once

#include "engine/render/listed.h"
#include "engine/render/model/mesh.h"

/// A glowing ribbon along the way that its object has come, tapering to nothing.
class TrailRenderer : public Listed<TrailRenderer> {
 public:
  COMPONENT_FIELDS(Component, seconds, width, color, tailColor)

  float seconds = 0.1f;  ///< Of game time that it reaches back.
  float width = 0.05f;   ///< Metres, at its head.
  Color color = kWhite;
  Color tailColor = kWhite.WithAlpha(0);

  /// Forgets the way so far: it starts again where the object is now.
  void Clear();

  void OnEnable() override;
  void OnLateUpdate() override;

  /// In world space, with its face to `eye`.
  Mesh Ribbon(Vec3 eye) const;

 private:
  /// Where the trail was, and when in game time.
  struct Point {
    Vec3 position;
    double time;
  };
  std::vector<Point> points_;  ///< Oldest first.
};
