#pragma once

/// The layers of scene objects. `MaskOf(SpriteLayerEnum::Default, ...)` makes a ray's mask.
enum class SpriteLayerEnum {
  Default = 0,  ///< The level's geometry.
  TransParentFX = 1,
  Ignore_Raycast = 2,  ///< Set for a moment, so that rays pass an object.
  Warter = 4,
  UI = 5,  ///< The shops' previews.
  Sprite = 7,
  JiangShi = 8,  ///< A combatant's main collider.
  Ragdoll = 9,   ///< A combatant's body parts.
  player = 11,
  zidan = 12,  ///< Bullets.
  playerRig = 13,
  Collision = 15,
  boli = 16,  ///< Glass.
  Ball = 17,
  Line = 18,
};

/// The number that SceneObject::layer holds.
constexpr int LayerOf(SpriteLayerEnum layer) { return static_cast<int>(layer); }
