/*
 * Moves along its own right axis at constant speed, with the sign taken from the x scale once in
 * Start. Leaving view only switches the object off, so the respawn can put it back and switch it
 * on.
 */
#include "game/enemies/hazards/FireEvil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(FireEvil) {
  t.Field("speed", &FireEvil::speed);
  t.Field("_direction", &FireEvil::_direction);
  t.Field("old_position", &FireEvil::old_position);
}

void FireEvil::Start() {
  // Authored facing left: a positive x scale flies left.
  _direction = transform().LocalScale().x > 0 ? -1.f : 1.f;
  old_position = transform().Position();
}

void FireEvil::Update() {
  // With speed 5, a frame of 0.02 s and direction -1 the step is 0.1 against the right axis.
  Vec2 step = transform().Right() * (speed * Time::DeltaTime() * _direction);
  transform().Translate({step.x, step.y, 0});
}

void FireEvil::OnBecameInvisible() {
  Object()->SetActive(false);
}

void FireEvil::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  transform().SetPosition(old_position);
  Object()->SetActive(true);
}

}  // namespace fen::game
