// What both cloaked men do once called: walk up to the bunny or the spider, laugh, and when
// the laugh has ended show the level's finish screen, once.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"

namespace fen::game {

class ICloakManCue;

struct CloakManWalk {
  Component& man;
  Ref<Animator>& animator;
  Ref<AudioSource>& audioSource;
  const std::shared_ptr<const AudioClip>& laughingAudio;
  float stopDistance;  // how close he comes before laughing
  // The laugh's end also ends the level through the game manager, so what the hero gathered
  // there is kept (in a level; a story scene's panel shows a level finished before).
  bool endsLevel = false;

  struct Progress {
    bool laughed = false;   // the laugh has started (also without a "Laugh" bool to hold it)
    bool finished = false;  // the finish screen has been asked for
  };

  // One frame of his act.
  void Step(const ICloakManCue& cue, Progress& progress) const;
};

}  // namespace fen::game
