// A shot that flies in a straight line to a fixed destination and bursts there. The hero may
// shoot it down, for points when his bullet does it.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class PathedProjectile final : public Component, public ICanTakeDamage {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Ref<GameObject> _destination;
  float _speed = 0;
  bool canBeKill = false;
  Prefab DestroyEffect;
  int pointToGivePlayer = 0;
  Clip soundDestroy;
  float soundDestroyVolume = 0.5f;

  void Initalize(GameObject* destination, float speed);
  void Update() override;
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;

 private:
  void Burst();
  static bool ShotByHero(GameObject* instigator);

  bool burst_ = false;  // gone at the end of this frame
};

}  // namespace fen::game
