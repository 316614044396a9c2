#pragma once

#include "screens/panels/panel.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// A tile of the level ladder.
class KaiShiLevelRoot : public Component {
 public:
  COMPONENT_FIELDS(Component, diBg_lv, diBg_hui, text, tishiBgBian, icon, juJiQiangSp, shouQiangSp,
                   jiQiangSp, bossSp)

  /// `isAhead` is false for the level that is to be played next.
  void SetLevel(int levelId, bool isAhead);

  Ref<Image> diBg_lv;      ///< The background of the next level.
  Ref<Image> diBg_hui;     ///< The background of a level that is still ahead.
  Ref<Label> text;         ///< The level's number.
  Ref<Image> tishiBgBian;  ///< The border.
  Ref<Image> icon;
  /// The icons of sniper, pistol, automatic rifle and boss levels.
  Ref<Sprite> juJiQiangSp, shouQiangSp, jiQiangSp, bossSp;
};

/// The home screen.
class KaiShiPanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, playBtn, SettingBtn, ShengJiBtn, chengJiuBtn, ScrollViewContent,
                   ShengJiHongDian, chengJiuHongDian)

  /// Fills the ladder, from the next level at the bottom upwards.
  void ShowKaiShi();
  void OnKaishiClickBtn(Ref<SceneObject> go);
  /// Starts the next level.
  void PlayBtnFun();

  Ref<Button> playBtn;
  Ref<Button> SettingBtn;
  Ref<Button> ShengJiBtn;              ///< Opens the upgrades.
  Ref<Button> chengJiuBtn;             ///< Opens the achievements.
  Ref<SceneObject> ScrollViewContent;  ///< Its children are the ladder's tiles, from the top.
  Ref<SceneObject> ShengJiHongDian;    ///< The red dot on the upgrades' button.
  Ref<SceneObject> chengJiuHongDian;   ///< The red dot on the achievements' button.

 private:
  void SetUp() override;
};
