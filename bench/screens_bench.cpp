// Level screens: what the heads-up display costs a frame (seven labels formatted from the
// managers), and a whole playing frame of a small level with every panel in its scene.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Engine.h"
#include "game/flow/GameManager.h"
#include "game/screens/Menu_GUI.h"

namespace {

bool LoadPlayingLevel(fen::Engine& engine) {
  fen::Log::SetEcho(false);
  fen::InstallEngineSystems(engine, true);
  if (!engine.LoadSceneFileNow(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/screens/level.json",
                               "World 1-1", 1))
    return false;
  engine.RunFrames(125);  // past the start screen
  auto* game = fen::game::GameManager::Instance.Get();
  if (!game || game->State != fen::game::GameState::Playing) return false;
  game->timerStop = true;  // a long run must not end in time-up
  return true;
}

void BM_HudUpdate(benchmark::State& state) {
  fen::Engine engine;
  if (!LoadPlayingLevel(engine)) return state.SkipWithError("the level fixture did not start");
  auto* hud = engine.GetScene().FindObjectOfType<fen::game::Menu_GUI>();
  if (!hud) return state.SkipWithError("no heads-up display");
  int point = 0;
  for (auto _ : state) {
    fen::game::GameManager::Instance->Point = ++point;  // a new score every frame
    hud->Update();
  }
}
BENCHMARK(BM_HudUpdate);

void BM_PlayingFrameWithScreens(benchmark::State& state) {
  fen::Engine engine;
  if (!LoadPlayingLevel(engine)) return state.SkipWithError("the level fixture did not start");
  for (auto _ : state) engine.Frame();
  if (fen::game::GameManager::Instance->State != fen::game::GameState::Playing)
    state.SkipWithError("play ended during the run");
}
BENCHMARK(BM_PlayingFrameWithScreens);

}  // namespace
