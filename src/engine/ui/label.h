#pragma once

#include "engine/tween/tween_animation.h"

#include <string>

enum class Align { kLeft, kCenter, kRight };
ENUM_NAMES(Align, "left", "center", "right")

enum class VerticalAlign { kTop, kMiddle, kBottom };
ENUM_NAMES(VerticalAlign, "top", "middle", "bottom")

/// Text in its object's rectangle. "<color=#RRGGBB>" and "</color>" colour a part of it.
class Label : public Tinted {
 public:
  COMPONENT_FIELDS(Tinted, text, size, align, verticalAlign, wrap, shrink, outline, shadow,
                   edgeColor)

  /// The text as it is read, without its tags.
  std::string PlainText() const;

  std::string text;  ///< UTF-8.
  float size = 32;   ///< Of an em, in canvas units. Capitals are about two thirds of it.
  Align align = Align::kCenter;
  VerticalAlign verticalAlign = VerticalAlign::kMiddle;
  bool wrap = false;                        ///< Lines break between words at the rectangle's width.
  bool shrink = true;                       ///< Text that would not fit is drawn smaller.
  float outline = 0;                        ///< Its thickness in canvas units.
  float shadow = 0;                         ///< How far it drops, in canvas units.
  Color edgeColor{0.06f, 0.08f, 0.17f, 1};  ///< Of the outline and the shadow.
};
