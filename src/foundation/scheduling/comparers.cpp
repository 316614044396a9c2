/*
 * Ranks two actions by hash alone, giving -1, 0 or 1.
 */
#include "foundation/scheduling/comparers.h"

#include "engine/core/log.h"

int HashComparer::Compare(const Action& x, const Action& y) const {
  if (x.Hash() == y.Hash()) return 0;
  if (x == y) Log::Error("Error hashcode 重要错误.");
  return x.Hash() < y.Hash() ? -1 : 1;
}
