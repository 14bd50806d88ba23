/*
 * Touching the trigger sets a flag, and while it is set the gate moves each frame towards this
 * object's own x and y. A respawn clears the flag and puts the gate back where Start found it, so
 * Start has to run before that.
 */
#include "game/facility/CloseGateBoss.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(CloseGateBoss) {
  t.Field("close", &CloseGateBoss::close);
  t.Field("TheGate", &CloseGateBoss::TheGate);
}

namespace {
// A step per frame, as the gate was tuned: it closes in frames, not seconds.
constexpr float kStepPerFrame = 0.1f;
}  // namespace

void CloseGateBoss::Start() {
  if (TheGate) openAt_ = TheGate->transform().Position();
}

void CloseGateBoss::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  close = false;
  if (TheGate) TheGate->transform().SetPosition(openAt_);
}

void CloseGateBoss::OnTriggerEnter2D(Collider2D* other) {
  if (kit::HeroOf(other)) close = true;
}

void CloseGateBoss::Update() {
  if (!close || !TheGate) return;
  Vec3 target = transform().Position();
  Vec3 p = TheGate->transform().Position();
  float dx = target.x - p.x, dy = target.y - p.y;
  float d = std::sqrt(dx * dx + dy * dy);
  // Snapping within one step prevents overshoot and keeps d above zero for the division below:
  // from 0.25 away the gate goes to 0.15, 0.05, then lands.
  if (d < kStepPerFrame) {
    TheGate->transform().SetPosition({target.x, target.y, 0});
    return;
  }
  TheGate->transform().SetPosition({p.x + dx / d * kStepPerFrame, p.y + dy / d * kStepPerFrame, 0});
}

}  // namespace fen::game
