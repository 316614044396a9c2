#pragma once

#include "screens/panels/panel.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The entry to the roguelike mode.
class RoguelikePanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, playBtn, levelText, jinDuText, levelBgImage)

  void ShowRoguelike();
  void OnKaishiClickBtn(Ref<SceneObject> go);
  /// Starts the next roguelike level.
  void PlayBtnFun();

  Ref<Button> playBtn;
  Ref<Label> levelText;
  Ref<Label> jinDuText;     ///< The layer reached, and how many there are.
  Ref<Image> levelBgImage;  ///< The level's picture.

 private:
  void SetUp() override;
};
