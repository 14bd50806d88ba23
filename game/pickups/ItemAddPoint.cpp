/*
 * Adds points on touch, shows them as a floating number and deactivates the object, which the
 * respawn callback reactivates with no flag to prevent it.
 */
#include "game/pickups/ItemAddPoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(ItemAddPoint) {
  t.Field("pointToAdd", &ItemAddPoint::pointToAdd);
  t.Field("PointEffect", &ItemAddPoint::PointEffect);
  t.Field("soundEffect", &ItemAddPoint::soundEffect);
  t.Field("soundEffectVolume", &ItemAddPoint::soundEffectVolume);
}

void ItemAddPoint::OnTriggerEnter2D(Collider2D* other) {
  // Refuses a second touch after the item has been taken.
  if (!Object()->ActiveInHierarchy() || !kit::HeroOf(other)) return;
  // A value of 50 shows as "+50"; 0 is not filtered out and shows as "+0".
  kit::ShowFloatingText("+" + std::to_string(pointToAdd), transform().Position(),
                            Color::White());
  if (GameManager::Instance) GameManager::Instance->AddPoint(pointToAdd);
  kit::SpawnIfSet(PointEffect, transform().Position());
  kit::PlaySfx(soundEffect, soundEffectVolume);
  Object()->SetActive(false);
}

void ItemAddPoint::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  Object()->SetActive(true);
}

}  // namespace fen::game
