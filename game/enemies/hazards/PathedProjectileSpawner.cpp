/*
 * Fires on a timer kept in nextFireRate, which Update compares with the game clock and Fire's
 * caller renews before each shot. Start stamps it with the current time, so the first shot comes
 * one full interval later.
 */
#include "game/enemies/hazards/PathedProjectileSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/hazards/PathedProjectile.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(PathedProjectileSpawner) {
  t.Field("Destination", &PathedProjectileSpawner::Destination);
  t.Field("Projectile", &PathedProjectileSpawner::Projectile);
  t.Field("SpawnEffect", &PathedProjectileSpawner::SpawnEffect);
  t.Field("spawnSound", &PathedProjectileSpawner::spawnSound);
  t.Field("spawnSoundVolume", &PathedProjectileSpawner::spawnSoundVolume);
  t.Field("speed", &PathedProjectileSpawner::speed);
  t.Field("fireRate", &PathedProjectileSpawner::fireRate);
  t.Field("nextFireRate", &PathedProjectileSpawner::nextFireRate);
}

void PathedProjectileSpawner::Start() {
  nextFireRate = Time::Now();
}

void PathedProjectileSpawner::Update() {
  if (!kit::GameIsPlaying()) return;
  // With a last shot at 10 and an interval of 2, frames before 12 do nothing. A shot at 12.01
  // moves the next to 14.01: delays are not caught up.
  if (Time::Now() < nextFireRate + fireRate) return;
  nextFireRate = Time::Now();
  Fire();
}

void PathedProjectileSpawner::Fire() {
  Vec3 at = transform().Position();
  // Without a spawned projectile the effect and sound still play.
  if (GameObject* shot = kit::SpawnIfSet(Projectile, at, 0))
    if (auto* pathed = shot->GetComponent<PathedProjectile>())
      pathed->Initalize(Destination.Get(), speed);
  kit::SpawnIfSet(SpawnEffect, at, 0);
  kit::PlaySfx(spawnSound, spawnSoundVolume);
}

}  // namespace fen::game
