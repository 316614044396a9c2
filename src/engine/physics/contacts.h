#pragma once

#include "engine/physics/collider.h"

/// A component that also derives from this is told, in physics steps and while it is running, when
/// a collider on its object begins or ceases to overlap another, one of the two being a trigger.
class ContactListener {
 public:
  virtual void OnContactBegin(Ref<Collider> other) = 0;
  /// `other` is empty if the contact ended by its destruction.
  virtual void OnContactEnd(Ref<Collider> other) = 0;

 protected:
  ~ContactListener() = default;
};

namespace Contacts {

/// For the frame loop, in each physics step: tells the listeners what has changed.
void Report();

}  // namespace Contacts
