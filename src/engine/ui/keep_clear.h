#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

#include <vector>

/// Marks a widget that floating numbers keep clear of: its rectangle and each of its children's, at
/// their full size, whatever their animations do to them.
class KeepClear : public Component {
 public:
  COMPONENT_FIELDS(Component, margin, whileHidden)

  // Each one is listed while it exists, so that a hit need not search the canvases for them.
  KeepClear();
  ~KeepClear() override;

  float margin = 0;  ///< Canvas units all round, for what it shows beyond its rectangle.
  /// Its place is kept while it is hidden too, as long as its parent shows: it may appear at any
  /// moment of a number's life.
  bool whileHidden = false;
};

/// The rectangles kept clear on the running canvases, in pixels from the bottom left.
std::vector<Box> KeptClear();
