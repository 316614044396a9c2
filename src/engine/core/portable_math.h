// Float functions that give the same bits on every processor. The C library's tan, atan, atan2 and
// acos differ in the last place between x86 and Arm, and anything that feeds the game's state must
// not, or the same seed plays another game elsewhere; its sin, cos, exp and sqrt agree. Each works
// in double with only + - * / and sqrt and rounds once at the end, so it is within one unit in the
// last place of the true value.
#pragma once

#include "engine/core/math.h"

namespace Portable {

/// Radians. Accurate for |x| below about 1e6.
float Tan(float x);

/// Radians, in [-pi/2, pi/2].
float Atan(float x);
/// The angle of (x, y) from the x axis, in radians in [-pi, pi].
float Atan2(float y, float x);
/// Radians, in [0, pi]; not a number outside [-1, 1].
float Acos(float x);

/// `share` of the way from `a` to `b` at an even rate of turning, the short way round.
Quat Slerp(Quat a, Quat b, float share);

}  // namespace Portable
