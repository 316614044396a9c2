#pragma once

#include "engine/scene/fields.h"

enum class Ease { kLinear, kInQuad, kOutQuad, kInOutSine, kOutExpo, kOutBack };
ENUM_NAMES(Ease, "linear", "inQuad", "outQuad", "inOutSine", "outExpo", "outBack")

/// How far along a motion is at time `t`, which runs from 0 to 1. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);
