// The bunny: thanks the hero once, with its line and its speech bubble. In the park level the
// end of the thanks sends the wolf on its way; elsewhere the bunny just falls quiet.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "game/pickups/FinishFlagActors.h"

namespace fen::game {

class Rabbit final : public Component, public IBunnyThanks {
 public:
  static Ref<Rabbit> Instance;
  Ref<GameObject> dialogueBubble;
  Ref<Animator> animator;
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> bunnyThanksAudio;
  bool thanked = false;

  // Starts the thanks; ignored while they run and for ever after they have ended.
  void ThankYou() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  bool CanThank() const;
  void EndThanks();
  void SendTheWolf() const;
};

}  // namespace fen::game
