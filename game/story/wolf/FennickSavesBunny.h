// The hero in the bunny's scene: after a moment he walks to the bunny, which thanks him; five
// seconds after he arrives the cloaked man is due (he watches `cloakmanComes`).
#pragma once

#include "engine/components/Animator.h"
#include "engine/core/Component.h"
#include "game/story/cages/CloakManCues.h"

namespace fen::game {

class FennickSavesBunny final : public Component, public IBunnySaved {
 public:
  static Ref<FennickSavesBunny> instance;
  bool move = false;
  Ref<GameObject> bunny;
  Ref<Animator> anim;
  bool cloakmanComes = false;

  // The cloaked man's cue: he comes once `cloakmanComes` is up, and walks to the bunny.
  bool CloakManCalled() const override { return cloakmanComes; }
  GameObject* CalledTo() const override { return bunny.Get(); }

  // One frame of the walk to the bunny, or of standing by it.
  void SaveBunny();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  bool arrived_ = false;  // the cloaked man's cue has been scheduled
};

}  // namespace fen::game
