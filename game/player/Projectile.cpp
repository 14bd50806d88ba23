/*
 * Sorts each trigger contact of a projectile and passes it to one virtual hook, leaving movement
 * and effects to the derived kinds. Initialize has to run after the object is created, since the
 * owner test and the flight direction depend on what it stores.
 */
#include "game/player/Projectile.h"

#include <cmath>

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

FEN_REGISTER(Projectile) {
  t.Field("Speed", &Projectile::Speed);
  t.Field("LayerCollision", &Projectile::LayerCollision);
  t.Field("Owner", &Projectile::Owner);
  t.Field("Direction", &Projectile::Direction);
  t.Field("InitialVelocity", &Projectile::InitialVelocity);
}

// The angle comes from atan2, so the direction need not have length 1: (0, 2) gives 90 degrees and
// (-1, 0) gives 180. OnInitialized is called last so that derived kinds find the fields filled in.
void Projectile::Initialize(GameObject* owner, Vec2 direction, Vec2 initialVelocity) {
  // The projectile's right axis points where it flies.
  transform().SetRotation(std::atan2(direction.y, direction.x) * kRad2Deg);
  Owner = owner;
  Direction = direction;
  InitialVelocity = initialVelocity;
  OnInitialized();
}

void Projectile::OnTriggerEnter2D(Collider2D* other) {
  GameObject* obj = other->Object();
  // The layer test comes first, so an owner on a layer outside the mask is reported as not
  // collided with.
  if (!LayerCollision.Contains(obj->layer)) {
    OnNotCollideWith(other);
    return;
  }
  if (Owner.Get() == obj) {
    OnCollideOwner();
    return;
  }
  ICanTakeDamage* damageable = nullptr;
  bool isProjectile = false;
  // One pass answers both questions, keeping the first damageable component found. A projectile
  // that can itself take damage goes to OnCollideOther instead of being damaged.
  for (auto& c : obj->Components()) {
    if (!damageable) damageable = dynamic_cast<ICanTakeDamage*>(c.get());
    isProjectile = isProjectile || dynamic_cast<Projectile*>(c.get());
  }
  if (damageable && !isProjectile) {
    OnCollideTakeDamage(other, damageable);
    return;
  }
  OnCollideOther(other);
}

}  // namespace fen::game
