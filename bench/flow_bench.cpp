// Game flow costs: one-shot effects, each on a temporary source of its own, and a level's
// managers at rest.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/components/AudioEngine.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"

namespace {

bool LoadLevel(fen::Engine& engine) {
  fen::InstallEngineSystems(engine, true);
  std::string file = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/game/level.json";
  if (!engine.LoadSceneFileNow(file, "World 1-1", 1)) return false;
  engine.RunFrames(30);
  return true;
}

// A busy frame: ten effects started, the frame run, the sources of five seconds ago removed.
void BM_FrameWithTenEffects(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  if (!LoadLevel(engine)) {
    state.SkipWithError("the level fixture did not load");
    return;
  }
  auto& sound = *fen::game::SoundManager::Instance;
  auto clip = fen::Resources::LoadAudioClip("Coin");
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) sound.PlaySfx(clip, 0.5f);
    engine.Frame();
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_FrameWithTenEffects);

// The level while play runs: countdown, checkpoint watch, the hero standing.
void BM_LevelFrameAtRest(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  if (!LoadLevel(engine)) {
    state.SkipWithError("the level fixture did not load");
    return;
  }
  fen::game::GameManager::Instance->StartGame();
  fen::game::GameManager::Instance->timerStop = true;
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_LevelFrameAtRest);

}  // namespace
