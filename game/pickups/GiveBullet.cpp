/*
 * Gives the hero bullets and points on touch, then deactivates the object. It is not destroyed,
 * because the respawn callback has to be able to reactivate it.
 */
#include "game/pickups/GiveBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(GiveBullet) {
  t.Field("bulletToAdd", &GiveBullet::bulletToAdd);
  t.Field("pointToAdd", &GiveBullet::pointToAdd);
  t.Field("Effect", &GiveBullet::Effect);
  t.Field("isRespawnCheckPoint", &GiveBullet::isRespawnCheckPoint);
  t.Field("sound", &GiveBullet::sound);
  t.Field("soundVolume", &GiveBullet::soundVolume);
}

void GiveBullet::OnTriggerEnter2D(Collider2D* other) {
  // An inactive object means already collected: a second collider of the hero in the same physics
  // pass must not add the bullets twice.
  if (!Object()->ActiveInHierarchy() || !kit::HeroOf(other)) return;
  kit::PlaySfx(sound, soundVolume);
  if (GameManager* gm = GameManager::Instance) {
    gm->AddBullet(bulletToAdd);
    gm->AddPoint(pointToAdd);
  }
  kit::SpawnIfSet(Effect, transform().Position(), transform().Rotation());
  Object()->SetActive(false);
}

void GiveBullet::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  if (isRespawnCheckPoint) Object()->SetActive(true);
}

}  // namespace fen::game
