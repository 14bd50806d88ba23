// Each level as it is played: every frame of its recorded playthrough, headless, and the load
// of its scene file with all its templates. A new level adds one row to kLevels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    {"World 1-3", "world13_finish.json"},
    {"World 2-1", "world21_boss.json"},
    {"World 2-2", "world22_boss.json"},
    {"World 2-3", "world23_boss.json"},
    {"World 1-2", "world12_finish.json"},  // on through the cave to the bunny's panel
    {"WolfTrappedScene", "wolftrapped_to_bunny.json"},
    {"BunnyScene", "bunny_finish.json"},
    {"World 1-4", "world14_finish.json"},
    {"World 1-5", "world15_finish.json"},
};

std::optional<fen::Replay> Playthrough(const Level& level) {
  return fen::Replay::Load(std::string(FEN_SOURCE_DIR) + "/tests/replays/" + level.replay);
}

// Counts scene loads, so that the frames which load the next scene of a playthrough (a story
// scene after a level) are told apart from the frames of play.
class LoadCounter final : public fen::EngineSystem {
 public:
  void OnSceneLoaded() override { ++loads; }
  uint64_t loads = 0;
};

bool Ready(fen::Engine& engine, const Level& level, LoadCounter*& counter) {
  fen::InstallEngineSystems(engine, true);
  auto c = std::make_unique<LoadCounter>();
  counter = c.get();
  engine.AddSystem(std::move(c));
  return engine.LoadBuildList() && engine.LoadSceneNow(level.scene);
}

double Percentile(std::vector<double>& v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// One iteration is the whole run from the first frame to the counted finish panel; the
// counters give the cost of a single frame over it (the start screen, running, shooting,
// the story ending and the count included). Spikes are frames of play over 2 ms; a frame that
// loads the next scene is a load, counted apart (load_frames, load_frame_max_us).
void BM_PlaythroughFrames(benchmark::State& state, const Level& level) {
  fen::Log::SetEcho(false);
  auto replay = Playthrough(level);
  if (!replay) return state.SkipWithError("the playthrough replay did not load");
  std::vector<double> frameMicros;
  frameMicros.reserve(replay->frames);
  // Spikes: frames after the first (which wakes the scene) over 2 ms, and the worst of them.
  double spikes = 0, worstAfterLoad = 0, loadFrames = 0, worstLoadFrame = 0;
  const bool verbose = std::getenv("FEN_BENCH_SPIKES") != nullptr;
  for (auto _ : state) {
    state.PauseTiming();
    fen::Engine engine;
    LoadCounter* counter = nullptr;
    if (!Ready(engine, level, counter)) return state.SkipWithError("the level did not load");
    state.ResumeTiming();
    for (uint64_t i = 0; i < replay->frames; ++i) {
      uint64_t loadsBefore = counter->loads;
      auto t0 = std::chrono::steady_clock::now();
      replay->QueueFrame(fen::Time::FrameCount() + 1);
      engine.Frame();
      auto t1 = std::chrono::steady_clock::now();
      double micros = std::chrono::duration<double, std::micro>(t1 - t0).count();
      frameMicros.push_back(micros);
      if (counter->loads != loadsBefore) {
        ++loadFrames;
        worstLoadFrame = std::max(worstLoadFrame, micros);
        if (verbose)
          std::fprintf(stderr, "frame %llu loads a scene: %.0f us\n", (unsigned long long)i,
                       micros);
      } else if (i > 0 || verbose) {
        worstAfterLoad = std::max(worstAfterLoad, micros);
        if (micros > 2000) {
          ++spikes;
          if (verbose) std::fprintf(stderr, "frame %llu: %.0f us\n", (unsigned long long)i, micros);
        }
      }
    }
    state.PauseTiming();
    fen::Log::Clear();
    state.ResumeTiming();
  }
  state.counters["frames"] = double(replay->frames);
  state.counters["frame_median_us"] = Percentile(frameMicros, 0.5);
  state.counters["frame_p95_us"] = Percentile(frameMicros, 0.95);
  state.counters["frame_max_us"] = frameMicros.back();
  state.counters["after_load_max_us"] = worstAfterLoad;
  state.counters["spikes_over_2ms"] = spikes / double(state.iterations());
  state.counters["load_frames"] = loadFrames / double(state.iterations());
  state.counters["load_frame_max_us"] = worstLoadFrame;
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
