#pragma once

#include "engine/render/drawing/batch.h"
#include "engine/render/environment.h"

/// Adds the sky's gradient and the environment's sky model, around the camera and just within its
/// far plane.
void AddSky(const Environment& environment, const Viewpoint& view, Batch& batch);
