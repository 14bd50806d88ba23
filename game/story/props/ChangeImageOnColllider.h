// A prop that changes its look the first time the hero touches it, with an optional thud.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"

namespace fen::game {

class ChangeImageOnColllider final : public Component {
 public:
  Ref<GameObject> ShowImage;
  Ref<GameObject> HideImage;
  bool hasTrue = false;
  std::shared_ptr<const AudioClip> impact;
  Ref<AudioSource> audioSource;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
