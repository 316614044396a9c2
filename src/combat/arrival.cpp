/*
 * Judges from one position a frame whether a walk is over.
 */
#include "combat/arrival.h"

#include "foundation/helpers/game_utils.h"
#include "engine/core/clock.h"

namespace {

constexpr float kTolerance = 0.2f;  // metres

}  // namespace

bool Walk::IsUnderWay(Vec3 position) const {
  // A walk shorter than the tolerance counts as under way at once, or it could never arrive.
  return GameUtils::XOZDistance(start, position) > kTolerance ||
         GameUtils::XOZDistance(start, destination) < kTolerance;
}

void ArrivalWatch::Observe(Vec3 position) {
  // couldMove_ still describes the previous frame here, so a pause resets the count.
  posKazhu = couldMove_ && SamePoint(position, lastPos) ? posKazhu + 1 : 0;
  lastPos = position;
  couldMove_ = Clock::GameDelta() > 0;
}

bool ArrivalWatch::HasArrived(const Walk& walk) const {
  const bool isThere = GameUtils::XOZDistance(lastPos, walk.destination) < kTolerance;
  return (isThere || IsStuck()) && walk.IsUnderWay(lastPos);
}
