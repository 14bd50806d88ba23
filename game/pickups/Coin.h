// A coin: coins and points for the hero, a pickup sound drawn once per coin, and back again
// when the hero continues at the checkpoint it belongs to.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IPlayerRespawnListener.h"

namespace fen::game {

class Coin final : public Component, public IPlayerRespawnListener {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  int coinToAdd = 1;
  int pointToAdd = 25;
  Prefab Effect;
  bool isRespawnCheckPoint = true;
  std::vector<Clip> sound = std::vector<Clip>(4);
  float soundVolume = 0.5f;
  int random = 0;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;
};

}  // namespace fen::game
