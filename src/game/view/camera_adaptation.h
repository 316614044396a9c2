#pragma once

#include "engine/scene/component.h"

/// Widens the orthographic camera on its object until it shows the design's width.
class CameraAdaptation : public Component {
 public:
  COMPONENT_FIELDS(Component, devWidth)

  void OnStart() override;
  void ResetCamera();

  float devWidth = 9;  ///< Metres.

 private:
  float orthographicSize_ = 0;
};
