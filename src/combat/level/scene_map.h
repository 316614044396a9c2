#pragma once

#include "engine/render/light.h"
#include "engine/scene/component.h"

#include <vector>

/// On the root of a map.
class SceneMap : public Component {
 public:
  COMPONENT_FIELDS(Component, lightGo)

  /// For the level flow, when the map has loaded. A map needs nothing done.
  void Init() {}

  void OnUpdate() override;

  Ref<Light> lightGo;  ///< If set, a level switches it off and adds it to the registry's light.
};

/// Shows one of several variants of scenery.
class SceneRandom : public Component {
 public:
  COMPONENT_FIELDS(Component, list)

  void OnStart() override;

  std::vector<Ref<SceneObject>> list;  ///< The variants, of which one is switched on.
};

/// A marker whose own mesh and first child's are not drawn.
class JumpTriggerData : public Component {
 public:
  void OnCreate() override;
};
