/*
 * Polls the game state each frame and, once it is Finish, swaps the caged birds for the free ones
 * and hides the cage's sprite. The swap is repeated on later frames but touches only birds not yet
 * in the right state.
 */
#include "game/story/cages/CageBirds.h"

#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"

namespace fen::game {

FEN_REGISTER(CageBirds) {
  t.Field("birdsinCage", &CageBirds::birdsinCage);
  t.Field("birdsFree", &CageBirds::birdsFree);
}

void CageBirds::Update() {
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->State != GameState::Finish) return;
  for (const Ref<GameObject>& bird : birdsinCage)
    if (bird && bird->ActiveSelf()) bird->SetActive(false);
  for (const Ref<GameObject>& bird : birdsFree)
    if (bird && !bird->ActiveSelf()) bird->SetActive(true);
  // A cage with no free birds listed stays visible after its caged ones are hidden.
  if (birdsFree.empty()) return;
  if (auto* look = Object()->GetComponent<SpriteRenderer>()) look->SetEnabled(false);
}

}  // namespace fen::game
