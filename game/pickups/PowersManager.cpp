/*
 * Calls AddPowers on the hero's touch and destroys the object, so unlike the pickups that only
 * deactivate, it has no respawn callback.
 */
#include "game/pickups/PowersManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(PowersManager) {
  t.Field("coinToAdd", &PowersManager::coinToAdd);
  t.Field("pointToAdd", &PowersManager::pointToAdd);
  t.Field("Effect", &PowersManager::Effect);
  t.Field("isRespawnCheckPoint", &PowersManager::isRespawnCheckPoint);
  t.Field("sound", &PowersManager::sound);
  t.Field("soundVolume", &PowersManager::soundVolume);
  t.Field("random", &PowersManager::random);
}

void PowersManager::OnTriggerEnter2D(Collider2D* other) {
  // The flag, not the active state, guards against double counting, since the object is still
  // active until the frame ends.
  if (taken_ || !kit::HeroOf(other)) return;
  taken_ = true;
  // Only the first entry is used, and an empty list has none to read.
  if (!sound.empty()) kit::PlaySfx(sound[0], soundVolume);
  kit::SpawnIfSet(Effect, transform().Position(), transform().Rotation());
  if (GameManager::Instance) GameManager::Instance->AddPowers();
  Destroy(Object());
}

}  // namespace fen::game
