#pragma once

#include "engine/scene/component.h"

/// The entry component. It starts the game when it is created, and drives the scheduler.
class Main : public Component {
 public:
  void OnCreate() override { Init(); }
  void OnUpdate() override;

 private:
  void Init();
  void SdkInit();
};
