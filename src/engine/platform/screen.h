#pragma once

#include "engine/core/math.h"

/// The portrait picture that the game is drawn into, and what the game asks of the device.
namespace Screen {

inline constexpr int kDefaultWidth = 540;   // pixels
inline constexpr int kDefaultHeight = 960;  // pixels

/// In pixels. Bars beside the picture in a wide window are no part of it.
int Width();
int Height();
Vec2 Size();

/// For the host, between frames.
void SetSize(int width, int height);

/// The ways in which the picture may turn with a hand-held device.
struct Orientations {
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;

  friend bool operator==(Orientations, Orientations) = default;
};

/// What the game asks of the device.
struct Settings {
  bool keepAwake = false;
  int frameRate = 30;  ///< Frames a second to aim at.
  bool runInBackground = false;
  int qualityLevel = 0;  ///< From 0, the plainest.
  Orientations orientations;

  friend bool operator==(const Settings&, const Settings&) = default;
};

/// The host follows these from its next frame on.
const Settings& CurrentSettings();
void Apply(const Settings& settings);

}  // namespace Screen
