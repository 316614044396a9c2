#pragma once

#include "screens/panels/panel.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

/// Tells the player of trouble with the save, which would otherwise go unseen: a damaged save that
/// was kept aside, and saving that has stopped working. Each is told once, and never over a fight.
class SaveNoticePanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, title, message, closeBtn)

  /// Opens the box on what has not been told yet, unless a fight is on or the box is open.
  void ShowNews();

  Ref<Label> title, message;
  Ref<Button> closeBtn;

 private:
  void SetUp() override;
  void OnCloseBtn(Ref<SceneObject> go);
  void Show(const char* heading, const char* text);

  bool isDamageTold_ = false;
  bool isFailureTold_ = false;
};
