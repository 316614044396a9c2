#pragma once

#include "engine/scene/fields.h"

/// Whom a fighter or a bullet is for. No bullet hurts its own side, and the player's spare friends.
enum class Side {
  kPlayer,
  kHostile,
  kFriendly,  ///< Police and civilians.
};

/// How the player's character was hurt, which the HUD shows.
enum class HitKind {
  kNone,
  kMelee,    ///< By a zombie.
  kRanged,   ///< By a bullet or a creature.
  kInCover,  ///< Either, softened by cover.
};

/// How a body with a gun takes cover, and to which side it steps out. Each has its set of clips.
enum class CoverPose { kWallLeft, kWallRight, kCrouchCentre, kCrouchLeft, kCrouchRight, kStanding };
ENUM_NAMES(CoverPose, "wallLeft", "wallRight", "crouchCentre", "crouchLeft", "crouchRight",
           "standing")

/// The guns of combatants, as their templates and markers number them.
namespace EnemyGun {
inline constexpr int kPistol = 0;
inline constexpr int kMachineGun = 1;
inline constexpr int kSniperRifle = 2;
}  // namespace EnemyGun

/// The cross-fade between two clips where there is no reason for another.
inline constexpr float kClipFade = 0.1f;  // seconds
