/*
 * Each entry of the tagged player fires the "attack" trigger and, if playClip is on, the sound;
 * the two are checked separately, so a snake without an animator can still hiss.
 */
#include "game/facility/Snake.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(Snake) {
  t.Field("animator", &Snake::animator);
  t.Field("clip", &Snake::clip);
  t.Field("playClip", &Snake::playClip);
  t.Field("audioSource", &Snake::audioSource);
}

void Snake::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object() || !other->Object()->CompareTag("Player")) return;
  if (animator) animator->SetTrigger("attack");
  if (playClip && clip && audioSource) audioSource->PlayOneShot(clip);
}

}  // namespace fen::game
