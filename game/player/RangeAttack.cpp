/*
 * Fires in two stages: Fire checks ammunition and cooldown and pays for the shot at once, and a
 * coroutine creates the projectile after fireDelay. Bullets are counted in the shared GameManager,
 * so without one no shot is possible.
 */
#include "game/player/RangeAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/flow/GameManager.h"
#include "game/player/Projectile.h"

namespace fen::game {

FEN_REGISTER(RangeAttack) {
  t.Field("FirePoint", &RangeAttack::FirePoint);
  t.Field("Projectile", &RangeAttack::Projectile);
  t.Field("fireDelay", &RangeAttack::fireDelay);
  t.Field("fireRate", &RangeAttack::fireRate);
  t.Field("inverseDirection", &RangeAttack::inverseDirection);
  t.Field("nextFire", &RangeAttack::nextFire);
}

bool RangeAttack::Fire() {
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->Bullet < 1) return false;
  // The shot needs a time strictly later than nextFire: with a fireRate of 0.5, a shot at 10.0
  // blocks further ones up to and including 10.5.
  if (Time::Now() <= nextFire) return false;
  nextFire = Time::Now() + fireRate;
  gm->Bullet -= 1;
  StartCoroutine(FireAfter(fireDelay));
  return true;
}

// The facing is read when the projectile appears, not when the shot was ordered.
Routine RangeAttack::FireAfter(float delay) {
  co_await WaitFor::Seconds(delay);
  Vec2 direction = transform().LocalScale().x > 0 ? Vec2(1, 0) : Vec2(-1, 0);
  if (inverseDirection) direction = -direction;
  // Read after the wait, so the projectile leaves from where the shooter is by then.
  Vec3 at = FirePoint ? FirePoint->transform().Position() : transform().Position();
  GameObject* copy = Instantiate(Projectile, at, 0);
  // When nothing could be created the routine just ends, and the bullet stays spent.
  if (!copy) co_return;
  // The field named Projectile hides the class here, hence the game:: prefix.
  if (auto* p = copy->GetComponent<game::Projectile>()) p->Initialize(Object(), direction, {0, 0});
}

}  // namespace fen::game
