// Drawing cost of the graphics back end: 2,000 sprites a frame at 1280x720, in software
// (offscreen, what CI and headless screenshots use) and through the accelerated renderer of a
// hidden window where a display exists. "fps" is frames per second of that load.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/BenchArt.h"
#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"

namespace {

using fen::Color;
using fen::Renderer;
using fen::Vec2;

constexpr int kSprites = 2000;
constexpr float kHalfHeight = 5.0f;  // the game's usual view: 72 pixels per unit

enum class Load { Plain, Tinted, Rotated, Mixed };

struct SpriteDraw {
  Vec2 position;
  float rotation;
  Vec2 scale;
  Color tint;
};

using fen::bench::CoinSvg;

std::vector<SpriteDraw> MakeScene(Load load) {
  std::vector<SpriteDraw> draws;
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return float(seed >> 8) / float(1 << 24);
  };
  for (int i = 0; i < kSprites; ++i) {
    SpriteDraw d{{(next() * 2 - 1) * kHalfHeight * 16 / 9, (next() * 2 - 1) * kHalfHeight},
                 0,
                 {1, 1},
                 Color::White()};
    d.scale.x = next() < 0.5f ? -1.0f : 1.0f;
    float kind = load == Load::Mixed ? next() : 0;
    if (load == Load::Tinted || (load == Load::Mixed && kind < 0.2f))
      d.tint = {1, next(), next(), 0.3f + 0.7f * next()};
    if (load == Load::Rotated || (load == Load::Mixed && kind > 0.9f)) d.rotation = next() * 360;
    draws.push_back(d);
  }
  return draws;
}

void DrawFrames(benchmark::State& state, Renderer& renderer, Load load, bool present) {
  fen::Log::SetEcho(false);
  renderer.Sprites().SetRoot("");
  renderer.SetCamera({0, 0}, kHalfHeight);
  const fen::Sprite* coin = renderer.Sprites().Get(CoinSvg());
  std::vector<SpriteDraw> scene = MakeScene(load);
  for (auto _ : state) {
    renderer.BeginFrame({0.1f, 0.2f, 0.3f, 1});
    renderer.SetCamera({0, 0}, kHalfHeight);
    for (const SpriteDraw& d : scene)
      renderer.DrawSprite(coin, d.position, d.rotation, d.scale, d.tint);
    renderer.EndFrame();
    if (present) renderer.Present();
  }
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(renderer.RendererName());
}

void BM_SoftwareSprites(benchmark::State& state) {
  auto renderer = Renderer::CreateOffscreen(1280, 720);
  if (!renderer) {
    state.SkipWithError("cannot create the offscreen renderer");
    return;
  }
  DrawFrames(state, *renderer, Load(state.range(0)), false);
}

void BM_AcceleratedSprites(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::WindowOptions options;
  options.hidden = true;
  options.vsync = false;
  fen::Log::Clear();
  // A virtual X server now and then refuses a connection just after the last one closed.
  std::unique_ptr<Renderer> renderer;
  for (int attempt = 0; attempt < 3 && !renderer; ++attempt)
    renderer = Renderer::CreateWindowed(options);
  if (!renderer) {
    std::string why = fen::Log::Lines().empty() ? "no display" : fen::Log::Lines().back().text;
    state.SkipWithError(why.c_str());
    return;
  }
  DrawFrames(state, *renderer, Load(state.range(0)), true);
}

// A HUD's worth of labels that do not change: the cost of cached text.
void BM_SoftwareCachedText(benchmark::State& state) {
  fen::Log::SetEcho(false);
  auto renderer = Renderer::CreateOffscreen(1280, 720);
  if (!renderer) {
    state.SkipWithError("cannot create the offscreen renderer");
    return;
  }
  fen::TextStyle style{.size = 28};
  for (auto _ : state) {
    renderer->BeginFrame(Color::Black());
    for (int i = 0; i < 40; ++i) {
      renderer->DrawText("Coins " + std::to_string(i),
                         {float(i % 8) * 160, float(i / 8) * 140, 160, 40}, style);
    }
    renderer->EndFrame();
  }
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void LoadArgs(benchmark::internal::Benchmark* b) {
  b->ArgName("load");
  for (Load l : {Load::Plain, Load::Tinted, Load::Rotated, Load::Mixed}) b->Arg(int(l));
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_SoftwareSprites)->Apply(LoadArgs);
BENCHMARK(BM_AcceleratedSprites)->Apply(LoadArgs)->UseRealTime();
BENCHMARK(BM_SoftwareCachedText)->Unit(benchmark::kMillisecond);
