// The three markers that every combatant has on the HUD. The combatant makes and moves them, and
// MainUi::Clear destroys them.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"

enum class Side;

/// A dot on the radar, which has world x to the right and world z upwards.
class LeiDaModelData : public Component {
 public:
  COMPONENT_FIELDS(Component, leida, leidaImage, quanTexiao, tweenAnimation)

  /// Puts it on the radar, pulsing between the two colours.
  void Init(Color startColor, Color endColor);
  /// Places it for a point of the world.
  void SetPos(Vec3 pos);
  /// Switches it on or off.
  void isShow(bool isShow);
  /// Gives it its full size or none.
  void ShowScale(bool bo);

  Ref<SceneObject> leida;              ///< The dot's root.
  Ref<Image> leidaImage;               ///< The dot.
  Ref<SceneObject> quanTexiao;         ///< The ring that spreads around it.
  Ref<TweenAnimation> tweenAnimation;  ///< The pulse.
};

/// A health bar that floats over a combatant.
class EnemyHpModelData : public Component {
 public:
  COMPONENT_FIELDS(Component, diRenHp, youJunHp)

  void Init(Side type);

  Ref<Image> hp;        ///< Whichever of the two is in use.
  Ref<Image> diRenHp;   ///< The bar of a hostile.
  Ref<Image> youJunHp;  ///< The bar of a friend.
};

/// An arrow that points at a combatant, and fades with its distance.
class TiShiPosModel : public Component {
 public:
  COMPONENT_FIELDS(Component, jianTou)

  void Init() {}
  /// Turns it to a point of the world.
  void SetAngle(Vec3 pos);

  Ref<Image> jianTou;  ///< The arrow.
};
