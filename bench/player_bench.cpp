// The hero's frame and the mover at crowd scale: 1,000 to 10,000 walkers on uneven ground.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/BenchGround.h"
#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/Physics2D.h"
#include "engine/components/PolygonCollider2D.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/player/Controller2D.h"
#include "game/player/Player.h"

namespace {

using fen::game::Controller2D;

std::string Fixture(const char* name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/game/" + name;
}

// A level with its managers and a hero running to and fro between two walls, the countdown held.
bool SetUpRunningHero(fen::Engine& engine) {
  fen::InstallEngineSystems(engine, true);
  if (!engine.LoadSceneFileNow(Fixture("level.json"), "World 1-1", 1)) return false;
  for (float x : {-8.0f, 8.0f}) {
    auto* wall = engine.GetScene().CreateObject("wall");
    wall->layer = fen::Layers::NameToLayer("Ground");
    wall->transform().SetPosition({x, 2, 0});
    auto* box = wall->AddComponent<fen::BoxCollider2D>();
    box->size = {1, 4};
    box->Refresh();
  }
  engine.RunFrames(30);
  fen::game::GameManager::Instance->StartGame();
  fen::game::GameManager::Instance->timerStop = true;
  fen::game::Player::Instance->MoveRight();
  return true;
}

void TurnAtWalls(fen::game::Player& hero) {
  const auto& hit = hero.controller->collisions;
  if (hit.right) hero.MoveLeft();
  if (hit.left) hero.MoveRight();
}

// One hero frame: keyboard reading, velocity and gravity, the move with its ray casts, the
// animation parameters.
void BM_HeroFrame(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  if (!SetUpRunningHero(engine)) {
    state.SkipWithError("the level fixture did not load");
    return;
  }
  fen::game::Player& hero = *fen::game::Player::Instance;
  int turns = 0;
  for (auto _ : state) {
    bool wasRight = hero.isFacingRight;
    hero.Update();
    hero.LateUpdate();
    TurnAtWalls(hero);
    turns += hero.isFacingRight != wasRight;
  }
  state.counters["turns"] = turns;
}
BENCHMARK(BM_HeroFrame);

// The whole engine frame around that hero (managers, physics step, audio, routines).
void BM_LevelFrameWithHero(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  if (!SetUpRunningHero(engine)) {
    state.SkipWithError("the level fixture did not load");
    return;
  }
  fen::game::Player& hero = *fen::game::Player::Instance;
  for (auto _ : state) {
    engine.Frame();
    TurnAtWalls(hero);
  }
}
BENCHMARK(BM_LevelFrameWithHero);

// Walks to and fro like the walking enemies: gravity, the move, a turn at walls and ledges.
class BenchWalker final : public fen::Component {
 public:
  fen::Vec3 velocity{2, 0, 0};
  void Update() override {
    constexpr float kGravity = -37.5f;
    float dt = fen::Time::DeltaTime();
    velocity.y += kGravity * dt;
    mover->Move(velocity * dt);
    const auto& hit = mover->collisions;
    if (hit.above || hit.below) velocity.y = 0;
    if (hit.left || hit.right || (hit.below && !hit.isGrounedAhead)) velocity.x = -velocity.x;
  }
  Controller2D* mover = nullptr;
};
FEN_REGISTER(BenchWalker) {}

// One engine frame of N walkers (their moves, the physics step that follows them) in the hero's
// level, the hero running between his walls; the walkers' ground starts well past those.
void BM_MoversOnUnevenGround(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  if (!SetUpRunningHero(engine)) {
    state.SkipWithError("the level fixture did not load");
    return;
  }
  const int walkers = static_cast<int>(state.range(0));
  constexpr float kFieldStart = 100;
  fen::Scene& scene = engine.GetScene();
  fen::bench::BuildUnevenGround(scene, kFieldStart, walkers * 2 / 5);
  for (int i = 0; i < walkers; ++i) {
    auto* o = scene.CreateObject("walker");
    o->SetActive(false);
    o->layer = fen::Layers::NameToLayer("Enemies");
    o->transform().SetPosition({kFieldStart + 1.2f + i * 2.4f, 2.0f, 0});
    o->AddComponent<fen::BoxCollider2D>()->size = {0.8f, 1};
    auto* c = o->AddComponent<Controller2D>();
    c->collisionMask = fen::Layers::GetMask({"Ground"});
    auto* w = o->AddComponent<BenchWalker>();
    w->mover = c;
    if (i % 2) w->velocity.x = -2;
    o->SetActive(true);
  }
  engine.RunFrames(10);
  fen::game::Player& hero = *fen::game::Player::Instance;
  for (auto _ : state) {
    engine.Frame();
    TurnAtWalls(hero);
  }
  state.SetItemsProcessed(state.iterations() * walkers);
  state.SetComplexityN(walkers);
}
BENCHMARK(BM_MoversOnUnevenGround)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
