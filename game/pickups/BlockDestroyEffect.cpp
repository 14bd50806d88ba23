/*
 * Throws a block fragment, keeps its collider off for a moment, then fades it out and destroys its
 * object. Start fetches the components and gives the push. Update runs two countdowns side by
 * side, one for the collider and one for the lifetime, and calls Fade in each frame once the
 * lifetime has run out.
 */
#include "game/pickups/BlockDestroyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(BlockDestroyEffect) {
  t.Field("forceMin", &BlockDestroyEffect::forceMin);
  t.Field("forceMax", &BlockDestroyEffect::forceMax);
  t.Field("timeToLive", &BlockDestroyEffect::timeToLive);
  t.Field("rig", &BlockDestroyEffect::rig);
  t.Field("col", &BlockDestroyEffect::col);
  t.Field("rend", &BlockDestroyEffect::rend);
  t.Field("color", &BlockDestroyEffect::color);
  t.Field("alpha", &BlockDestroyEffect::alpha);
  t.Field("delayToCollision", &BlockDestroyEffect::delayToCollision);
}

namespace {
constexpr float kFadePerFrame = 0.05f;
constexpr float kGoneBelow = 0.05f;
}  // namespace

void BlockDestroyEffect::Start() {
  rig = Object()->GetComponent<Rigidbody2D>();
  col = Object()->GetComponent<BoxCollider2D>();
  rend = Object()->GetComponent<SpriteRenderer>();
  // Pieces would catch on the block they come from; they turn solid a moment later.
  if (col) col->SetEnabled(false);
  // Fade rebuilds the colour from this copy, so red, green and blue stay as they were at start.
  if (rend) color = rend->color;
  if (rig) {
    rig->SetVelocity(
        {Random::Range(forceMin.x, forceMax.x), Random::Range(forceMin.y, forceMax.y)});
    rig->AddTorque(float(Random::Range(100, 1000)));
  }
}

void BlockDestroyEffect::Update() {
  float dt = Time::DeltaTime();
  timeToLive -= dt;
  delayToCollision -= dt;
  if (delayToCollision <= 0 && col && !col->Enabled()) col->SetEnabled(true);
  if (timeToLive <= 0) Fade();
}

void BlockDestroyEffect::Fade() {
  // Each call keeps 95% of the alpha: from 1 to 0.95, 0.9025 and so on, dropping below 0.05 on the
  // 59th call.
  alpha += (0 - alpha) * kFadePerFrame;
  if (rend) rend->color = {color.r, color.g, color.b, alpha};
  if (alpha < kGoneBelow) Destroy(Object());
}

}  // namespace fen::game
