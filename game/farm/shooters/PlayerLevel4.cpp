/*
 * Each frame looks for ground at the feet, then rewrites the body's velocity from the input,
 * leaving the falling to the physics engine.
 */
#include "game/farm/shooters/PlayerLevel4.h"

#include "engine/components/Physics2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

// A friend of the walker, giving the registration access to its private fields.
struct PlayerLevel4Registration {
  static void Fields(TypeBuilder<PlayerLevel4>& t) {
    t.Field("moveSpeed", &PlayerLevel4::moveSpeed);
    t.Field("jumpForce", &PlayerLevel4::jumpForce);
    t.Field("groundCheck", &PlayerLevel4::groundCheck);
    t.Field("groundLayer", &PlayerLevel4::groundLayer);
    t.Field("rb", &PlayerLevel4::rb);
    t.Field("isGrounded", &PlayerLevel4::isGrounded);
  }
};

FEN_REGISTER(PlayerLevel4) {
  PlayerLevel4Registration::Fields(t);
}

namespace {
constexpr float kGroundCheckRadius = 0.1f;
}

void PlayerLevel4::Start() {
  rb = Object()->GetComponent<Rigidbody2D>();
}

void PlayerLevel4::Update() {
  // With no feet object the circle is centred on the walker itself.
  Vec3 feet = groundCheck ? groundCheck->transform().Position() : transform().Position();
  isGrounded = Physics2D::OverlapCircle(Vec2(feet), kGroundCheckRadius, groundLayer) != nullptr;
  if (!rb) return;
  // Starting from the current velocity keeps the vertical part, so gravity goes on building up
  // between frames.
  Vec2 v = rb->Velocity();
  v.x = Input::GetAxis("Horizontal") * moveSpeed;
  // The jump replaces the vertical speed instead of adding to it, so its height does not depend on
  // how the walker was moving up or down.
  if (isGrounded && Input::GetButtonDown("Jump")) v.y = jumpForce;
  rb->SetVelocity(v);
}

}  // namespace fen::game
