/*
 * Passes its own object and the hero who touches it to DeadlyTouch, which settles the outcome;
 * other colliders are ignored.
 */
#include "game/story/props/Spike.h"

#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/story/props/DeadlyTouch.h"

namespace fen::game {

FEN_REGISTER(Spike) {}

void Spike::OnTriggerEnter2D(Collider2D* other) {
  if (Player* hero = kit::HeroOf(other)) props::DeadlyTouch(*Object(), *hero);
}

}  // namespace fen::game
