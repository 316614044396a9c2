/*
 * A plain colour value with componentwise arithmetic; nothing clamps the results to the range from
 * 0 to 1.
 */
#pragma once

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend bool operator==(Color, Color) = default;
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};

// Blends alpha like the other channels: `t` of 0.25 from kBlack to kWhite gives 0.25 in r, g and
// b.
constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}
