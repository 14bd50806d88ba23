/*
 * Plays the sound and makes the linked body dynamic when an object tagged Player enters, which
 * hands its motion over to the physics. Other colliders are ignored, and without a body only the
 * sound plays.
 */
#include "game/enemies/hazards/DetectMonsterFalling.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(DetectMonsterFalling) {
  t.Field("monsterIV", &DetectMonsterFalling::monsterIV);
  t.Field("soundShowUp", &DetectMonsterFalling::soundShowUp);
}

void DetectMonsterFalling::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object()->CompareTag("Player")) return;
  kit::PlaySfx(soundShowUp);
  if (Rigidbody2D* body = monsterIV.Get()) body->SetBodyType(BodyType::Dynamic);
}

}  // namespace fen::game
