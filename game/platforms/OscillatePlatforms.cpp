/*
 * Moves the object along a sine around its start position and carries the hero with it. Update
 * computes each position afresh from the stored start, so no drift builds up. The trigger
 * callbacks make the hero a child on entry, which lets him follow the transform, and detach him on
 * exit.
 */
#include "game/platforms/OscillatePlatforms.h"

#include <cmath>

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(OscillatePlatforms) {
  t.Field("amplitude", &OscillatePlatforms::amplitude);
  t.Field("frequency", &OscillatePlatforms::frequency);
  t.Field("yOffset", &OscillatePlatforms::yOffset);
  t.Field("moveSpeed", &OscillatePlatforms::moveSpeed);
  t.Field("horizontalOscillation", &OscillatePlatforms::horizontalOscillation);
}

namespace {
constexpr float kTwoPi = 6.2831855f;
}

void OscillatePlatforms::Start() {
  // The centre of the swing: moving the object later has no lasting effect, as Update sets the
  // position from this.
  initialPosition = transform().Position();
  rb = Object()->GetComponent<Rigidbody2D>();
}

void OscillatePlatforms::Update() {
  time += Time::DeltaTime();
  // With amplitude 2 and frequency 0.5, half a second gives sin(pi / 2) = 1, so a shift of 2.
  float s = amplitude * std::sin(time * frequency * kTwoPi);
  Vec3 p = initialPosition;
  if (horizontalOscillation)
    p.x += s + yOffset;
  else
    p.y += s + yOffset;
  transform().SetPosition(p);
  if (rb) rb->SetVelocity({Input::GetAxis("Horizontal") * moveSpeed, rb->Velocity().y});
}

void OscillatePlatforms::OnTriggerEnter2D(Collider2D* other) {
  if (Player* hero = kit::HeroOf(other)) hero->transform().SetParent(&transform());
}

void OscillatePlatforms::OnTriggerExit2D(Collider2D* other) {
  if (Player* hero = kit::HeroOf(other)) Release(hero);
}

// A hero who has already stepped onto a neighbouring platform belongs to that one now.
void OscillatePlatforms::Release(Player* hero) {
  if (hero->transform().Parent() == &transform()) hero->transform().SetParent(nullptr);
}

}  // namespace fen::game
