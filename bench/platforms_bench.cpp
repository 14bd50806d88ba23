// Moving platforms carrying passengers: one frame of 200 lifts going up and down, each with
// one rider on a mover that collides with the platforms (or with nobody aboard, for the cost
// of the lifts alone).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/Physics2D.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/platforms/PlatformController.h"
#include "game/player/Controller2D.h"

namespace {

constexpr int kPlatforms = 200;

fen::GameObject* Box(fen::Engine& engine, const char* layer, fen::Vec2 centre, fen::Vec2 size) {
  fen::GameObject* o = engine.GetScene().CreateObject("box");
  o->SetActive(false);
  o->layer = fen::Layers::NameToLayer(layer);
  o->transform().SetPosition({centre.x, centre.y, 0});
  o->AddComponent<fen::BoxCollider2D>()->size = size;
  return o;
}

void BuildLifts(fen::Engine& engine, bool withRiders) {
  for (int i = 0; i < kPlatforms; ++i) {
    // Spread out in rows so that no lift meets another's rider.
    fen::Vec2 at{float(i % 20) * 6, float(i / 20) * 8};
    fen::GameObject* lift = Box(engine, "Platform", at, {3, 0.5f});
    auto* p = lift->AddComponent<fen::game::PlatformController>();
    p->passengerMask = fen::Layers::GetMask({"Player"});
    p->localWaypoints = {{0, 0, 0}, {0, 3, 0}};
    p->speed = 2;
    lift->SetActive(true);
    if (!withRiders) continue;
    fen::GameObject* rider = Box(engine, "Player", {at.x, at.y + 0.75f}, {1, 1});
    rider->AddComponent<fen::game::Controller2D>()->collisionMask =
        fen::Layers::GetMask({"Platform"});
    rider->SetActive(true);
  }
}

void BM_PlatformsCarryPassengers(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  fen::InstallEngineSystems(engine, true);
  engine.LoadSceneFileNow(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/platforms/empty.json",
                          "World 1-1", 1);
  const bool withRiders = state.range(0) != 0;
  BuildLifts(engine, withRiders);
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.counters["platforms"] = kPlatforms;
  state.counters["passengers"] = withRiders ? kPlatforms : 0;
  state.SetItemsProcessed(state.iterations() * kPlatforms);
}
BENCHMARK(BM_PlatformsCarryPassengers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
