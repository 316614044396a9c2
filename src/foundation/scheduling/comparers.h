#pragma once

#include "engine/core/delegate.h"

/// Orders scheduled records by age: negative if `x` is the older.
struct IdComparer {
  static const IdComparer Default;
  int Compare(const auto& x, const auto& y) const { return x.id - y.id; }
};
inline const IdComparer IdComparer::Default;

/// Orders actions by their hash codes.
struct HashComparer {
  static const HashComparer Default;
  int Compare(const Action& x, const Action& y) const;
};
inline const HashComparer HashComparer::Default;
