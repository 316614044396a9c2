#pragma once

#include "screens/panels/panel.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

#include <vector>

struct AchievementJsonData;

/// One reward of an achievement.
class ChengJiuInfoItem : public Component {
 public:
  COMPONENT_FIELDS(Component, iconImage, count)

  Ref<Image> iconImage;
  Ref<Label> count;
};

/// The row of an achievement that has not been claimed.
class ChengJiuInfo : public Component {
 public:
  COMPONENT_FIELDS(Component, desText, slider, sliderText, item, button, inProgressText, itemType1,
                   itemType2)

  /// `index` is the record's place in its table.
  void Init(int index, const AchievementJsonData& record, int kills, int headshots, int level);
  /// Claims it. Only coins are paid.
  void OnClickBtn(Ref<SceneObject> go);

  Ref<Label> desText;  ///< The description.
  Ref<Slider> slider;
  Ref<Label> sliderText;
  std::vector<Ref<ChengJiuInfoItem>> item;  ///< The rewards' widgets.
  Ref<Button> button;
  Ref<Label> inProgressText;
  Ref<Sprite> itemType1, itemType2;  ///< The icons of coins and of gold bricks.

  int id = 0;                ///< The record's place in its table.
  bool isCanLingQu = false;  ///< It can be claimed.
  int addJinBi = 0;          ///< The coins that a claim pays.

 private:
  void ShowProgress(int count, float target);
  void ShowRewards(const AchievementJsonData& record);
};

/// The achievements overlay.
class ChengJiuPanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, closeBtn, ScrollRectContentRoot, ScrollRectModel)

  /// Lists the unclaimed achievements, claimable ones first. Returns whether there is such a one.
  bool ShowChengJiu();
  void OnChengJiuClickBtn(Ref<SceneObject> go);

  Ref<Button> closeBtn;
  Ref<SceneObject> ScrollRectContentRoot;  ///< The list.
  Ref<SceneObject> ScrollRectModel;        ///< The hidden row that the others are copies of.

 private:
  void SetUp() override;
};
