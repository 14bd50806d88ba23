/*
 * Triggers the hero's emoji animation once: PlayOnce is set on his first entry, even if he has no
 * animator, and later entries return early.
 */
#include "game/enemies/sprayers/PlayEmoji.h"

#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(PlayEmoji) {
  t.Field("PlayOnce", &PlayEmoji::PlayOnce);
}

void PlayEmoji::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero || PlayOnce) return;
  PlayOnce = true;
  if (hero->EmojiAnim) hero->EmojiAnim->SetTrigger("emoji");
}

}  // namespace fen::game
