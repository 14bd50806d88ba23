/*
 * Snaps at the hero and then hands him to DeadlyTouch. The bite is triggered first and without
 * asking about the outcome, so it shows even when he survives.
 */
#include "game/story/props/Trap.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/story/props/DeadlyTouch.h"

namespace fen::game {

FEN_REGISTER(Trap) {
  t.Field("animator", &Trap::animator);
}

void Trap::Start() {
  // Replaces whatever animator the scene assigned.
  animator = Object()->GetComponent<Animator>();
}

void Trap::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero) return;
  if (animator) animator->SetTrigger("bite");
  props::DeadlyTouch(*Object(), *hero);
}

}  // namespace fen::game
