#include "game/enemies/KillPlayerOnTouch.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/IStompable.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/ICanTakeDamage.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(KillPlayerOnTouch) {
  t.Field("killEnemies", &KillPlayerOnTouch::killEnemies);
  t.Field("killAnything", &KillPlayerOnTouch::killAnything);
}

namespace {
constexpr const char* kKillZone = "Kill Zone";
constexpr int kShieldPowers = 2;

void KillHero() {
  if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
}

// Half the height of the sprite on the hero's first child, in the sprite's own units.
float HalfSpriteHeight(const Player& hero) {
  const Transform& t = hero.transform();
  if (t.ChildCount() == 0) return 0;
  GameObject& child = t.GetChild(0)->gameObject();
  auto* sprite = child.GetComponent<SpriteRenderer>();
  if (!sprite) return 0;
  float scaleY = std::fabs(child.transform().LossyScale().y);
  float height = sprite->GetBounds().Size().y;
  return (scaleY > 0 ? height / scaleY : height) / 2;
}
}  // namespace

void KillPlayerOnTouch::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  GameObject& toucher = *other->Object();
  if (killAnything) toucher.SetActive(false);
  if (Player* hero = kit::HeroOf(other))
    if (!TouchHero(*hero)) return;
  if (killEnemies && toucher.GetComponent<ICanTakeDamage>()) toucher.SetActive(false);
}

bool KillPlayerOnTouch::TouchHero(Player& hero) {
  Log::Info("Touched");
  if (Object()->name == kKillZone) {
    KillHero();
    return false;
  }
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->powers < kShieldPowers) {
    Log::Info(Object()->name + " is killer");
    KillHero();
  } else {
    ShieldedTouch(hero);
  }
  return true;
}

// The power shield: a jump from above kills the monster, a touch from anywhere else spends
// the powers. Neither kills the hero.
void KillPlayerOnTouch::ShieldedTouch(Player& hero) {
  if (CameFromAbove(hero)) {
    // Only a simple monster can be jumped on; over any other killer nothing happens.
    if (auto* monster = Object()->GetComponent<IStompable>()) monster->Death();
    Log::Info("Jumped over Enemy with 3 bones");
    return;
  }
  GameManager* gm = GameManager::Instance;
  gm->powers = 0;
  if (gm->superPowerEffect) gm->superPowerEffect->SetActive(false);
  hero.DamageEffect(Object());
  Log::Info("Touched Enemy with 2 bones");
}

bool KillPlayerOnTouch::CameFromAbove(const Player& hero) const {
  return hero.transform().Position().y - HalfSpriteHeight(hero) > transform().Position().y;
}

}  // namespace fen::game
