/*
 * Flies a shot in a straight line until its time runs out, it hits something or it is shot down
 * itself. Update moves it, while the collision callbacks and TakeDamage react to contact with a
 * sound. Each of these endings goes through End, which leaves the destroy effect at the shot's
 * position and removes the object.
 */
#include "game/player/SimpleProjectile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(SimpleProjectile) {
  t.Base<Projectile>();
  t.Field("Damage", &SimpleProjectile::Damage);
  t.Field("DestroyEffect", &SimpleProjectile::DestroyEffect);
  t.Field("pointToGivePlayer", &SimpleProjectile::pointToGivePlayer);
  t.Field("timeToLive", &SimpleProjectile::timeToLive);
  t.Field("soundHitEnemy", &SimpleProjectile::soundHitEnemy);
  t.Field("soundHitEnemyVolume", &SimpleProjectile::soundHitEnemyVolume);
  t.Field("soundHitNothing", &SimpleProjectile::soundHitNothing);
  t.Field("soundHitNothingVolume", &SimpleProjectile::soundHitNothingVolume);
}

void SimpleProjectile::Update() {
  float dt = Time::DeltaTime();
  timeToLive -= dt;
  // A time to live left at its default of 0 ends the shot on its first update, before it moves.
  if (timeToLive <= 0) {
    End();
    return;
  }
  // The shooter's own motion counts sideways only.
  Vec2 step = Vec2(Direction.x + InitialVelocity.x, Direction.y) * (Speed * dt);
  // Speed scales the shooter's motion too: Direction (1, 0), InitialVelocity.x 0.5 and Speed 10
  // give 15 units a second.
  transform().Translate({step.x, step.y, 0});
}

void SimpleProjectile::OnCollideTakeDamage(Collider2D* /*other*/, ICanTakeDamage* takedamage) {
  // The target receives this object, not the shooter, as the instigator; ShotDownByHero relies on
  // that to reach the shooter through Owner.
  takedamage->TakeDamage(float(Damage), {0, 0}, Object());
  kit::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
  End();
}

void SimpleProjectile::OnCollideOther(Collider2D* /*other*/) {
  kit::PlaySfx(soundHitNothing, soundHitNothingVolume);
  End();
}

// A null instigator, one without a Projectile, or a shot without an owner counts as not the
// hero's.
bool SimpleProjectile::ShotDownByHero(GameObject* instigator) const {
  auto* shot = instigator ? instigator->GetComponent<Projectile>() : nullptr;
  return shot && shot->Owner && shot->Owner->GetComponent<Player>();
}

// The damage amount is ignored, so one hit of any size ends the shot.
void SimpleProjectile::TakeDamage(float /*damage*/, Vec2 /*force*/, GameObject* instigator) {
  if (pointToGivePlayer != 0 && ShotDownByHero(instigator) && GameManager::Instance) {
    GameManager::Instance->AddPoint(pointToGivePlayer);
    kit::ShowFloatingText("+" + std::to_string(pointToGivePlayer), transform().Position(),
                          kit::kPointsYellow);
  }
  kit::PlaySfx(soundHitNothing, soundHitNothingVolume);
  End();
}

void SimpleProjectile::End() {
  kit::SpawnIfSet(DestroyEffect, transform().Position());
  Destroy(Object());
}

}  // namespace fen::game
