// A snake that strikes at the hero passing by: the strike is its animation and hiss; what the
// bite does is the business of the damage the snake's object carries.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"

namespace fen::game {

class Snake final : public Component {
 public:
  Ref<Animator> animator;
  std::shared_ptr<const AudioClip> clip;
  bool playClip = false;
  Ref<AudioSource> audioSource;

  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
