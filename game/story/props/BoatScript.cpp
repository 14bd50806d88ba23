/*
 * Carries the hero by parenting: entering the trigger makes his transform a child of the boat's,
 * and leaving it clears the parent altogether, so a parent he had before boarding is not restored.
 */
#include "game/story/props/BoatScript.h"

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(BoatScript) {}

void BoatScript::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object()->CompareTag("Player")) return;
  other->Object()->transform().SetParent(&transform(), true);
  Log::Info("Collided with player");
}

void BoatScript::OnTriggerExit2D(Collider2D* other) {
  if (!other || !other->Object()->CompareTag("Player")) return;
  other->Object()->transform().SetParent(nullptr, true);
  Log::Info("Collision exit with player");
}

}  // namespace fen::game
