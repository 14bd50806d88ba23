#include "game/story/wolf/WolfFall.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"

namespace fen::game {

FEN_REGISTER(WolfFall) {}

// The flag stays up for the rest of the level: the wolf never comes back.
void WolfFall::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object()->CompareTag("Player")) return;
  if (GameManager::Instance) GameManager::Instance->wolfRunning = true;
}

}  // namespace fen::game
