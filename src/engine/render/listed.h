#pragma once

#include "engine/scene/component.h"

#include <vector>

/// A component whose running instances the renderer can list without searching the scene.
template <class T>
class Listed : public Component {
 public:
  /// In no particular order. Do not change the scene while walking this.
  static const std::vector<T*>& Running() { return List(); }

  void OnEnable() override {
    slot_ = List().size();
    List().push_back(static_cast<T*>(this));
  }
  void OnDisable() override {
    Listed* last = List()[slot_] = List().back();
    last->slot_ = slot_;
    List().pop_back();
  }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> running;
    return running;
  }

  size_t slot_ = 0;
};
