/*
 * Runs a melee strike in two stages. Attack checks the cooldown and starts a coroutine; after the
 * delay, Strike gathers the colliders in a circle and hurts those whose object can take damage.
 */
#include "game/player/MeleeAttack.h"

#include "engine/components/Collider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

FEN_REGISTER(MeleeAttack) {
  t.Field("CollisionMask", &MeleeAttack::CollisionMask);
  t.Field("multiDamage", &MeleeAttack::multiDamage);
  t.Field("damageToGive", &MeleeAttack::damageToGive);
  t.Field("pushObject", &MeleeAttack::pushObject);
  t.Field("MeleePoint", &MeleeAttack::MeleePoint);
  t.Field("areaSize", &MeleeAttack::areaSize);
  t.Field("attackRate", &MeleeAttack::attackRate);
  t.Field("attackAfterTime", &MeleeAttack::attackAfterTime);
  t.Field("nextAttack", &MeleeAttack::nextAttack);
}

namespace {
ICanTakeDamage* DamageableOn(const GameObject& obj) {
  // ICanTakeDamage is an interface beside the component classes, so each component is tested by
  // cast; the first match takes the hit.
  for (auto& c : obj.Components())
    if (auto* d = dynamic_cast<ICanTakeDamage*>(c.get())) return d;
  return nullptr;
}
}  // namespace

bool MeleeAttack::Attack() {
  if (!(Time::Now() > nextAttack)) return false;
  // Counted from the start of the swing, not from its landing: with a rate of 0.5, a strike at 10
  // blocks others until just after 10.5.
  nextAttack = Time::Now() + attackRate;
  StartCoroutine(Strike(attackAfterTime));
  return true;
}

// The delay lets the animation reach its hitting frame; the strike lands even if the hero
// died meanwhile.
Routine MeleeAttack::Strike(float delay) {
  co_await WaitFor::Seconds(delay);
  // Read after the wait, so the circle is where the hero is now.
  Vec2 center =
      MeleePoint ? Vec2(MeleePoint->transform().Position()) : Vec2(transform().Position());
  auto hits = Physics2D::CircleCastAll(center, areaSize, {0, 0}, 0, CollisionMask);
  for (const RaycastHit2D& hit : hits) {
    // Earlier hits may have removed later targets.
    if (!hit.collider) continue;
    ICanTakeDamage* target = DamageableOn(*hit.collider->Object());
    if (!target) continue;
    target->TakeDamage(damageToGive, pushObject, Object());
    // Only a target that took damage ends a single-hit strike; objects without one are passed
    // over.
    if (!multiDamage) break;
  }
}

}  // namespace fen::game
