// The park level as it is played: every frame of the recorded playthrough, headless, and the
// load of the scene file with all its templates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Replay.h"
#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

constexpr const char* kScene = "World 1-1";

std::optional<fen::Replay> Playthrough() {
  return fen::Replay::Load(std::string(FEN_SOURCE_DIR) + "/tests/replays/world11_finish.json");
}

bool Ready(fen::Engine& engine) {
  fen::InstallEngineSystems(engine, true);
  return engine.LoadBuildList() && engine.LoadSceneNow(kScene);
}

double Percentile(std::vector<double>& v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// One iteration is the whole run from the first frame to the counted finish panel; the
// counters give the cost of a single frame over it (the start screen, running, shooting,
// the story ending and the count included).
void BM_World11PlaythroughFrames(benchmark::State& state) {
  fen::Log::SetEcho(false);
  auto replay = Playthrough();
  if (!replay) return state.SkipWithError("the playthrough replay did not load");
  std::vector<double> frameMicros;
  frameMicros.reserve(replay->frames);
  for (auto _ : state) {
    state.PauseTiming();
    fen::Engine engine;
    if (!Ready(engine)) return state.SkipWithError("World 1-1 did not load");
    state.ResumeTiming();
    for (uint64_t i = 0; i < replay->frames; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      replay->QueueFrame(fen::Time::FrameCount() + 1);
      engine.Frame();
      auto t1 = std::chrono::steady_clock::now();
      frameMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    state.PauseTiming();
    fen::Log::Clear();
    state.ResumeTiming();
  }
  state.counters["frames"] = double(replay->frames);
  state.counters["frame_median_us"] = Percentile(frameMicros, 0.5);
  state.counters["frame_p95_us"] = Percentile(frameMicros, 0.95);
  state.counters["frame_max_us"] = frameMicros.back();
}
BENCHMARK(BM_World11PlaythroughFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

// Loading the level: the scene file, its templates and the wake-up and start of everything.
void BM_World11Load(benchmark::State& state) {
  fen::Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<fen::Engine>();
    fen::InstallEngineSystems(*engine, true);
    engine->LoadBuildList();
    state.ResumeTiming();
    if (!engine->LoadSceneNow(kScene)) return state.SkipWithError("World 1-1 did not load");
    engine->Frame();  // wake-up and start run in the first frame
    state.PauseTiming();
    engine.reset();
    fen::Log::Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_World11Load)->Unit(benchmark::kMillisecond);

}  // namespace
