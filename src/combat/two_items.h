#pragma once

#include "engine/core/random.h"

#include <array>
#include <optional>
#include <vector>

/// Two entries from different places of `list`, always the same two for the same `id`. Nothing if
/// it has fewer.
template <class T>
std::optional<std::array<T, 2>> GetTwoItemsById(int id, const std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  if (count < 2) return std::nullopt;
  RandomGenerator generator{static_cast<uint64_t>(id)};
  const int first = generator.Int(0, count);
  int second = first;
  while (second == first) second = generator.Int(0, count);
  return std::array{list[first], list[second]};
}
