/*
 * Helpers through which screens bind clicks, animate images, write figures and rebuild lists. They
 * keep no state of their own and act on the widgets passed in.
 */
#include "screens/widgets.h"

#include "game/data/records.h"
#include "game/startup/game_config.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/ui/ui_event_listener.h"
#include "engine/scene/scene.h"

#include <cmath>

void BindClicks(std::initializer_list<Ref<SceneObject>> buttons, const ClickHandler& handler) {
  for (const Ref<SceneObject> button : buttons) {
    // Each listener keeps its own copy of the handler, as the click comes long after this call has
    // returned.
    UIEventListener::GetPointer(button)->onClick = [handler](Ref<SceneObject> go, auto&, auto&) {
      handler(go);
    };
  }
}

Tween TweenColor(Ref<Image> image, Color to, float seconds) {
  return Tweens::Field(image, &Image::color, to, seconds);
}

Tween TweenFill(Ref<Image> image, float to, float seconds) {
  return Tweens::Field(image, &Image::fillAmount, to, seconds);
}

// The format alone would round 25.7 up to 26. Cutting first also keeps 0.999 at 99%, so that 100%
// means a full share.
std::string PercentText(float share) { return fmt::format("{:.0f}%", std::trunc(share * 100)); }

void ShowPrice(const Money& price, Ref<Image> coin, Ref<Image> brick, Ref<Label> amount) {
  Show(coin, price.type == GameConfig::huoBI_jinBi);
  // Any type but coins counts as bricks, so exactly one icon shows.
  Show(brick, price.type != GameConfig::huoBI_jinBi);
  SetNumber(amount, price.count);
}

std::string ChangeText(int current, int next) {
  // Equal figures are gold too.
  return fmt::format("{}><color={}>{}</color>", current, next < current ? "#FF0000" : "#FFC451",
                     next);
}

void ClearList(Ref<SceneObject> list) {
  for (const Ref<SceneObject> entry : list->Children()) Scene::DestroyNow(entry);
}

Ref<SceneObject> AddCopy(Ref<SceneObject> model, Ref<SceneObject> list) {
  const Ref<SceneObject> copy = Scene::Copy(model, list);
  GameUtils::SetParent(copy, list);
  return copy;
}
