/*
 * Keeps a list of monsters switched off until the hero enters the trigger, then switches them all
 * on. Start and each respawn schedule the hiding through the same delayed call.
 */
#include "game/enemies/hazards/MonsterTriggerHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(MonsterTriggerHelper) {
  t.Field("Monsters", &MonsterTriggerHelper::Monsters);
}

namespace {
// Long enough for the monsters to have woken and been handed to their checkpoints.
constexpr float kHideDelay = 0.1f;
}  // namespace

void MonsterTriggerHelper::Start() {
  HideMonstersSoon();
}

void MonsterTriggerHelper::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  HideMonstersSoon();
}

void MonsterTriggerHelper::OnTriggerEnter2D(Collider2D* other) {
  if (kit::HeroOf(other)) SetMonstersActive(true);
}

// Hiding at once would be undone by monsters that switch themselves on while handling the same
// respawn; the delay lets them finish first.
void MonsterTriggerHelper::HideMonstersSoon() {
  HelperFunctions::Invoke(
      this, [this] { SetMonstersActive(false); }, kHideDelay);
}

void MonsterTriggerHelper::SetMonstersActive(bool active) {
  // References that no longer resolve are skipped.
  for (const Ref<GameObject>& monster : Monsters)
    if (GameObject* o = monster.Get()) o->SetActive(active);
}

}  // namespace fen::game
