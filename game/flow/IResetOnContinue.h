// Actors the game manager puts back where they started when the hero continues after a death:
// the sprayer minions of level 3 and the mutant vegetables of level 4, each group on its own
// call.
#pragma once

namespace fen::game {

class IResetOnContinue {
 public:
  enum class Group { SprayerMinions, FarmVegetables };
  virtual ~IResetOnContinue() = default;
  virtual Group ContinueGroup() const = 0;
  virtual void ResetPosition() = 0;
};

}  // namespace fen::game
