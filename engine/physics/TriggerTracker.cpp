/*
 * Merges the sorted, deduplicated pairs of this pass with those of the last to derive the events,
 * then keeps this pass as the next one's baseline.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace fen {

void TriggerTracker::Add(const ShapeRecord& x, const ShapeRecord& y) {
  // Lower serial first, so serials (7, 3) and (3, 7) become one pair that unique can drop.
  const ShapeRecord& first = x.serial < y.serial ? x : y;
  const ShapeRecord& second = x.serial < y.serial ? y : x;
  current.push_back({first.serial, second.serial, first.id, second.id, first.owner, second.owner});
}

const std::vector<TriggerEvent>& TriggerTracker::EndPass() {
  std::sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end(),
                            [](const Pair& p, const Pair& q) { return p.SameAs(q); }),
                current.end());
  events.clear();
  size_t i = 0, j = 0;
  while (i < previous.size() || j < current.size()) {
    // With previous {(1,2), (3,4)} and current {(3,4)}, (1,2) exits here and (3,4) then stays.
    if (j == current.size() || (i < previous.size() && previous[i] < current[j])) {
      Emit(TriggerPhase::Exit, previous[i++]);
    } else if (i == previous.size() || current[j] < previous[i]) {
      Emit(TriggerPhase::Enter, current[j++]);
    } else {
      Emit(TriggerPhase::Stay, current[j++]);
      ++i;
    }
  }
  // current now holds the older pairs, so BeginPass must clear it before the next Add.
  std::swap(previous, current);
  return events;
}

void TriggerTracker::Emit(TriggerPhase phase, const Pair& pair) {
  events.push_back({phase, pair.a, pair.b, pair.ownerA, pair.ownerB});
}

}  // namespace fen
