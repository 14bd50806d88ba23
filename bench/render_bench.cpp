// The world pass through the render system: 2,000 sprite renderers (some flipped, some
// rotated, a few animated by sorting order changes) drawn by the software renderer into a
// 1280x720 offscreen frame, as headless screenshots and CI draw; and the same scene with no
// renderer, where only the left-the-view notices run. "fps" is frames per second of that load.
// Then the left-the-view check over 10,000 still or moving sprites, and still ones under a
// moving camera.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/BenchArt.h"
#include "engine/base/Log.h"
#include "engine/components/Camera.h"
#include "engine/components/RenderEngine.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Renderer.h"

namespace {

constexpr int kSprites = 2000;
constexpr float kHalfHeight = 5.0f;

using fen::bench::CoinSvg;

struct World {
  std::unique_ptr<fen::Engine> engine;
  fen::RenderEngine* render = nullptr;
};

World MakeWorld(int sprites = kSprites) {
  World w;
  w.engine = std::make_unique<fen::Engine>();
  w.engine->AddSystem(std::make_unique<fen::RenderEngine>());
  w.render = w.engine->GetSystem<fen::RenderEngine>();
  fen::Scene& scene = w.engine->GetScene();
  fen::GameObject* cam = scene.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<fen::Camera>()->orthographicSize = kHalfHeight;
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return float(seed >> 8) / float(1 << 24);
  };
  std::string coin = CoinSvg();
  for (int i = 0; i < sprites; ++i) {
    fen::GameObject* o = scene.CreateObject("coin");
    // A little wider than the view, so some renderers sit outside it as in a level.
    o->transform().SetPosition(
        {(next() * 2 - 1) * kHalfHeight * 2.2f, (next() * 2 - 1) * kHalfHeight});
    if (next() < 0.1f) o->transform().SetRotation(next() * 360);
    auto* s = o->AddComponent<fen::SpriteRenderer>();
    s->sprite = coin;
    s->flipX = next() < 0.5f;
    s->sortingOrder = int(next() * 4);
  }
  return w;
}

void BM_RenderSceneSoftware(benchmark::State& state) {
  fen::Log::SetEcho(false);
  auto renderer = fen::Renderer::CreateOffscreen(1280, 720);
  if (!renderer) {
    state.SkipWithError("cannot create the offscreen renderer");
    return;
  }
  World w = MakeWorld();
  w.render->SetRenderer(renderer.get());
  w.render->Render();  // rasterise the art before timing
  for (auto _ : state) w.render->Render();
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawn"] = double(w.render->DrawnLastFrame());
  w.render->SetRenderer(nullptr);
}

void BM_RenderSceneHeadless(benchmark::State& state) {
  fen::Log::SetEcho(false);
  World w = MakeWorld();
  w.render->Render();
  for (auto _ : state) w.render->Render();
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The left-the-view check alone over 10,000 sprites that stand still (arg 0), that all moved
// since the last frame (arg 1), or that stand still while the camera moves (arg 2): still ones
// under a still camera should cost next to nothing.
void BM_VisibilityStillOrMoving(benchmark::State& state) {
  fen::Log::SetEcho(false);
  const bool moving = state.range(0) == 1, cameraMoving = state.range(0) == 2;
  World w = MakeWorld(10000);
  std::vector<fen::Transform*> transforms;
  for (const auto& o : w.engine->GetScene().Objects())
    if (o->GetComponent<fen::SpriteRenderer>()) transforms.push_back(&o->transform());
  fen::Transform& camera = w.engine->GetScene().Find("Main Camera")->transform();
  w.render->Render();
  float step = 0.001f;
  for (auto _ : state) {
    if (moving || cameraMoving) {
      state.PauseTiming();
      step = -step;
      if (moving)
        for (fen::Transform* t : transforms) t->Translate({step, 0, 0});
      else
        camera.Translate({step * 100, 0, 0});
      state.ResumeTiming();
    }
    w.render->Render();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(transforms.size()));
}

}  // namespace

BENCHMARK(BM_VisibilityStillOrMoving)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderSceneSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSceneHeadless)->Unit(benchmark::kMicrosecond);
