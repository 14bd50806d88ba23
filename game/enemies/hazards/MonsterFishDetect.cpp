/*
 * Calls Attack on the linked fish each time a collider of an object tagged Player enters; other
 * colliders and an unset fish are ignored.
 */
#include "game/enemies/hazards/MonsterFishDetect.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(MonsterFishDetect) {
  t.Field("monster", &MonsterFishDetect::monster);
}

void MonsterFishDetect::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object()->CompareTag("Player")) return;
  if (MonsterFish* fish = monster.Get()) fish->Attack();
}

}  // namespace fen::game
