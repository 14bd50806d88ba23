/*
 * Hangs until MakeConeFall or a direct start of Shake sets it off; the coroutine then makes the
 * body dynamic, and that body type is the only record that the cone is falling. Trigger contacts
 * end it: the hero at any stage, the ground layers only during the fall.
 */
#include "game/farm/cave/CaveCones.h"

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/LevelManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(CaveCones) {
  t.Field("rb", &CaveCones::rb);
  t.Field("effect", &CaveCones::effect);
  t.Field("layermask", &CaveCones::layermask);
  t.Field("shakeCount", &CaveCones::shakeCount);
  t.Op("MakeConeFall", &CaveCones::MakeConeFall);
}

namespace {
constexpr float kShakeStep = 0.05f;
constexpr float kShakeAngle = 5;
constexpr int kShakes = 5;
}  // namespace

void CaveCones::Start() {
  rb = Object()->GetComponent<Rigidbody2D>();
  shakeCount = 0;
}

void CaveCones::MakeConeFall() {
  StartCoroutine(Shake());
}

// Each pass takes two waits of 0.05 seconds, so five passes last 0.5. The count is a member reset
// only in Start, so a later run starts from the old value and stops after one pass.
Routine CaveCones::Shake() {
  for (;;) {
    shakeCount += 1;
    co_await WaitSeconds(kShakeStep);
    transform().SetRotation(-kShakeAngle);
    co_await WaitSeconds(kShakeStep);
    transform().SetRotation(kShakeAngle);
    if (shakeCount >= kShakes) break;
  }
  transform().SetRotation(0);
  if (rb) rb->SetBodyType(BodyType::Dynamic);
}

bool CaveCones::Falling() const {
  return rb && rb->bodyType == BodyType::Dynamic;
}

void CaveCones::OnTriggerEnter2D(Collider2D* other) {
  // A cone already being destroyed ignores further contacts, so it can't burst or kill twice.
  if (!other || Object()->IsDestroying()) return;
  if (Player* hero = kit::HeroOf(other)) {
    // A hero who is not in play neither dies nor breaks the cone.
    if (!hero->isPlaying) return;
    Log::Info("Kill Player");
    if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
    Break(hero->transform().Position());
    return;
  }
  // While hanging it rests against the roof; only a falling cone breaks on the ground.
  if (Falling() && layermask.Contains(other->Object()->layer)) Break(transform().Position());
}

void CaveCones::Break(Vec3 at) {
  kit::SpawnIfSet(effect, at, 0);
  Destroy(Object());
}

}  // namespace fen::game
