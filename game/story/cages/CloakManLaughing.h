// The cloaked man of "BunnyScene": once the hero has saved the bunny he walks up to it, laughs,
// and his laugh ends the scene with the finish screen.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "game/story/cages/CloakManWalk.h"

namespace fen::game {

class CloakManLaughing final : public Component {
 public:
  Ref<Animator> animator;
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> laughingAudio;

  void Start() override;
  void Update() override;

 private:
  CloakManWalk::Progress progress_;
  Ref<Component> cue_;  // the bunny's rescuer, found once
};

}  // namespace fen::game
