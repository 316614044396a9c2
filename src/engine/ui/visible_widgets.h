#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

#include <string>
#include <vector>

/// What a player would find on the screen, for tools and tests. It needs no drawing.
struct VisibleWidget {
  std::string name;         ///< Of its object. A debug button goes by its label.
  Vec2 middle;              ///< Of the part that shows, in pixels from the bottom left.
  std::string text;         ///< What its label reads, if it has one that is not transparent.
  Ref<SceneObject> object;  ///< None for a debug button.
};

/// Every active object on a canvas that is not scrolled or moved out of sight, bottom one first.
/// One that is covered by another counts.
std::vector<VisibleWidget> VisibleWidgets();
