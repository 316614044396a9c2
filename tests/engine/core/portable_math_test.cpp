/*
 * Compares the Portable functions with exact expected floats at chosen points and with the
 * standard library over dense sweeps. Differences are counted in representable floats, not as a
 * fixed tolerance, so the demand is equally strict for tiny and for large results. Slerp is
 * compared as a rotation, through the dot product of quaternions.
 */
#include "engine/core/portable_math.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

/// How many floats lie between two, counting across 0.
int64_t UlpsApart(float a, float b) {
  // The bits of positive floats rise with their value, but those of negative ones run the other
  // way. Subtracting from INT32_MIN turns them round, so -0 maps to 0 and the smallest negative
  // float to -1. The 64-bit type keeps the differences from overflowing.
  const auto ordered = [](float f) {
    const auto bits = static_cast<int64_t>(std::bit_cast<int32_t>(f));
    return bits < 0 ? INT32_MIN - bits : bits;
  };
  return std::abs(ordered(a) - ordered(b));
}

TEST(PortableMath, KnownValuesAreRoundedToTheNearestFloat) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const std::tuple<const char*, float, float> cases[] = {
      {"tan(1)", Portable::Tan(1), 1.55740774f},
      {"tan(-3)", Portable::Tan(-3), 0.142546549f},
      {"tan(100)", Portable::Tan(100), -0.587213933f},
      {"atan(1)", Portable::Atan(1), kPi / 4},
      {"atan(-1e30)", Portable::Atan(-1e30f), -kPi / 2},
      {"atan(0.1)", Portable::Atan(0.1f), 0.0996686518f},
      {"atan2(1, -1)", Portable::Atan2(1, -1), 2.3561945f},
      {"atan2(-2, -0.5)", Portable::Atan2(-2, -0.5f), -1.81577504f},
      {"atan2(3, 0)", Portable::Atan2(3, 0), kPi / 2},
      {"atan2(-0, -1)", Portable::Atan2(-0.f, -1), -kPi},
      {"acos(-1)", Portable::Acos(-1), kPi},
      {"acos(0.5)", Portable::Acos(0.5f), 1.04719758f},
      {"acos(1)", Portable::Acos(1), 0},
  };
  // Compares for equality, with no tolerance. The case of -0 over -1 also requires the sign of a
  // zero to choose -pi over pi.
  for (const auto& [name, value, expected] : cases) EXPECT_EQ(value, expected) << name;
  EXPECT_TRUE(std::isnan(Portable::Acos(1.5f)));
}

TEST(PortableMath, SweepsAgreeWithTheLibraryToWithinAUnitInTheLastPlace) {
  constexpr int kSteps = 200000;
  const auto sweep = [](float from, float to, const std::function<float(float)>& ours,
                        const std::function<float(float)>& library) {
    int64_t worst = 0;
    for (int i = 0; i <= kSteps; ++i) {
      // Computed from the index and not by adding steps, so rounding errors do not pile up. Whole
      // numbers up to 200000 are exact as floats.
      const float x = from + (to - from) * static_cast<float>(i) / kSteps;
      worst = std::max(worst, UlpsApart(ours(x), library(x)));
    }
    return worst;
  };
  // The library functions are overloaded, so a lambda is needed to pick the float version.
  const auto tan = [](float x) { return std::tan(x); };
  const auto atan = [](float x) { return std::atan(x); };
  const auto acos = [](float x) { return std::acos(x); };
  EXPECT_LE(sweep(-20, 20, Portable::Tan, tan), 1);
  EXPECT_LE(sweep(-1e4f, 1e4f, Portable::Tan, tan), 1);
  EXPECT_LE(sweep(-50, 50, Portable::Atan, atan), 1);
  EXPECT_LE(sweep(-1, 1, Portable::Acos, acos), 1);
  // Covers both half-planes and the axis between them. Step 100000 of the sweep lands on y = 0, so
  // atan2(0, 0) is compared as well.
  for (const float x : {-2.f, -0.3f, 0.f, 1e-3f, 5.f}) {
    EXPECT_LE(sweep(
                  -10, 10, [x](float y) { return Portable::Atan2(y, x); },
                  [x](float y) { return std::atan2(y, x); }),
              1)
        << "x = " << x;
  }
}

TEST(PortableMath, SlerpTurnsEvenlyTheShortWayRound) {
  const Quat from = AroundAxis(kUp, 10);
  const Quat to = AroundAxis({0, 0.6f, 0.8f}, 80);
  for (const float share : {0.f, 0.25f, 0.5f, 0.9f, 1.f}) {
    const Quat ours = Portable::Slerp(from, to, share);
    // The dot product of two unit quaternions is 1 when they agree in rotation and in sign.
    EXPECT_NEAR(glm::dot(ours, glm::slerp(from, to, share)), 1, 1e-6f) << share;
  }
  // The other sign of the same rotation still turns a quarter of the way.
  const Quat quarter = Portable::Slerp(kNoRotation, -AroundAxis(kUp, 120), 0.25f);
  // The dot product of the two ends is -cos(60 degrees) = -0.5, so one sign must be flipped first.
  // Then a quarter of 120 is 30 degrees. Unflipped, the path would be the 240 degrees the other
  // way.
  EXPECT_NEAR(glm::dot(quarter, AroundAxis(kUp, 30)), 1, 1e-6f);
  // Between equal ends the angle and its sine are 0, so a plain division by the sine would not
  // give a rotation.
  EXPECT_EQ(Portable::Slerp(from, from, 0.5f), from);
}

}  // namespace
