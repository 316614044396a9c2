#pragma once

#include "engine/scene/component.h"

#include <vector>

/// The root of a tree of widgets, covering the screen. Later objects of the tree lie over earlier
/// ones. docs/screens.md tells how widgets are written.
class Canvas : public Component {
 public:
  COMPONENT_FIELDS(Component, sortingOrder)

  static constexpr float kWidth = 750;  // units, on every screen

  /// In units. The height follows the screen: 1334 at 9:16.
  static Vec2 Size();
  static float PixelsPerUnit();

  /// Those that are running, from the bottom one to the top one.
  static std::vector<Ref<Canvas>> Stack();

  void OnEnable() override;
  void OnDisable() override;

  int sortingOrder = 0;  ///< A higher one lies on top.
};
