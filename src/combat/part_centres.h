#pragma once

#include "engine/scene/scene_object.h"

#include <vector>

/// The middles of the parts of a body that can be hit, as they lie now: those of its ragdoll.
std::vector<Vec3> PartCentres(const SceneObject& body);
