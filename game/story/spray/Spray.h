// The hero's cleansing spray: on the spray object, which is active only while the hero sprays.
// What its trigger area touches is treated by tag: plants and bees lose toxicity at the spray's
// rate, children thank, puddles turn to water, and the farm's targets count down to their cure.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class Spray final : public Component {
 public:
  float toxicWaste = 0;  // toxicity a plant or bee loses per second of contact

  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  // Plants and bees wait while the hero's spray is blocked by something in front of it.
  static bool SprayBlocked();
};

}  // namespace fen::game
