// A farm target the spray cures by contact: a mutant vegetable, a crop, an animal or a root. The
// spray runs its countdown down at one unit a second while it touches it, whatever the spray's
// own rate, and the target clears its infection when the countdown is spent.
#pragma once

#include "engine/core/GameObject.h"

namespace fen::game {

class IInfectedTarget {
 public:
  virtual ~IInfectedTarget() = default;
  // The flag a target keeps while the spray touches it; roots keep none.
  virtual void SetBeingSprayed(bool sprayed) = 0;
  // The vegetable's anger, or the crop's, animal's or root's infection.
  virtual float& SprayCountdown() = 0;
  // Where the spray keeps the heal particles it attaches to the target.
  virtual Ref<GameObject>& HealParticlesSlot() = 0;
  // Cured: the target switches its collider off, which ends the spray's contact with it.
  virtual void ClearInfection() = 0;
};

}  // namespace fen::game
