#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

/// Shows a loaded effect in the level, which owns it from then on. One that arrives when there is
/// no level is destroyed. Returns whether it was placed.
bool PlaceEffect(Ref<SceneObject> effect, Vec3 position, float scale = 1);

/// The same at the place of `source`. If that is gone so is its level, and the effect is destroyed.
void PlaceEffectAt(Ref<SceneObject> effect, Ref<SceneObject> source);
