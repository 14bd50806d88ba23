#include "game/pickups/ItemAddPoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/pickups/PickupSupport.h"

namespace fen::game {

FEN_REGISTER(ItemAddPoint) {
  t.Field("pointToAdd", &ItemAddPoint::pointToAdd);
  t.Field("PointEffect", &ItemAddPoint::PointEffect);
  t.Field("soundEffect", &ItemAddPoint::soundEffect);
  t.Field("soundEffectVolume", &ItemAddPoint::soundEffectVolume);
}

void ItemAddPoint::OnTriggerEnter2D(Collider2D* other) {
  if (!Object()->ActiveInHierarchy() || !pickups::HeroOf(other)) return;
  pickups::ShowFloatingText("+" + std::to_string(pointToAdd), transform().Position(),
                            Color::White());
  if (GameManager::Instance) GameManager::Instance->AddPoint(pointToAdd);
  pickups::SpawnIfSet(PointEffect, transform().Position());
  pickups::PlaySfx(soundEffect, soundEffectVolume);
  Object()->SetActive(false);
}

void ItemAddPoint::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  Object()->SetActive(true);
}

}  // namespace fen::game
