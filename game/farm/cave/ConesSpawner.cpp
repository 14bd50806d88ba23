/*
 * Springs a trap once: the first touch by a playing hero switches the trigger off and starts two
 * coroutines side by side. One blinks the mark, the other sets off the cones in list order and
 * then removes the spawner. They wait on different clocks and neither waits for the other.
 */
#include "game/farm/cave/ConesSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/cave/CaveCones.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(ConesSpawner) {
  t.Field("cones", &ConesSpawner::cones);
  t.Field("collider", &ConesSpawner::collider);
  t.Field("excalmationMark", &ConesSpawner::excalmationMark);
  t.Field("exclamationcount", &ConesSpawner::exclamationcount);
}

namespace {
constexpr float kBlinkStep = 0.05f;
constexpr int kBlinks = 5;
// Wall-clock seconds between two cones: the engine's real-time wait, which runs on the
// simulated wall clock in headless runs and replays.
constexpr float kConeEvery = 0.5f;
constexpr float kRemoveAfter = 1;
}  // namespace

void ConesSpawner::Start() {
  collider = Object()->GetComponent<Collider2D>();
  excalmationMark = transform().ChildCount() ? &transform().GetChild(0)->gameObject() : nullptr;
  kit::SetShown(excalmationMark, false);
  exclamationcount = 0;
}

void ConesSpawner::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  // A hero who is not playing leaves the collider on, so the trap stays armed for a later entry.
  if (!hero || !hero->isPlaying || !collider || !collider->Enabled()) return;
  collider->SetEnabled(false);  // once only
  StartCoroutine(Exclamation());
  StartCoroutine(DropCones());
}

Routine ConesSpawner::Exclamation() {
  // Five passes of 0.05 s shown and 0.05 s hidden take about 0.5 s.
  do {
    kit::SetShown(excalmationMark, true);
    exclamationcount += 1;
    co_await WaitSeconds(kBlinkStep);
    kit::SetShown(excalmationMark, false);
    co_await WaitSeconds(kBlinkStep);
  } while (exclamationcount < kBlinks);
}

Routine ConesSpawner::DropCones() {
  for (size_t i = 0; i < cones.size(); ++i) {
    // The wait comes first and is spent even on a broken cone: three cones are due at 0.5, 1.0 and
    // 1.5 s.
    co_await WaitRealSeconds(kConeEvery);
    // A cone already broken is skipped.
    if (CaveCones* cone = cones[i].Get()) cone->MakeConeFall();
  }
  Destroy(Object(), kRemoveAfter);
}

}  // namespace fen::game
