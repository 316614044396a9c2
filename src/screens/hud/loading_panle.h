#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

class MainUi;

/// The loading screen. Its bar creeps on by itself, and fills when the screen closes.
class LoadingPanle : public Component {
 public:
  COMPONENT_FIELDS(Component, slider, sliderText)

  void Init(Ref<MainUi> root) { mainUi = root; }
  void ShowLoading();
  void Close();

  Ref<MainUi> mainUi;
  Ref<Slider> slider;
  Ref<Label> sliderText;

 private:
  void JumpTo(float progress);
  void ShowPercent();
};
