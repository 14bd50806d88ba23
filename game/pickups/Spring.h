// Launches the hero upwards when he lands on it from above.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/core/Component.h"

namespace fen::game {

class Spring final : public Component {
 public:
  float pushUp = 0;
  std::shared_ptr<const AudioClip> soundEffect;
  float centerOffset = 0.2f;  // the hero must be this far above the spring's pivot
  float soundEffectVolume = 0.5f;
  Ref<Animator> anim;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
