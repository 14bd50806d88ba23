// World pose reads: what colliders, sprites and particles ask of a transform every frame, for a
// hero-like chain (a flipped root, a turned arm, a hand, a muzzle) and for a deeper one.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

void BM_WorldPoseOfANestedTransform(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  fen::Transform* t = &engine.GetScene().CreateObject("root")->transform();
  t->SetLocalScale({-1, 1, 1});
  for (int i = 1; i < state.range(0); ++i) {
    fen::Transform* child = &engine.GetScene().CreateObject("child")->transform();
    child->SetParent(t, false);
    child->SetLocalPosition({0.5f, 0.1f, 0});
    child->SetLocalRotation(i % 2 ? 30.0f : 0.0f);
    t = child;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(t->Position());
    benchmark::DoNotOptimize(t->Rotation());
    benchmark::DoNotOptimize(t->LossyScale());
  }
}
BENCHMARK(BM_WorldPoseOfANestedTransform)->Arg(4)->Arg(12);

}  // namespace
