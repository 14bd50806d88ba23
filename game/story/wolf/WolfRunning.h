// The wolf of the second level: once the hero has set it off it turns right and runs to its
// cave, a few tenths of a second behind the frames, and vanishes on reaching the cave.
#pragma once

#include "engine/components/Animator.h"
#include "engine/core/Component.h"

namespace fen::game {

class WolfRunning final : public Component {
 public:
  Ref<Animator> anim;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void FaceRight();
  void ScheduleStride();
};

}  // namespace fen::game
