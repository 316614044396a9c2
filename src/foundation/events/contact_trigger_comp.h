#pragma once

#include "engine/core/delegate.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

/// Passes the trigger contacts of its object on to a callback.
class ContactTriggerComp : public Component, public ContactListener {
 public:
  /// It gets the other object's layer, whether the contact begins, and the other object.
  using ContactCallback = Delegate<int, bool, Ref<SceneObject>>;

  void SetContactTriggerCallback(ContactCallback callback) { callback_ = std::move(callback); }

  void OnContactBegin(Ref<Collider> other) override { ContactTriggerCallback(other, true); }
  void OnContactEnd(Ref<Collider> other) override { ContactTriggerCallback(other, false); }

 private:
  void ContactTriggerCallback(Ref<Collider> other, bool isEnter) const {
    if (other) callback_(other->Object()->layer, isEnter, other->Object());
  }

  ContactCallback callback_;
};
