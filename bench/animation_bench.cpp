// Animation runtimes: the per-frame cost of a scene's worth of animated objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/base/Log.h"

namespace {

constexpr int kRuntimes = 1000;
constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<const fen::AnimatorController> HeroController() {
  fen::Log::SetEcho(false);
  return fen::AnimatorController::Load(std::string(FEN_SOURCE_DIR) +
                                       "/tests/fixtures/animation/hero.anim.json");
}

// Each runtime is offset in time so that the set is spread over states, as in a level.
std::vector<fen::AnimatorRuntime> Spread(const std::shared_ptr<const fen::AnimatorController>& c) {
  std::vector<fen::AnimatorRuntime> runtimes(kRuntimes, fen::AnimatorRuntime(c));
  for (int i = 0; i < kRuntimes; ++i) runtimes[i].Play(i % 3 ? "Run" : "Idle", i * 0.01f);
  return runtimes;
}

// What the hero does every frame: four parameters by name, then one Update.
void BM_AnimatorUpdateWithParameters(benchmark::State& state) {
  auto controller = HeroController();
  if (!controller) return state.SkipWithError("hero controller did not load");
  auto runtimes = Spread(controller);
  std::vector<fen::AnimationEvent> fired;
  fired.reserve(64);
  long frame = 0;
  for (auto _ : state) {
    const bool airborne = frame % 90 > 70;
    for (fen::AnimatorRuntime& r : runtimes) {
      r.SetFloat("speed", frame % 120 < 60 ? 1.0f : 0.0f);
      r.SetFloat("height_speed", airborne ? 4.0f : 0.0f);
      r.SetBool("isGrounded", !airborne);
      r.SetBool("isWall", false);
      if (frame % 200 == 0) r.SetTrigger("melee_attack");
      fired.clear();
      r.Update(kFrame, fired);
    }
    benchmark::DoNotOptimize(fired.data());
    ++frame;
  }
  state.counters["per_runtime"] = benchmark::Counter(
      kRuntimes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorUpdateWithParameters);

// Update alone, for objects whose parameters rarely change (pickups, props, most enemies).
void BM_AnimatorUpdateOnly(benchmark::State& state) {
  auto controller = HeroController();
  if (!controller) return state.SkipWithError("hero controller did not load");
  auto runtimes = Spread(controller);
  std::vector<fen::AnimationEvent> fired;
  fired.reserve(64);
  for (auto _ : state) {
    for (fen::AnimatorRuntime& r : runtimes) {
      fired.clear();
      r.Update(kFrame, fired);
    }
    benchmark::DoNotOptimize(fired.data());
  }
  state.counters["per_runtime"] = benchmark::Counter(
      kRuntimes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorUpdateOnly);

void BM_AnimatorControllerLoad(benchmark::State& state) {
  fen::Log::SetEcho(false);
  const std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/animation/hero.anim.json";
  for (auto _ : state) benchmark::DoNotOptimize(fen::AnimatorController::Load(path));
}
BENCHMARK(BM_AnimatorControllerLoad);

}  // namespace
