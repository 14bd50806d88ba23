// The trigger under a row of hanging cones. When the hero walks in, an exclamation mark blinks
// above it and the cones are set off one after another, half a second of wall-clock time apart
// (the pause menu does not hold them back); then the spawner is gone.
#pragma once

#include <vector>

#include "engine/components/Collider2D.h"
#include "engine/core/Component.h"

namespace fen::game {

class CaveCones;

class ConesSpawner final : public Component {
 public:
  std::vector<Ref<CaveCones>> cones;  // in dropping order
  Ref<Collider2D> collider;
  Ref<GameObject> excalmationMark;  // child 0
  int exclamationcount = 0;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  Routine Exclamation();
  Routine DropCones();
};

}  // namespace fen::game
