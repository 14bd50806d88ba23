// The two stops of the hero's walk out after the boss: the pre-final one, a scripted pause
// after which he walks on, and the final one, a bow among particles and a last voice-over
// before the level is finished.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace fen::game {

class FinalTrigger final : public Component {
 public:
  std::vector<Ref<GameObject>> particles;
  std::shared_ptr<const AudioClip> clip;
  bool PreFinal = false;

  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void PreFinalStop();
  void FinalStop();
};

}  // namespace fen::game
