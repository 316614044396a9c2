#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

#include <string>

/// Shows the copy of an effect in the level, which owns it from then on. Without a level it is
/// destroyed.
void PlaceEffect(Ref<SceneObject> effect, Vec3 position, float scale = 1);

/// Loads an effect and shows it where `source` is when it arrives, unless that is gone by then.
void LoadEffectAt(const std::string& path, Ref<SceneObject> source);
