// The ghost: a cloaked figure waiting, hidden, ahead of the hero. A ghost trigger point shows
// it; it glides towards the hero, fading as the distance shrinks, vanishes once it has passed
// him and waits at its next start point. On the farm it shocks the sun and makes it laugh.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace fen::game {

class GhostController final : public Component {
 public:
  static Ref<GhostController> instance;
  Ref<GameObject> ghost;
  std::vector<Ref<GameObject>> startPoints;  // one per appearance, in order
  int number = 0;                            // the current appearance
  int speed = 0;                             // glide, units per second
  bool fadeinOut = false;                    // an appearance is under way
  Color initColor{1, 1, 1, 1};
  Color finColor{1, 1, 1, 0};
  Color lerpedColor;
  float initX = 0;    // the ghost's x at the start of the frame
  float finX = 0;     // the hero's x at the start of the frame
  float initDis = 0;  // hero minus ghost, last measured before the appearance

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  void Glide();
  void Vanish();
  void PlaceAtStartPoint();
  void Tint(Color color);
};

}  // namespace fen::game
