// Templates are trees of scene objects described in JSON. docs/templates.md gives the format.
#pragma once

#include "engine/core/type_name.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace Templates {

void AddComponentType(std::string name, const ComponentType& type);

/// Lets templates use these components, each under the name of its class.
template <class... T>
void AddComponentTypes() {
  (AddComponentType(TypeName(typeid(T)), TypeOf<T>()), ...);
}

/// The loader of ".json" files.
std::unique_ptr<SceneObject> Load(const ResourceFile& file);

}  // namespace Templates
