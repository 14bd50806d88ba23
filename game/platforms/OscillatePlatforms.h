// Swings an object along a sine wave, up and down or left and right, and carries the hero by
// holding him as a child while he is in its trigger area.
#pragma once

#include "engine/base/Math.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"

namespace fen::game {

class Player;

class OscillatePlatforms final : public Component {
 public:
  float amplitude = 1;
  float frequency = 1;  // cycles per second
  float yOffset = 0;    // shifts the swing along its own axis
  float moveSpeed = 2;
  bool horizontalOscillation = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  Vec3 initialPosition;
  float time = 0;
  Ref<Rigidbody2D> rb;

  void Release(Player* hero);
};

}  // namespace fen::game
