/*
 * Lists the screen areas in which the HUD hides the scene. HudCover goes through the widgets as
 * placed for drawing and keeps the opaque ones under the HUD's root, apart from those in a few
 * exempt subtrees and those that cover too much of the screen.
 */
#include "playtest/bot/hud_cover.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"

#include <algorithm>

namespace {

constexpr float kOpaque = 0.5f;  ///< The least alpha that hides what is behind.
/// A widget larger than this share of the screen is an overlay or a touch area, not furniture.
constexpr float kLargestShare = 0.3f;

/// Whether `object` is `root` or lies below it.
bool IsWithin(Ref<SceneObject> object, Ref<SceneObject> root) {
  for (; object; object = object->Parent()) {
    if (object == root) return true;
  }
  return false;
}

bool IsDrawnOpaque(const Placement& place) {
  const Ref<Image> image = place.Running<Image>();
  // The widget's own alpha is multiplied by its tint: 0.8 under a tint of 0.6 gives 0.48 and hides
  // nothing. An image too faint to count still leaves the label to be tested.
  if (image && image->color.a * place.tint.a >= kOpaque) return true;
  const Ref<Label> label = place.Running<Label>();
  return label && !label->PlainText().empty() && label->color.a * place.tint.a >= kOpaque;
}

}  // namespace

std::vector<Box> HudCover() {
  const MainUiGameInfo& hud = Hud().gameInfo;
  std::vector<Ref<SceneObject>> passed{hud.yuanZhunxing,          hud.jinZhunxing,
                                       hud.enemyHpRoot,           hud.tiShiPosRoot,
                                       hud.xue_jinZhan->Object(), hud.xue_yuanCheng->Object(),
                                       hud.redImage->Object()};
  for (const Ref<TweenAnimation> marker : hud.jiZhongTweenList) passed.push_back(marker->Object());
  const float largest = kLargestShare * Screen::Size().x * Screen::Size().y;

  std::vector<Box> cover;
  for (const Placement& place : PlaceWidgets(Purpose::kDrawing)) {
    if (!IsWithin(place.object, hud.rootGo) || !IsDrawnOpaque(place)) continue;
    // Anything below an exempt root is left out too, not just the root itself.
    if (std::ranges::any_of(passed, [&](auto root) { return IsWithin(place.object, root); })) {
      continue;
    }
    // Clipping comes before the size test, so a large widget of which only a small part shows
    // still counts, with that part alone.
    const Box box = place.Bounds().Overlap(place.clip);
    if (!box.IsEmpty() && box.Size().x * box.Size().y <= largest) cover.push_back(box);
  }
  return cover;
}
