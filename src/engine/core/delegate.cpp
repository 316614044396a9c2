#include "engine/core/delegate.h"

CallIdentity CallIdentity::OfNewLambda() {
  static uint64_t count = 0;
  // No function pointer has all bits set in its second word.
  return {.method = {++count, ~uint64_t{0}}};
}

size_t CallIdentity::Hash() const {
  constexpr uint64_t kPrime = 0x100000001B3;
  uint64_t hash = 0;
  for (const uint64_t word :
       {uint64_t{owner.index}, uint64_t{owner.generation},
        uint64_t{reinterpret_cast<uintptr_t>(target)}, method[0], method[1]}) {
    hash = (hash ^ word) * kPrime;
  }
  return hash;
}
