#include "game/enemies/hazards/AutoSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(AutoSpawn) {
  t.Field("SpawnObjects", &AutoSpawn::SpawnObjects);
  t.Field("maxItemsSpawned", &AutoSpawn::maxItemsSpawned);
  t.Field("counter", &AutoSpawn::counter);
  t.Field("autoSpawn", &AutoSpawn::autoSpawn);
  t.Field("TimeMin", &AutoSpawn::TimeMin);
  t.Field("TimeMax", &AutoSpawn::TimeMax);
  t.Field("spawnSound", &AutoSpawn::spawnSound);
  t.Field("spawnSoundVolume", &AutoSpawn::spawnSoundVolume);
  t.Op("Play", &AutoSpawn::Play);
}

void AutoSpawn::Start() {
  if (autoSpawn) Play();
  counter = 0;
}

void AutoSpawn::Play() {
  StartCoroutine(SpawnCo(Random::Range(TimeMin, TimeMax)));
}

Routine AutoSpawn::SpawnCo(float wait) {
  co_await WaitSeconds(wait);  // random waits: not worth a shared wait each
  kit::PlaySfx(spawnSound, spawnSoundVolume);
  SpawnOne();
  counter += 1;
  // At most one copy when no limit is set; otherwise up to the limit, and only while playing.
  if (maxItemsSpawned >= 1 && counter < maxItemsSpawned && kit::GameIsPlaying())
    StartCoroutine(SpawnCo(Random::Range(TimeMin, TimeMax)));
}

void AutoSpawn::SpawnOne() {
  // An empty list spawns nothing rather than reading past its end.
  if (SpawnObjects.empty()) return;
  const Prefab& pick = SpawnObjects[size_t(Random::Range(0, int(SpawnObjects.size())))];
  kit::SpawnIfSet(pick, transform().Position(), 0);
}

}  // namespace fen::game
