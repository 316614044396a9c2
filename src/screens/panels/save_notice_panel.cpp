/*
 * Tells of save trouble in a box, at most one matter for each call of ShowNews. A call that comes
 * while the box is open or the game is busy marks nothing as told, so the news waits for a later
 * call.
 */
#include "screens/panels/save_notice_panel.h"

#include "screens/hud/loading_panle.h"
#include "screens/hud/main_ui.h"
#include "screens/widgets.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "engine/save/save.h"

namespace {

/// A notice must not stop a fight, nor hide under the next screen while one loads.
bool IsBusy(const MainUi& root) {
  // A level without an outcome counts as a fight; once it has one, a notice may show.
  const Ref<SceneData> level = CurrentLevel();
  return (level && !level->HasOutcome()) || root.loadingPanle->Object()->IsActiveSelf();
}

}  // namespace

void SaveNoticePanel::SetUp() {
  BindClicks({closeBtn->Object()}, {this, &SaveNoticePanel::OnCloseBtn});
}

void SaveNoticePanel::OnCloseBtn(Ref<SceneObject>) { rootGo->SetActive(false); }

void SaveNoticePanel::ShowNews() {
  if (rootGo->IsActiveSelf() || IsBusy(*mainUi)) return;
  // The damaged save comes first. If saving fails too, that notice needs another call after the
  // box is closed.
  if (!isDamageTold_ && !Save::MovedAside().empty()) {
    isDamageTold_ = true;
    return Show("SAVE DAMAGED",
                "Your progress could not be read, so a new game has begun. The damaged save was "
                "kept aside.");
  }
  if (!isFailureTold_ && Save::HasFailed()) {
    isFailureTold_ = true;
    Show("CANNOT SAVE",
         "Your progress is not being saved. Please free some storage. We will keep trying.");
  }
}

void SaveNoticePanel::Show(const char* heading, const char* text) {
  title->text = heading;
  message->text = text;
  rootGo->SetActive(true);
}
