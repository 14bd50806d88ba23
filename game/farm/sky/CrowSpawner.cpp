/*
 * A chain of short coroutines: each waits, spawns one crow, counts it and starts the next while
 * the count allows.
 */
#include "game/farm/sky/CrowSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(CrowSpawner) {
  t.Field("crowPrefab", &CrowSpawner::crowPrefab);
  t.Field("crowCount", &CrowSpawner::crowCount);
}

namespace {
constexpr float kCrowInterval = 30;
constexpr int kLastRerun = 2;  // runs again while at most this many crows have flown
}  // namespace

void CrowSpawner::Start() {
  StartCoroutine(SpawnCrow());
}

Routine CrowSpawner::SpawnCrow() {
  co_await WaitSeconds(kCrowInterval);
  kit::SpawnIfSet(crowPrefab, transform().Position());
  crowCount += 1;
  // Counts of 1 and 2 start another round and 3 ends the chain. The count rises even when no
  // prefab is set, so the chain ends then too.
  if (crowCount <= kLastRerun) StartCoroutine(SpawnCrow());
}

}  // namespace fen::game
