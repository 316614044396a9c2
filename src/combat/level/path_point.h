#pragma once

#include "engine/scene/component.h"

#include <optional>

/// The height of the first thing on `layers` below a point, looking from a metre above it.
std::optional<float> GroundHeight(Vec3 position, LayerMask layers);

/// How a zombie gets from a path point to the next.
enum class PathPointType { Move, JumpGround, JumpingWindow };
ENUM_NAMES(PathPointType, "Move", "JumpGround", "JumpingWindow")

/// A point of a combatant's route: a child of its marker's "pathPointRoot".
class PathPoint : public Component {
 public:
  COMPONENT_FIELDS(Component, pathPointType, isFeiXing)

  /// Puts it on the ground below, unless it is in the air.
  void Init(int index);
  /// Does nothing: points carry no label in play.
  void SetText(int) {}

  Vec3 Position() const { return Object()->Position(); }

  int id = 0;  ///< Its place among its siblings.
  PathPointType pathPointType = PathPointType::Move;
  bool isFeiXing = false;  ///< It is in the air.
};
