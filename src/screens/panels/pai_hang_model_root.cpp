/*
 * Shows one row of the result screen's ranking and then moves it to its new place. Init fills in
 * the standing before the level and schedules Move, which slides the row and switches to the new
 * rank and points. The row moves from wherever it stands at that moment, so the list's layout must
 * have placed it by then and must not place it again.
 */
#include "screens/panels/pai_hang_model_root.h"

#include "screens/widgets.h"
#include "game/data/records.h"
#include "game/services/icon_manager.h"
#include "foundation/helpers/numbers.h"
#include "foundation/loading/json_manager.h"
#include "foundation/scheduling/tick.h"

namespace {

constexpr char kPlayerFlag[] = "Ui/UiResources/rank/Icon_Map";

}  // namespace

void PaiHangModelRoot::Init(const PaiHangInfo& entry) {
  // The entry is copied because Move needs it after the delay, when the caller's list may have
  // changed.
  info = entry;
  SetNumber(paiMingText, info.paiMing);
  SetNumber(xingText, info.jiFen);

  const bool isPlayer = info.nameId == 0;
  myBg->SetActive(isPlayer);
  targetBg->SetActive(!isPlayer);
  if (isPlayer) {
    nameText->text = "YOU";
    IconManager::instance().SetIcon(guojiaImage, kPlayerFlag);
  } else if (const auto* rival = JsonManager::instance().GetJson<NameJsonData>(info.nameId)) {
    nameText->text = rival->name;
    IconManager::instance().SetIcon(guojiaImage, rival->guojiaPath);
  }
  Tick::AddCallback({this, &PaiHangModelRoot::Move}, kMoveDelay);
}

void PaiHangModelRoot::Move() {
  // A `moveCount` of 3 lifts the row three heights and turns rank 100 into 97. A passed rival has
  // -1, so it sinks one height and its rank number grows by one.
  const float rise = static_cast<float>(info.moveCount) * kHeight;
  Tweens::LocalMoveY(Object(), Object()->LocalPosition().y + rise, kMoveTime);
  SetNumber(paiMingText, info.paiMing - info.moveCount);
  SetNumber(xingText, SaturatingAdd(info.jiFen, info.addJifen));
}
