// Each level as it is played: every frame of its recorded playthrough, headless, and the load
// of its scene file with all its templates. A new level adds one row to kLevels.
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

struct Level {
  const char* scene;   // where the replay starts
  const char* replay;  // under tests/replays/, played from that scene to its finish
};

constexpr Level kLevels[] = {
    {"World 1-1", "world11_finish.json"},
    {"World 1-5", "world15_finish.json"},
};

std::optional<fen::Replay> Playthrough(const Level& level) {
  return fen::Replay::Load(std::string(FEN_SOURCE_DIR) + "/tests/replays/" + level.replay);
}

bool Ready(fen::Engine& engine, const Level& level) {
  fen::InstallEngineSystems(engine, true);
  return engine.LoadBuildList() && engine.LoadSceneNow(level.scene);
}

double Percentile(std::vector<double>& v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// One iteration is the whole run from the first frame to the counted finish panel; the
// counters give the cost of a single frame over it (the start screen, running, shooting,
// the story ending and the count included).
void BM_PlaythroughFrames(benchmark::State& state, const Level& level) {
  fen::Log::SetEcho(false);
  auto replay = Playthrough(level);
  if (!replay) return state.SkipWithError("the playthrough replay did not load");
  std::vector<double> frameMicros;
  frameMicros.reserve(replay->frames);
  for (auto _ : state) {
    state.PauseTiming();
    fen::Engine engine;
    if (!Ready(engine, level)) return state.SkipWithError("the level did not load");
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

// Loading the level: the scene file, its templates and the wake-up and start of everything.
void BM_Load(benchmark::State& state, const Level& level) {
  fen::Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<fen::Engine>();
    fen::InstallEngineSystems(*engine, true);
    engine->LoadBuildList();
    state.ResumeTiming();
    if (!engine->LoadSceneNow(level.scene)) return state.SkipWithError("the level did not load");
    engine->Frame();  // wake-up and start run in the first frame
    state.PauseTiming();
    engine.reset();
    fen::Log::Clear();
    state.ResumeTiming();
  }
}
// Named by scene, so that a filter like --benchmark_filter='World 1-4' picks one level.
const bool kRegistered = [] {
  for (const Level& level : kLevels) {
    std::string name = level.scene;
    benchmark::RegisterBenchmark(("BM_PlaythroughFrames/" + name).c_str(), BM_PlaythroughFrames,
                                 level)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark(("BM_Load/" + name).c_str(), BM_Load, level)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
