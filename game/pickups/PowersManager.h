// A power pickup ("bone"): one more power for the hero, gone for good once taken.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class PowersManager final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  // Kept for the scene data; this pickup gives neither coins nor points.
  int coinToAdd = 1;
  int pointToAdd = 25;
  Prefab Effect;
  bool isRespawnCheckPoint = true;  // unused: the pickup is destroyed
  std::vector<Clip> sound = std::vector<Clip>(4);
  float soundVolume = 0.5f;
  int random = 0;  // never drawn: the first clip is the one played

  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  // Destroying waits for the end of the frame; a second touch before then must not count.
  bool taken_ = false;
};

}  // namespace fen::game
