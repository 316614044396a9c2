#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

#include <vector>

/// The widgets of the HUD.
struct MainUiGameInfo {
  RECORD_FIELDS(rootGo, levelText, shuaxinBtn, yuanZhunxingList, jinZhunxingList, yuanZhunxing,
                jinZhunxing, tuozhuaiGo, zhunxingTweenList, jiZhongTweenList, timeText, baotou,
                kulouModel, headRoot, jingTouScrollbar, hintBtn, jiangShiCountText, yindao1,
                yindao2, enemyHpRoot, enemyHpModel, tiShiPosRoot, tiShiPosModel, leidaZiji,
                leidaDirenModel, leidaDirenRoot, redImage, hpImage, hpText, energyRoot, energyImage,
                energyText, reloadButton, ziDanCountText, reloadRoot, reloadImage, xue_jinZhan,
                xue_yuanCheng, xiaoGuanQia, roguelikeGuanQia, diRenCountText)

  Ref<SceneObject> rootGo;

  // The level.
  Ref<Label> levelText;
  Ref<SceneObject> shuaxinBtn;        ///< Leaves the level.
  Ref<Label> diRenCountText;          ///< Enemies killed, or in a roguelike level the layer.
  Ref<SceneObject> xiaoGuanQia;       ///< What stands beside that counter in a normal level,
  Ref<SceneObject> roguelikeGuanQia;  ///< and in a roguelike one.
  Ref<SceneObject> energyRoot;        ///< The bar that earns perks.
  Ref<Image> energyImage;
  Ref<Label> energyText;

  // Aiming.
  Ref<SceneObject> yuanZhunxing;                       ///< The far crosshair, of the normal view.
  std::vector<Ref<Image>> yuanZhunxingList;            ///< Its images.
  Ref<SceneObject> jinZhunxing;                        ///< The near crosshair: the scope.
  std::vector<Ref<Image>> jinZhunxingList;             ///< Its images.
  std::vector<Ref<TweenAnimation>> zhunxingTweenList;  ///< The crosshair's motions under fire.
  std::vector<Ref<TweenAnimation>> jiZhongTweenList;   ///< The hit marker's, each on an image.
  Ref<Image> kulouModel;                               ///< The skull of a headshot.
  Ref<Image> baotou;                                   ///< The headshot banner.

  // The gun.
  Ref<Image> tuozhuaiGo;  ///< The fire button.
  Ref<Button> reloadButton;
  Ref<Label> ziDanCountText;  ///< Rounds in the magazine.
  Ref<SceneObject> reloadRoot;
  Ref<Image> reloadImage;  ///< The ring that closes during a reload.

  // Health.
  Ref<Image> hpImage;
  Ref<Label> hpText;
  Ref<Image> xue_jinZhan;    ///< The splat of a melee hit.
  Ref<Image> xue_yuanCheng;  ///< The red edge of a ranged hit.

  // The first level's hints.
  Ref<SceneObject> yindao1;  ///< On aiming.
  Ref<SceneObject> yindao2;  ///< On firing.

  // The combatants' markers: where they go, and their templates.
  Ref<SceneObject> enemyHpRoot, enemyHpModel;        ///< Health bars.
  Ref<SceneObject> tiShiPosRoot, tiShiPosModel;      ///< Direction arrows.
  Ref<SceneObject> leidaDirenRoot, leidaDirenModel;  ///< Radar dots.
  Ref<SceneObject> leidaZiji;                        ///< The player's own icon on the radar.

  // Out of sight.
  Ref<Label> timeText;              ///< The level's clock, which nothing sets going.
  Ref<Label> jiangShiCountText;     ///< The dead among the hostiles that the level still lists.
  Ref<SceneObject> headRoot;        ///< For portraits; a level empties it.
  Ref<Scrollbar> jingTouScrollbar;  ///< The lens's zoom, which each level sets back to 0.
  Ref<Button> hintBtn;              ///< Kept hidden.
  Ref<Image> redImage;              ///< A tint over the whole screen, which each level clears.
};
