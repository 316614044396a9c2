#pragma once

#include "screens/panels/panel.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <string>
#include <vector>

/// The card of a perk.
class RoguelikeXuanZeInfoPanel : public Component {
 public:
  COMPONENT_FIELDS(Component, btn, iconImage, nameText, desText, xingGoList)

  /// Shows the perk with the value that one more pick would give it; for an empty id, nothing.
  void Init(const std::string& perkId);
  /// Shows a star for each pick so far, and returns their number.
  int ResetXing();

  Ref<Button> btn;
  Ref<Image> iconImage;
  Ref<Label> nameText;
  Ref<Label> desText;                        ///< The description.
  std::vector<Ref<SceneObject>> xingGoList;  ///< The stars.
  std::string id;                            ///< The perk's; empty for none.
};

/// The choice of a perk. Game time stands still for as long as it shows.
class RoguelikeXuanZePanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, info1, info2, info3, touMingDangBan)

  void ShowRoguelkieXuanZe(const std::string& id1, const std::string& id2, const std::string& id3);
  /// Picks a card, and closes in a moment.
  void OnRoguelikeXuanZeClickBtn(Ref<RoguelikeXuanZeInfoPanel> card);
  void Close();

  void OnDisable() override;

  Ref<RoguelikeXuanZeInfoPanel> info1, info2, info3;  ///< The cards.
  Ref<SceneObject> touMingDangBan;  ///< Lies unseen over the cards once one has been picked.
  std::string tipsStr;              ///< The description of the picked card.

 private:
  void SetUp() override;
};
