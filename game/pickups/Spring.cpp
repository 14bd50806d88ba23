/*
 * Pushes the hero up when he enters the trigger from above, with an animation and a sound.
 */
#include "game/pickups/Spring.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(Spring) {
  t.Field("pushUp", &Spring::pushUp);
  t.Field("soundEffect", &Spring::soundEffect);
  t.Field("centerOffset", &Spring::centerOffset);
  t.Field("soundEffectVolume", &Spring::soundEffectVolume);
  t.Field("anim", &Spring::anim);
}

void Spring::Start() {
  anim = Object()->GetComponent<Animator>();
}

void Spring::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero) return;
  // With the spring at y 3 and the default offset 0.2, the hero's position must be above 3.2; a
  // lower touch does nothing.
  if (!(hero->transform().Position().y > transform().Position().y + centerOffset)) return;
  // Passes his current horizontal speed along, so only the vertical part changes.
  hero->SetForce({hero->velocity.x, pushUp});
  if (anim) anim->SetTrigger("push");
  kit::PlaySfx(soundEffect, soundEffectVolume);
}

}  // namespace fen::game
