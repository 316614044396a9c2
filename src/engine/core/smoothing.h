#pragma once

#include <cmath>

/// The share of the way to its target that a trailing value covers in `seconds`, the same at any
/// frame rate. `rate` is per second: after 1 / rate seconds about two thirds are covered.
inline float EaseShare(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }
