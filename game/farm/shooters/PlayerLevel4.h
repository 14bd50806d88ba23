// A small stand-alone walker driven by the physics engine: the "Horizontal" axis sets its speed
// across, the "Jump" button lifts it off the ground. It knows nothing of the rest of the game.
#pragma once

#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace fen::game {

class PlayerLevel4 final : public Component {
 public:
  float moveSpeed = 5;
  float jumpForce = 7;
  Ref<GameObject> groundCheck;  // the feet: the ground is looked for in a small circle here
  LayerMask groundLayer;

  bool IsGrounded() const { return isGrounded; }

  void Start() override;
  void Update() override;

 private:
  friend struct PlayerLevel4Registration;
  Ref<Rigidbody2D> rb;
  bool isGrounded = false;
};

}  // namespace fen::game
