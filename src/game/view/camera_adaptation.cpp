/*
 * Compares the width in view, which is twice the orthographic size times the aspect, with
 * devWidth, and enlarges the size only where that width falls short.
 */
#include "game/view/camera_adaptation.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

void CameraAdaptation::OnStart() {
  orthographicSize_ = Object()->Get<Camera>()->orthographicSize;
  ResetCamera();
}

void CameraAdaptation::ResetCamera() {
  Log::Info("screenHeight = {}", Screen::Height());
  const float aspect = Screen::Size().x / Screen::Size().y;
  if (devWidth <= orthographicSize_ * 2 * aspect) return;
  // For a devWidth of 9 and an aspect of 0.5 the size becomes 9 / (0.5 * 2) = 9: a view 18 high
  // and 9 wide.
  orthographicSize_ = devWidth / (aspect * 2);
  Log::Info("new orthographicSize = {}", orthographicSize_);
  Object()->Get<Camera>()->orthographicSize = orthographicSize_;
}
