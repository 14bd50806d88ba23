/*
 * Switches the hero between walking and climbing by writing to his own fields as he enters, stays
 * in and leaves the trigger; the stair holds no state itself.
 */
#include "game/farm/cave/Stair.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(Stair) {}

void Stair::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero) return;
  Log::Info("Collided with stair");
  hero->climbStair = true;
  hero->gravity = 0;
  // Stops a fall or jump on entry only; doing this in the stay handler too would cancel his
  // climbing speed.
  hero->velocity.y = 0;
}

void Stair::OnTriggerStay2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero) return;
  Log::Info("Collided with stair");
  // Set again on each stay call, because leaving one of two overlapping stairs gives gravity back
  // while he is still inside the other.
  hero->climbStair = true;
  hero->gravity = 0;
}

void Stair::OnTriggerExit2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero) return;
  Log::Info("Exited from stair");
  hero->climbStair = false;
  hero->gravity = hero->initialgravity;
}

}  // namespace fen::game
