// A child coughing in the poisoned air (tag "child"): sprayed once, it thanks the hero aloud, or
// with its bubble when the voice channel is busy, then goes back to its idle look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/core/Component.h"

namespace fen::game {

class ChildCoughing final : public Component {
 public:
  std::vector<std::string> sprites;
  Ref<Animator> animator;
  std::shared_ptr<const AudioClip> thankAudio;
  Ref<GameObject> thankBubble;
  bool thanked = false;
  bool audioPlaying = false;

  void Start() override;
  void Update() override;
  void Thanking();
  void Coughing();
  void Idle();

 private:
  void SetLook(bool cough, bool thank);
};

}  // namespace fen::game
