// The hero in the trapped-wolf scene: he walks up to the wolf in its trap and speaks, the wolf
// says sorry, and two seconds after the apology the bunny's scene follows.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"

namespace fen::game {

class HeroTrapsWolf final : public Component {
 public:
  Ref<Animator> anim;
  Ref<Animator> wolfAnim;
  Ref<GameObject> wolf;
  bool isSorry = false;
  bool bunnyCalled = false;
  bool fennickTalking = false;
  bool loaded = false;
  std::shared_ptr<const AudioClip> iamSorryClip;
  std::shared_ptr<const AudioClip> fennickAudio;
  Ref<AudioSource> audioSource;
  Ref<GameObject> sorryBubble;
  Ref<GameObject> fennickBubble;

  void FennickTalks();
  void IamSorry();
  void BunnyScene();

  void Start() override;
  void Update() override;

 private:
  bool Speaking() const;
  void SetHeroBool(const char* name, bool v);
  static void CallTheBunnyScene();
};

}  // namespace fen::game
