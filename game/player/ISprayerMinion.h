// A sprayer whose spray effect pushes the hero away: which way it sprays.
#pragma once

namespace fen::game {

class ISprayerMinion {
 public:
  virtual ~ISprayerMinion() = default;
  virtual bool SpraysLeft() const = 0;
};

}  // namespace fen::game
