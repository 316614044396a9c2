/*
 * Offers up to three perks while game time is stopped, and applies the one picked. A click raises
 * the blocker, counts the pick in the current level and schedules Close, which switches the panel
 * off. Time runs again from OnDisable and not from Close, so it resumes however the panel comes to
 * be switched off.
 */
#include "screens/panels/roguelike_xuan_ze_panel.h"

#include "screens/game_state.h"
#include "screens/hud/main_ui.h"
#include "screens/widgets.h"
#include "combat/level/scene_data.h"
#include "game/services/icon_manager.h"
#include "foundation/helpers/text.h"
#include "foundation/loading/json_manager.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/clock.h"

namespace {

constexpr float kCloseDelay = 0.5f;  // real seconds

}  // namespace

// The id is stored before anything else, because ResetXing looks up the picks by it.
void RoguelikeXuanZeInfoPanel::Init(const std::string& perkId) {
  id = perkId;
  const auto* perk = id.empty() ? nullptr : JsonManager::instance().GetJson<RoguelikeData>(id);
  Object()->SetActive(perk != nullptr);
  if (!perk) return;
  // With a typeValue of 5 and two picks so far, the card offers 5 * 3 = 15.
  const float value = perk->typeValue * static_cast<float>(ResetXing() + 1);
  nameText->text = perk->name_i18;
  // As many decimals as the table writes: a float's product may end in a trace of rounding.
  desText->text =
      FillPlaceholders(perk->des_i18, {fmt::format("{:.{}f}", value, perk->typeValueDecimals)});
  IconManager::instance().SetIcon(iconImage, perk->iconPath);
}

// The count may exceed the number of stars: four picks on a card of three light all three, and 4
// is returned.
int RoguelikeXuanZeInfoPanel::ResetXing() {
  const auto& picks = CurrentLevel()->roguelikeDic;
  const int count = picks.contains(id) ? picks.at(id) : 0;
  for (int i = 0; i < std::ssize(xingGoList); ++i) xingGoList[i]->SetActive(i < count);
  return count;
}

void RoguelikeXuanZePanel::SetUp() {
  // The card is captured by value, since the loop's variable is gone by the time of a click.
  for (const Ref<RoguelikeXuanZeInfoPanel> card : {info1, info2, info3}) {
    BindClicks({card->btn->Object()},
               {this, [this, card](auto) { OnRoguelikeXuanZeClickBtn(card); }});
  }
}

void RoguelikeXuanZePanel::ShowRoguelkieXuanZe(const std::string& id1, const std::string& id2,
                                               const std::string& id3) {
  info1->Init(id1);
  info2->Init(id2);
  info3->Init(id3);
  touMingDangBan->SetActive(false);
  Clock::SetTimeScale(0);
}

void RoguelikeXuanZePanel::OnRoguelikeXuanZeClickBtn(Ref<RoguelikeXuanZeInfoPanel> card) {
  // The blocker cannot stop a second finger that was down before it came up.
  if (touMingDangBan->IsActiveSelf()) return;
  touMingDangBan->SetActive(true);

  const Ref<SceneData> level = CurrentLevel();
  // A perk not picked before starts at 0 here, so its first pick makes it 1.
  ++level->roguelikeDic[card->id];
  level->SetRoguelikeShuXing(card->id);
  tipsStr = card->desText->text;
  card->ResetXing();
  // The delay leaves time to see the new star. It has to run in real time, as game time is
  // stopped.
  Tick::AddCallback({this, &RoguelikeXuanZePanel::Close}, kCloseDelay);
}

void RoguelikeXuanZePanel::Close() {
  rootGo->SetActive(false);
  mainUi->ShowTips(tipsStr);
  mainUi->SetEnergy();
}

// A Close still pending is dropped, or it could shut a choice that opens soon after.
void RoguelikeXuanZePanel::OnDisable() {
  Clock::SetTimeScale(1);
  Tick::RemoveCallback({this, &RoguelikeXuanZePanel::Close});
}
