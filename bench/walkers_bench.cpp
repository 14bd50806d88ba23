// Crowds of walking enemies: 1,000 to 10,000 EnemyAI on uneven ground with the hero in the
// level and the game playing, one whole engine frame each (their turns, their moves, the
// physics step and trigger pass that follow).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchGround.h"
#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/Physics2D.h"
#include "engine/components/PolygonCollider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Engine.h"
#include "game/enemies/walkers/EnemyAI.h"
#include "game/flow/GameManager.h"
#include "game/player/Controller2D.h"

namespace {

constexpr float kGroundStart = 60;  // right of the fixture level's own ground
constexpr float kSpacing = 2.4f;    // between two enemies at the start

// An enemy as the templates build one: a trigger box on "Enemies", a kinematic body, its mover
// on the ground.
void AddEnemy(fen::Scene& scene, float x) {
  auto* o = scene.CreateObject("enemy");
  o->SetActive(false);
  o->layer = fen::Layers::NameToLayer("Enemies");
  o->transform().SetPosition({x, 2.0f, 0});
  auto* box = o->AddComponent<fen::BoxCollider2D>();
  box->size = {0.8f, 0.8f};
  box->isTrigger = true;
  o->AddComponent<fen::Rigidbody2D>()->bodyType = fen::BodyType::Kinematic;
  o->AddComponent<fen::game::Controller2D>()->collisionMask = fen::Layers::GetMask({"Ground"});
  o->AddComponent<fen::game::EnemyAI>();
  o->SetActive(true);
}

void BM_WalkingEnemiesOnUnevenGround(benchmark::State& state) {
  fen::Log::SetEcho(false);
  const int count = int(state.range(0));
  fen::Engine engine;
  fen::InstallEngineSystems(engine, true);
  if (!engine.LoadSceneFileNow(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/game/level.json",
                               "World 1-1", 1)) {
    state.SkipWithError("the level fixture did not load");
    return;
  }
  fen::Scene& scene = engine.GetScene();
  fen::bench::BuildUnevenGround(scene, kGroundStart, int(count * kSpacing / 6) + 1);
  for (int i = 0; i < count; ++i) AddEnemy(scene, kGroundStart + 1.2f + i * kSpacing);
  engine.RunFrames(30);
  fen::game::GameManager::Instance->StartGame();
  fen::game::GameManager::Instance->timerStop = true;
  engine.RunFrames(30);  // every enemy on the ground and walking
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WalkingEnemiesOnUnevenGround)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
