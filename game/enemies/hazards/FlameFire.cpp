/*
 * An endless coroutine started in Start fires a burst after each wait, and isFiring links it to
 * the trigger callback. Fire raises the flag; Stopped or the first burn lowers it.
 */
#include "game/enemies/hazards/FlameFire.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(FlameFire) {
  t.Field("fireRate", &FlameFire::fireRate);
  t.Field("damageToPlayer", &FlameFire::damageToPlayer);
  t.Field("anim", &FlameFire::anim);
  t.Field("isFiring", &FlameFire::isFiring);
  t.Op("Fire", &FlameFire::Fire);
  t.Op("Stopped", &FlameFire::Stopped);
}

namespace {
constexpr const char* kFireTrigger = "fire";
constexpr Vec2 kBurnPush{5, 5};
}  // namespace

void FlameFire::Start() {
  anim = Object()->GetComponent<Animator>();
  StartCoroutine(BurstCo());
}

Routine FlameFire::BurstCo() {
  for (;;) {
    // The wait comes first, so with a rate of 3 the first burst comes three seconds after the
    // start.
    co_await WaitSeconds(fireRate);  // read anew each cycle
    Fire();
  }
}

void FlameFire::Fire() {
  if (anim) anim->SetTrigger(kFireTrigger);
  isFiring = true;
}

void FlameFire::Stopped() {
  isFiring = false;
}

void FlameFire::OnTriggerStay2D(Collider2D* other) {
  // Called for as long as something overlaps, so without the flag the hero would be hurt again on
  // each call.
  if (!isFiring) return;
  Player* hero = kit::HeroOf(other);
  if (!hero) return;
  hero->TakeDamage(damageToPlayer, kBurnPush, Object());
  isFiring = false;  // one burn per burst
}

}  // namespace fen::game
