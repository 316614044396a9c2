#pragma once

#include "engine/scene/component.h"

#include <string_view>

/// A line of text of limited length, shown in the Label on its object.
class InputField : public Component {
 public:
  COMPONENT_FIELDS(Component, characterLimit)

  /// Cuts it at the limit.
  void SetText(std::string_view text);

  int characterLimit = 0;  ///< 0 is none.
};
