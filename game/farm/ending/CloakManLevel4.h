// The cloaked man of the farm's ending: released a moment after the hero reaches the finish,
// he walks in from the right to within 5 units of him, laughs, shows his message 2 seconds
// later, and 5 seconds after the laugh the level-finish screen comes up.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "game/pickups/FinishFlagActors.h"

namespace fen::game {

class CloakManLevel4 final : public Component, public ICloakManLeaves {
 public:
  static Ref<CloakManLevel4> instance;
  Ref<Animator> animator;
  bool move = false;  // released: the ending runs
  bool laughed = false;
  bool talked = false;
  float delay = 0;  // seconds since the laugh
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> laughingClip;
  Ref<GameObject> messageCanvas;

  // The finish flag releases him.
  void StartMoving() override { move = true; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  bool finished_ = false;
};

}  // namespace fen::game
