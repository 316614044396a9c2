#pragma once

#include "combat/combat_types.h"
#include "engine/scene/scene_object.h"

#include <string>
#include <utility>

/// The kinds of bullet that are not named after the player's gun.
namespace BulletKind {
inline constexpr char kEnemyGun[] = "1";
inline constexpr char kSpit[] = "1200";
}  // namespace BulletKind

/// A request for one bullet, which a shooter hands to SceneController::CrateZidan.
struct ZiDanInfo {
  ZiDanInfo() = default;
  ZiDanInfo(Side _type, int _attack, std::string _zidanType, std::string _zidanPath)
      : type(_type),
        attack(_attack),
        zidanType(std::move(_zidanType)),
        zidanPath(std::move(_zidanPath)) {}

  Side type = Side::kPlayer;  ///< The shooter's.
  int attack = 0;             ///< Its damage before the factors of a hit.
  std::string zidanType;      ///< The kind of bullet, which decides its speed.
  std::string zidanPath;      ///< Its template, and its key in the pool.
  Vec3 startPos{0};
  Vec3 targetPos{0};
  Ref<SceneObject> miaoZhunGo;  ///< The ragdoll part under the player's crosshair, if any.
};
