/*
 * Decides between killing the hero through the LevelManager and letting him pay with his powers,
 * with the kill zone tested first so that powers cannot help there.
 */
#include "game/story/props/DeadlyTouch.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/Player.h"

namespace fen::game::props {

namespace {
constexpr int kShieldPowers = 2;

void KillHero() {
  if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
}
}  // namespace

void DeadlyTouch(GameObject& prop, Player& hero) {
  Log::Info("Touched");
  if (prop.name == "Kill Zone") {
    KillHero();
    return;
  }
  GameManager* gm = GameManager::Instance;
  // All powers go at once: a hero with 3 is left with 0, while one with 1 is killed.
  if (gm && gm->powers >= kShieldPowers) {
    gm->powers = 0;
    if (gm->superPowerEffect) gm->superPowerEffect->SetActive(false);
    hero.DamageEffect(&prop);
    Log::Info("Touched Enemy with 2 bones");
    return;
  }
  Log::Info(prop.name + " is killer");
  KillHero();
}

}  // namespace fen::game::props
