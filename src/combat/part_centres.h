#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include <vector>

/// The middles of the parts of a body that can be hit, as they lie now: those of its ragdoll.
std::vector<Vec3> PartCentres(const SceneObject& body);

/// The same, of a body whose colliders are `colliders`, all those in its tree, shown or not, in
/// their order there.
std::vector<Vec3> PartCentres(const std::vector<Ref<Collider>>& colliders);
