#include "game/enemies/walkers/BirdDetectPlayerHelper.h"

#include "engine/core/TypeRegistry.h"
#include "game/enemies/walkers/BirdAI.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(BirdDetectPlayerHelper) {
  t.Field("bird", &BirdDetectPlayerHelper::bird);
}

// Only a respawn or the bird's death ends the chase; leaving the area does not.
void BirdDetectPlayerHelper::OnTriggerEnter2D(Collider2D* other) {
  if (!kit::HeroOf(other) || !bird) return;
  if (!bird->isDead && bird->chasePlayer) bird->isChasing = true;
}

}  // namespace fen::game
