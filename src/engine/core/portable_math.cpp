#include "engine/core/portable_math.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Pi / 2 in three parts. The first two have 33 bits, so a whole number of them below 2^20 is
// exact, and what is taken away leaves the remainder accurate to double precision.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624879595063154e-21;

// Enough terms of each series that the first left out is below 1e-17 of the sum.
constexpr int kSinTerms = 9;    // sin up to r^19 and cos up to r^18, for |r| <= pi / 4
constexpr int kAtanTerms = 13;  // up to r^25 for |r| <= tan(pi / 16)

/// sin(r) or cos(r) for |r| <= pi / 4, from their series.
double SinSeries(double r) {
  const double square = r * r;
  double sum = 0;
  for (int n = kSinTerms - 1; n >= 0; --n) {
    sum = 1 - sum * square / ((2 * n + 2) * (2 * n + 3));
  }
  return r * sum;
}
double CosSeries(double r) {
  const double square = r * r;
  double sum = 0;
  for (int n = kSinTerms - 1; n >= 0; --n) sum = 1 - sum * square / ((2 * n + 1) * (2 * n + 2));
  return sum;
}

/// x less a whole number of quarter turns, and that number modulo 4.
std::pair<double, int> QuarterTurns(double x) {
  const double turns = std::nearbyint(x / (kPi / 2));
  const double rest = ((x - turns * kHalfPi1) - turns * kHalfPi2) - turns * kHalfPi3;
  // A whole number of turns as large as 2^62 is exact as an integer, whose last two bits are it
  // modulo 4, negative or not.
  constexpr double kExactTurns = 0x1p62;
  const int quarter = std::abs(turns) < kExactTurns
                          ? static_cast<int>(static_cast<int64_t>(turns) & 3)
                          : static_cast<int>(std::fmod(turns, 4) + 4) % 4;
  return {rest, quarter};
}

/// sin(x + extra quarter turns).
double SineAfterQuarters(double x, int extra) {
  const auto [r, quarter] = QuarterTurns(x);
  const int turned = (quarter + extra) % 4;
  const double value = turned % 2 == 0 ? SinSeries(r) : CosSeries(r);
  return turned < 2 ? value : -value;
}
double Sine(double x) { return SineAfterQuarters(x, 0); }
double Cosine(double x) { return SineAfterQuarters(x, 1); }

double ArcTangent(double x) {
  const double size = std::abs(x);
  // Past 1, atan(x) = pi / 2 - atan(1 / x); then halving the angle twice brings it near 0.
  double r = size > 1 ? 1 / size : size;
  for (int halving = 0; halving < 2; ++halving) r = r / (1 + std::sqrt(1 + r * r));
  const double square = r * r;
  double sum = 0;
  for (int n = kAtanTerms - 1; n >= 0; --n) sum = 1.0 / (2 * n + 1) - square * sum;
  const double angle = 4 * r * sum;
  return std::copysign(size > 1 ? kPi / 2 - angle : angle, x);
}

double ArcTangent2(double y, double x) {
  if (x == 0 && y == 0) return std::signbit(x) ? std::copysign(kPi, y) : y;
  if (std::abs(y) > std::abs(x)) return std::copysign(kPi / 2, y) - ArcTangent(x / y);
  const double angle = ArcTangent(y / x);
  return x < 0 ? angle + std::copysign(kPi, y) : angle;
}

double ArcCosine(double x) { return ArcTangent2(std::sqrt((1 - x) * (1 + x)), x); }

}  // namespace

namespace Portable {

float Tan(float x) { return static_cast<float>(Sine(x) / Cosine(x)); }
float Atan(float x) { return static_cast<float>(ArcTangent(x)); }
float Atan2(float y, float x) { return static_cast<float>(ArcTangent2(y, x)); }
float Acos(float x) { return static_cast<float>(ArcCosine(x)); }

Quat Slerp(Quat a, Quat b, float share) {
  float cosine = glm::dot(a, b);
  if (cosine < 0) {
    b = -b;
    cosine = -cosine;
  }
  // Nearly the same rotation: the sine below would be too small to divide by.
  constexpr float kNearlyOne = 1 - 1e-6f;
  if (cosine > kNearlyOne) return glm::normalize(a * (1 - share) + b * share);
  const double angle = ArcCosine(cosine);
  const double sine = std::sqrt((1 - cosine) * (1.0 + cosine));  // sin(angle), without a series
  return a * static_cast<float>(Sine((1 - share) * angle) / sine) +
         b * static_cast<float>(Sine(share * angle) / sine);
}

}  // namespace Portable
