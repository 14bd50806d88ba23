// Scene queries through the components (transform sync and collider lookup included).
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/components/PhysicsEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace {

// Scatters 10,000 box colliders over a 1000 by 1000 square, then times one ray per iteration from
// a random point in that square and reports the fraction that hit.
void BM_SceneRaycastThroughComponents(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  engine.AddSystem(std::make_unique<fen::PhysicsEngine>());
  for (int i = 0; i < 10000; ++i) {
    auto* o = engine.GetScene().CreateObject("box");
    o->transform().SetPosition(
        {fen::Random::Range(-500.0f, 500.0f), fen::Random::Range(-500.0f, 500.0f), 0});
    o->AddComponent<fen::BoxCollider2D>();
  }
  // Wake-up and start run in the first frame, so running it here keeps that cost out of the timed
  // loop.
  engine.Frame();
  int hits = 0, n = 0;
  for (auto _ : state) {
    // Drawn inside the timed loop, so both random numbers count towards each iteration's time.
    fen::Vec2 origin{fen::Random::Range(-500.0f, 500.0f), fen::Random::Range(-500.0f, 500.0f)};
    auto hit = fen::Physics2D::Raycast(origin, {1, 0.3f}, 50);
    hits += bool(hit);
    ++n;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = n ? double(hits) / n : 0;
}
BENCHMARK(BM_SceneRaycastThroughComponents);

}  // namespace
