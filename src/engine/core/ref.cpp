/*
 * Keeps the table through which handles find their objects. Construction takes a vacant place, and
 * Retire empties it and raises its generation, so old handles stop matching even when the place is
 * used again.
 */
#include "engine/core/ref.h"

#include "engine/core/type_name.h"

#include <stdexcept>
#include <vector>

struct Handle::Table {
  /// Never destroyed, because objects in static storage retire as the process ends.
  static Table& Get() {
    static Table* const table = new Table;
    return *table;
  }

  static Slot emptySlot;  ///< Stands in for the table until there is one.
  // Place 0 is filled from the start and never handed out, so a default handle resolves to null.
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> vacant;
  uint64_t retired = 0;
};

constinit Handle::Slot Handle::Table::emptySlot;
constinit Handle::Slot* Handle::slots_ = &Table::emptySlot;

EngineObject::EngineObject() {
  Handle::Table& table = Handle::Table::Get();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<uint32_t>(table.slots.size()));
    table.slots.emplace_back();
    // Growing the vector may move the slots, and Handle::Resolve reads through this pointer.
    Handle::slots_ = table.slots.data();
  }
  handle_.index = table.vacant.back();
  table.vacant.pop_back();

  Handle::Slot& slot = table.slots[handle_.index];
  slot.object = this;
  handle_.generation = slot.generation;
}

void EngineObject::Retire() {
  // The destructor retires too, so a second call must not vacate the place twice.
  if (!Exists()) return;
  Handle::Table& table = Handle::Table::Get();
  table.slots[handle_.index] = {nullptr, handle_.generation + 1};
  table.vacant.push_back(handle_.index);
  ++table.retired;
}

uint64_t EngineObject::RetiredCount() { return Handle::Table::Get().retired; }

void ThrowDeadRef(const std::type_info& type) {
  throw std::logic_error("used a missing or destroyed " + TypeName(type));
}
