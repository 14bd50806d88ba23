// A scene's load as the player waits for it: the scene file, its templates, wake-up and start,
// and the first frame drawn and presented, with all the art that frame shows. In a window when
// there is a display (run under xvfb-run for the figures of a machine without a GPU), and
// offscreen always. Each with the art painted and not kept ("painted"), with an empty raster
// cache that it fills ("cold"), and with the cache that run left ("warm"); cache_MiB is the
// size of the scene's entries on disk. The *_ms counters split the time by step; a window paints
// the art its first frame does not show in the background, and rest_ms is how long that goes on
// after the second frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/RenderEngine.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/gfx/RasterCache.h"
#include "engine/gfx/Renderer.h"

namespace {

constexpr const char* kScenes[] = {
    "MainMenu",  "World 1-1", "World 1-2", "WolfTrappedScene", "BunnyScene", "World 1-3",
    "World 1-4", "World 1-5", "World 2-1", "World 2-2",        "World 2-3",
};

enum class Target { Window, Offscreen };
enum class Cache { Painted, Cold, Warm };

std::unique_ptr<fen::Renderer> MakeRenderer(Target target) {
  if (target == Target::Offscreen) return fen::Renderer::CreateOffscreen(1280, 720);
  // A window opened and closed many times over refuses now and then under Xvfb; try again.
  for (int attempt = 0;; ++attempt) {
    auto window = fen::Renderer::CreateWindowed({});
    if (window || attempt == 3) return window;
    SDL_Delay(50);
  }
}

std::filesystem::path CacheFolder() {
  return std::filesystem::temp_directory_path() / ("fen_bench_art_" + std::to_string(getpid()));
}

double FolderMiB(const std::filesystem::path& folder) {
  std::error_code error;
  double bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    bytes += double(entry.file_size(error));
  return bytes / (1024.0 * 1024.0);
}

// Milliseconds spent in each step, summed over the iterations: the scene's load, its first
// frame (where the art is loaded) and that frame's present; then, untimed, a second frame and
// present, which show what the first would cost with every piece of art already at hand.
struct Phases {
  double load = 0, frame = 0, present = 0, next = 0, rest = 0;
};

double MillisSince(std::chrono::steady_clock::time_point& from) {
  auto now = std::chrono::steady_clock::now();
  double ms = std::chrono::duration<double, std::milli>(now - from).count();
  from = now;
  return ms;
}

// Loads `scene` and draws and presents its first frame; why it could not, or empty.
std::string LoadAndDraw(const char* scene, Target target, Cache cache, benchmark::State* timed,
                        Phases* phases = nullptr) {
  if (timed) timed->PauseTiming();
  auto engine = std::make_unique<fen::Engine>();
  fen::InstallEngineSystems(*engine, true);
  engine->LoadBuildList();
  auto renderer = MakeRenderer(target);
  if (!renderer) {
    std::string why = fen::Log::Lines().empty() ? "no renderer" : fen::Log::Lines().back().text;
    if (timed) timed->ResumeTiming();
    return why;
  }
  std::string folder = cache == Cache::Painted ? "" : CacheFolder().string();
  renderer->Sprites().SetRasterCache(std::make_unique<fen::RasterCache>(folder));
  auto* render = engine->GetSystem<fen::RenderEngine>();
  render->SetRenderer(renderer.get());
  if (timed) timed->ResumeTiming();
  auto clock = std::chrono::steady_clock::now();
  Phases spent;
  bool loaded = engine->LoadSceneNow(scene);
  spent.load = MillisSince(clock);
  if (loaded) {
    engine->Frame();
    spent.frame = MillisSince(clock);
    renderer->Present();
    spent.present = MillisSince(clock);
  }
  if (timed) timed->PauseTiming();
  if (loaded) {
    MillisSince(clock);
    engine->Frame();
    renderer->Present();
    spent.next = MillisSince(clock);
    renderer->Sprites().SetPaintInBackground(false);  // waits for the rest
    spent.rest = MillisSince(clock);
  }
  if (phases) {
    phases->load += spent.load;
    phases->frame += spent.frame;
    phases->present += spent.present;
    phases->next += spent.next;
    phases->rest += spent.rest;
  }
  render->SetRenderer(nullptr);
  engine.reset();
  renderer.reset();
  fen::Log::Clear();
  if (cache == Cache::Cold) std::filesystem::remove_all(CacheFolder());
  if (timed) timed->ResumeTiming();
  return loaded ? "" : "the scene did not load";
}

void BM_LoadDrawn(benchmark::State& state, const char* scene, Target target, Cache cache) {
  fen::Log::SetEcho(false);
  if (target == Target::Window && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    return state.SkipWithError("no display (run under xvfb-run)");
  std::filesystem::remove_all(CacheFolder());
  // The warm runs find what a first run left.
  std::string failure;
  if (cache == Cache::Warm) failure = LoadAndDraw(scene, target, Cache::Warm, nullptr);
  if (!failure.empty()) state.SkipWithError(failure.c_str());  // the loop is then skipped
  Phases phases;
  for (auto _ : state) {
    failure = LoadAndDraw(scene, target, cache, &state, &phases);
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
  }
  auto average = [&](double ms) {
    return benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
  };
  state.counters["load_ms"] = average(phases.load);
  state.counters["frame_ms"] = average(phases.frame);
  state.counters["present_ms"] = average(phases.present);
  state.counters["next_frame_ms"] = average(phases.next);
  state.counters["rest_ms"] = average(phases.rest);
  if (cache == Cache::Warm) state.counters["cache_MiB"] = FolderMiB(CacheFolder());
  std::filesystem::remove_all(CacheFolder());
}

// The part of a lookup that reads the art itself: every SVG file of the game read and hashed
// for its key.
void BM_ArtDigests(benchmark::State& state) {
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(fen::Assets::ContentDir()))
    if (e.path().extension() == ".svg") files.push_back(e.path().string());
  double bytes = 0;
  for (auto _ : state) {
    for (const std::string& f : files) {
      std::string error;
      benchmark::DoNotOptimize(fen::RasterCache::FileDigest(f, error));
    }
  }
  for (const std::string& f : files) bytes += double(std::filesystem::file_size(f));
  state.counters["files"] = double(files.size());
  state.SetBytesProcessed(int64_t(bytes) * state.iterations());
}
BENCHMARK(BM_ArtDigests)->Unit(benchmark::kMillisecond);

const bool kRegistered = [] {
  for (const char* scene : kScenes)
    for (Target target : {Target::Window, Target::Offscreen})
      for (Cache cache : {Cache::Painted, Cache::Cold, Cache::Warm}) {
        std::string name = std::string("BM_LoadDrawn/") +
                           (target == Target::Window ? "window/" : "offscreen/") +
                           (cache == Cache::Painted ? "painted/"
                            : cache == Cache::Cold  ? "cold/"
                                                    : "warm/") +
                           scene;
        benchmark::RegisterBenchmark(name.c_str(), BM_LoadDrawn, scene, target, cache)
            ->Unit(benchmark::kMillisecond);
      }
  return true;
}();

}  // namespace
