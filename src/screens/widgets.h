// What all screens do with their widgets.
#pragma once

#include "engine/core/color.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <initializer_list>
#include <string>

struct Money;

/// Gets the object that was clicked.
using ClickHandler = Delegate<Ref<SceneObject>>;

/// Binds the clicks of these objects, in place of any earlier handler.
void BindClicks(std::initializer_list<Ref<SceneObject>> buttons, const ClickHandler& handler);

/// Switches a widget's object on or off.
inline void Show(Ref<Component> widget, bool shown) { widget->Object()->SetActive(shown); }

inline void SetNumber(Ref<Label> label, int number) { label->text = std::to_string(number); }

Tween TweenColor(Ref<Image> image, Color to, float seconds);
Tween TweenFill(Ref<Image> image, float to, float seconds);

/// A share such as 0.257 as "25%".
std::string PercentText(float share);

/// Shows the amount of a price with the icon of its currency, coins or gold bricks.
void ShowPrice(const Money& price, Ref<Image> coin, Ref<Image> brick, Ref<Label> amount);

/// "10>12", with the second figure in gold, or in red if it is the smaller.
std::string ChangeText(int current, int next);

/// Empties a list inside this call, so that no second finger can still click one of its entries.
void ClearList(Ref<SceneObject> list);

/// Adds a copy of `model` to the end of `list` and switches it on.
Ref<SceneObject> AddCopy(Ref<SceneObject> model, Ref<SceneObject> list);
