/*
 * Heals the hero on touch and hides the pickup until a respawn at its checkpoint. The hero's
 * current health is not checked here, so a touch uses the pickup up in any case.
 */
#include "game/pickups/GiveHealth.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(GiveHealth) {
  t.Field("healthToGive", &GiveHealth::healthToGive);
  t.Field("Effect", &GiveHealth::Effect);
  t.Field("isRespawnCheckPoint", &GiveHealth::isRespawnCheckPoint);
  t.Field("soundEffect", &GiveHealth::soundEffect);
  t.Field("soundEffectVolume", &GiveHealth::soundEffectVolume);
}

void GiveHealth::OnTriggerEnter2D(Collider2D* other) {
  // Once taken the object is inactive, which stops a second hero collider from healing again.
  if (!Object()->ActiveInHierarchy()) return;
  Player* hero = kit::HeroOf(other);
  if (!hero) return;
  hero->GiveHealth(healthToGive, Object());
  kit::SpawnIfSet(Effect, transform().Position());
  kit::PlaySfx(soundEffect, soundEffectVolume);
  Object()->SetActive(false);
}

// With the flag off, a taken pickup stays hidden.
void GiveHealth::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  if (isRespawnCheckPoint) Object()->SetActive(true);
}

}  // namespace fen::game
