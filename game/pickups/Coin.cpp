/*
 * Pays out coins and points when the hero touches, then switches the object off instead of
 * destroying it, so the respawn callback can switch it on again. The clip index is drawn in Start
 * and kept, so a coin that comes back plays the same sound.
 */
#include "game/pickups/Coin.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(Coin) {
  t.Field("coinToAdd", &Coin::coinToAdd);
  t.Field("pointToAdd", &Coin::pointToAdd);
  t.Field("Effect", &Coin::Effect);
  t.Field("isRespawnCheckPoint", &Coin::isRespawnCheckPoint);
  t.Field("sound", &Coin::sound);
  t.Field("soundVolume", &Coin::soundVolume);
  t.Field("random", &Coin::random);
}

void Coin::Start() {
  random = Random::Range(0, int(sound.size()));
}

void Coin::OnTriggerEnter2D(Collider2D* other) {
  // A second hero collider entering in the same physics pass finds the coin already gone.
  if (!Object()->ActiveInHierarchy() || !kit::HeroOf(other)) return;
  // The range test also covers an empty sound list, for which no index is valid.
  if (random >= 0 && random < int(sound.size())) kit::PlaySfx(sound[random], soundVolume);
  if (GameManager* gm = GameManager::Instance) {
    gm->AddCoin(coinToAdd);
    gm->AddPoint(pointToAdd);
  }
  kit::SpawnIfSet(Effect, transform().Position(), transform().Rotation());
  // A coin worth 0 points shows no floating number.
  if (pointToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointToAdd), transform().Position(), Color::White());
  Object()->SetActive(false);
}

void Coin::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  if (isRespawnCheckPoint) Object()->SetActive(true);
}

}  // namespace fen::game
