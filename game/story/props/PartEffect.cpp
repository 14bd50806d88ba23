/*
 * Plays the particle system set in HeartEffect each time a collider whose own object is tagged
 * "Player" enters; with none set, nothing happens.
 */
#include "game/story/props/PartEffect.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(PartEffect) {
  t.Field("HeartEffect", &PartEffect::HeartEffect);
}

void PartEffect::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object()->CompareTag("Player")) return;
  if (HeartEffect) HeartEffect->Play();
}

}  // namespace fen::game
