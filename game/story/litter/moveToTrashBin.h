// A piece of litter: counts as one task of the level when collected, then flies into the bin
// and is gone half a second later. The hero collects it by touch, except in the level where
// litter is shot.
#pragma once

#include "engine/components/ParticleSystem.h"
#include "engine/core/Component.h"

namespace fen::game {

class moveToTrashBin final : public Component {
 public:
  Ref<ParticleSystem> DustBinEffect;  // on the object tagged "binEffect"
  float speed = 0.09f;                // share of the way to the bin per second
  bool moveCoin = false;              // collected and flying
  Ref<GameObject> target;             // the bin, tagged "Collected"
  int addScore = 1;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  bool Collectable() const;
  void Collect();
};

}  // namespace fen::game
