// The hanging monster's lookout: the hero entering its area drops the monster on its spring.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"

namespace fen::game {

class DetectMonsterFalling final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Ref<Rigidbody2D> monsterIV;
  Clip soundShowUp;

  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
