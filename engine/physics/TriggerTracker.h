// Turns the set of overlapping trigger pairs of each pass into enter, stay and exit events.
#pragma once

#include <vector>

#include "engine/physics/PhysicsRecords.h"

namespace fen {

class TriggerTracker final {
 public:
  void BeginPass() { current.clear(); }
  // A pair overlapping in this pass; either order, repeats allowed.
  void Add(const ShapeRecord& x, const ShapeRecord& y);
  // Events of this pass against the last one, in pair order. Pairs that were not added again
  // (a shape moved away, disabled or destroyed) exit.
  const std::vector<TriggerEvent>& EndPass();

 private:
  struct Pair {
    uint64_t serialA = 0, serialB = 0;  // serialA < serialB
    ShapeId a, b;
    uint64_t ownerA = 0, ownerB = 0;
    bool operator<(const Pair& o) const {
      return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB;
    }
    bool SameAs(const Pair& o) const { return serialA == o.serialA && serialB == o.serialB; }
  };
  void Emit(TriggerPhase phase, const Pair& pair);

  std::vector<Pair> previous, current;
  std::vector<TriggerEvent> events;
};

}  // namespace fen
