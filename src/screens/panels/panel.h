#pragma once

#include "engine/scene/component.h"

class MainUi;

/// A screen or an overlay. It exists from the start, and MainUi shows it by switching it on.
class Panel : public Component {
 public:
  /// Called once, when the UI root is created.
  void Init(Ref<MainUi> root) {
    mainUi = root;
    rootGo = Object();
    SetUp();
  }

  Ref<MainUi> mainUi;
  Ref<SceneObject> rootGo;  ///< Its own object.

 private:
  /// Binds its buttons. Its object may still be switched off.
  virtual void SetUp() = 0;
};
