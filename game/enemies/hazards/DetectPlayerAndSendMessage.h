// A one-shot trigger: the hero entering calls the operation the scene names on each target
// (this is how bosses and spawners are started), then it switches itself off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace fen::game {

class DetectPlayerAndSendMessage final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Clip detectSound;
  float detectSoundVolume = 0.5f;  // 0 to 1
  std::vector<Ref<GameObject>> Targets;
  std::string message;  // the name of the operation to call

  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
