// Kills the hero on touch, unless he holds two or more powers: then a landing from above
// kills the monster and a touch from the side spends his powers. An object named "Kill Zone"
// kills regardless. Optionally it also removes enemies, or anything, that enter.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class Player;

class KillPlayerOnTouch final : public Component {
 public:
  bool killEnemies = false;
  bool killAnything = false;

  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  // False when the touch of a "Kill Zone" ends the rule at once.
  bool TouchHero(Player& hero);
  void ShieldedTouch(Player& hero);
  bool CameFromAbove(const Player& hero) const;
};

}  // namespace fen::game
