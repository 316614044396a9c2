#pragma once

/// How well the bot plays: the reflexes and the judgement of a practised player, or of a new one.
struct Skill {
  float quickestReaction;  // seconds from a target showing to the bot acting on it
  float slowestReaction;   // seconds
  float fastestDrag;       // screen widths a second
  float steeringTime;      // seconds to close most of a gap
  float farMissShare;      ///< Of the shots at a target beyond kFarRange, those aimed to miss.
  bool nearestFirst;       ///< Shoots the nearest enemy rather than the most dangerous.

  static constexpr float kFarRange = 10;  // metres

  static constexpr Skill Practised() { return {0.24f, 0.36f, 1.2f, 0.09f, 0, false}; }
  /// Reacts in about a second, drags at half the speed, misses a third of its far shots.
  static constexpr Skill Novice() { return {0.8f, 1.2f, 0.6f, 0.18f, 1.f / 3, true}; }
};
