#pragma once

#include "engine/scene/component.h"

/// How a zombie gets from a path point to the next.
enum class PathPointType { Move, JumpGround, JumpingWindow };
ENUM_NAMES(PathPointType, "Move", "JumpGround", "JumpingWindow")

/// A point of a combatant's route: a child of its marker's "pathPointRoot".
class PathPoint : public Component {
 public:
  COMPONENT_FIELDS(Component, pathPointType, isFeiXing)

  /// Puts it on the ground below, unless it is in the air.
  void Init(int index);

  Vec3 Position() const { return Object()->Position(); }

  int id = 0;  ///< Its place among its siblings.
  PathPointType pathPointType = PathPointType::Move;
  bool isFeiXing = false;  ///< It is in the air.
};
