// The cloaked man at the end of level 3: once the spider has thanked the hero he walks up to
// it, laughs, and when his laugh has ended the level ends (coins, points and progress kept)
// with the finish screen.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "game/story/cages/CloakManWalk.h"

namespace fen::game {

class CloackManAppearsAgain final : public Component {
 public:
  static Ref<CloackManAppearsAgain> instance;
  Ref<Animator> animator;
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> laughingAudio;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  CloakManWalk::Progress progress_;
  Ref<Component> cue_;  // the thankful spider, found once
};

}  // namespace fen::game
