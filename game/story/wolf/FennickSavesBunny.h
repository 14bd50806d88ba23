// The hero in the bunny's scene: after a moment he walks to the bunny, which thanks him; five
// seconds after he arrives the cloaked man is due (he watches `cloakmanComes`).
#pragma once

#include "engine/components/Animator.h"
#include "engine/core/Component.h"

namespace fen::game {

class FennickSavesBunny final : public Component {
 public:
  static Ref<FennickSavesBunny> instance;
  bool move = false;
  Ref<GameObject> bunny;
  Ref<Animator> anim;
  bool cloakmanComes = false;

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
