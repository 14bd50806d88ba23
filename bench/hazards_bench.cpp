// A crowded stretch of level: 200 mixed enemies (walkers on the ray-cast mover and every
// one-hit hazard), 20 spawners (launchers and spawner pipes) and about 50 pathed shots in
// flight, with the game playing. The frame time is read over ten seconds of play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/player/Controller2D.h"

namespace {

using nlohmann::json;

// Walks to and fro on the ground like a simple walking enemy, turning at walls and ledges.
class HazardCrowdWalker final : public fen::Component {
 public:
  fen::Vec3 velocity{2, 0, 0};
  void Start() override { mover = Object()->GetComponent<fen::game::Controller2D>(); }
  void Update() override {
    if (!mover) return;
    constexpr float kGravity = -37.5f;
    float dt = fen::Time::DeltaTime();
    velocity.y += kGravity * dt;
    mover->Move(velocity * dt);
    const auto& hit = mover->collisions;
    if (hit.above || hit.below) velocity.y = 0;
    if (hit.left || hit.right || (hit.below && !hit.isGrounedAhead)) velocity.x = -velocity.x;
  }
  fen::game::Controller2D* mover = nullptr;
};
FEN_REGISTER(HazardCrowdWalker) {
  t.Field("velocity", &HazardCrowdWalker::velocity);
}

constexpr int kWalkers = 100;
constexpr int kEachHazard = 20;  // fire balls, fish, flame spirits, piranhas, hanging monsters
constexpr int kLaunchers = 10;
constexpr int kPipes = 10;
constexpr float kSpacing = 4;

json Copy(const std::string& templ, const std::string& name, float x, float y) {
  return {
      {"template", "templates/hazards/" + templ + ".json"}, {"name", name}, {"position", {x, y}}};
}

// The scene: managers, a hero out of harm's way (god mode), one long floor and the crowd
// spread along it, each kind in its own lane of x.
json CrowdScene() {
  json objects = json::array();
  objects.push_back({{"name", "GameManager"},
                     {"components",
                      {{{"type", "GameManager"},
                        {"fields", {{"FloatingText", "templates/effects/FloatingText.json"}}}}}}});
  objects.push_back({{"name", "LevelManager"}, {"components", {{{"type", "LevelManager"}}}}});
  json source = {{{"type", "AudioSource"}}};
  objects.push_back({{"name", "SoundManager"},
                     {"components",
                      {{{"type", "SoundManager"},
                        {"fields",
                         {{"musicAudio", "/SoundManager/Music"},
                          {"soundFx", "/SoundManager/Fx"},
                          {"soundFx2", "/SoundManager/Fx2"}}}}}},
                     {"children",
                      {{{"name", "Music"}, {"components", source}},
                       {{"name", "Fx"}, {"components", source}},
                       {{"name", "Fx2"}, {"components", source}}}}});
  objects.push_back(
      {{"name", "Main Camera"},
       {"tag", "MainCamera"},
       {"position", {200, 3, -10}},
       {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 60}}}}}}});
  objects.push_back({{"name", "Checkpoints"},
                     {"children",
                      {{{"name", "Start"},
                        {"position", {-20, 0.5}},
                        {"components", {{{"type", "CheckPoint"}}}}}}}});
  objects.push_back({{"template", "templates/Fennick.json"},
                     {"name", "Fennick"},
                     {"position", {-20, 0.5}},
                     {"set", {{"Player", {{"GodMode", true}}}}}});
  objects.push_back(
      {{"name", "Floor"},
       {"layer", "Ground"},
       {"position", {200, -0.5}},
       {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {480, 1}}}}}}}});

  json crowd = json::array();
  for (int i = 0; i < kWalkers; ++i)
    crowd.push_back(
        {{"name", "Walker " + std::to_string(i)},
         {"layer", "Enemies"},
         {"position", {i * kSpacing, 1}},
         {"components",
          {{{"type", "BoxCollider2D"}, {"fields", {{"size", {0.8, 1}}}}},
           {{"type", "Controller2D"}, {"fields", {{"collisionMask", {"Ground"}}}}},
           {{"type", "HazardCrowdWalker"}, {"fields", {{"velocity", {i % 2 ? -2 : 2, 0, 0}}}}},
           {{"type", "GiveDamageToPlayer"}, {"fields", {{"DamageToPlayer", 20}}}}}}});
  for (int i = 0; i < kEachHazard; ++i) {
    float x = i * kSpacing * 2;
    std::string n = std::to_string(i);
    crowd.push_back(Copy("FireBall", "FireBall " + n, x + 1, 0.6f));
    crowd.push_back(Copy("Fish", "Fish " + n, x + 2, 0.3f));
    crowd.push_back(Copy("FireEvil", "FireEvil " + n, x + 3, 2));
    // The piranhas' lookouts stand where the walkers pass: they leap now and then.
    crowd.push_back(Copy("MonsterFish", "MonsterFish " + n, x + 5, 0.4f));
    json hanger = Copy("MonsterIV", "MonsterIV " + n, x + 6, 3);
    hanger["set"] = {{"Monster:SpringJoint2D", {{"connectedAnchor", {x + 6, 6}}}}};
    crowd.push_back(hanger);
  }
  // Launchers shoot every 0.35 s at a target 7 units away at 4 units a second: five shots
  // each in flight.
  for (int i = 0; i < kLaunchers; ++i) {
    json launcher = Copy("SeedLauncher", "SeedLauncher " + std::to_string(i), 20 + i * 36.f, 1.4f);
    launcher["set"] = {{"PathedProjectileSpawner", {{"fireRate", 0.35}}}};
    crowd.push_back(launcher);
  }
  for (int i = 0; i < kPipes; ++i) {
    json pipe = Copy("SpawnerPipe", "SpawnerPipe " + std::to_string(i), 38 + i * 36.f, 1.55f);
    pipe["set"] = {{"AutoSpawn", {{"autoSpawn", true}, {"maxItemsSpawned", 100000}}}};
    crowd.push_back(pipe);
  }
  objects.push_back({{"name", "Crowd"}, {"children", crowd}});
  return {{"scene", "Hazard Crowd"}, {"objects", objects}};
}

std::string WriteCrowdScene() {
  auto path = std::filesystem::temp_directory_path() /
              ("fen_bench_hazard_crowd_" + std::to_string(getpid()) + ".json");
  std::ofstream(path) << CrowdScene().dump();
  return path.string();
}

double Percentile(std::vector<double>& v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

int CountNamed(fen::Engine& engine, const std::string& name) {
  int n = 0;
  for (auto& o : engine.GetScene().Objects()) n += o->name == name && o->ActiveInHierarchy();
  return n;
}

// One iteration is ten seconds of play after a two-second warm-up; the counters give the
// cost of one frame (median and 99th percentile) and how many shots were in flight.
void BM_HazardCrowdFrame(benchmark::State& state) {
  fen::Log::SetEcho(false);
  const std::string file = WriteCrowdScene();
  std::vector<double> frameMicros;
  double shots = 0;
  int samples = 0;
  int errors = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fen::Engine engine;
    fen::InstallEngineSystems(engine, true);
    if (!engine.LoadSceneFileNow(file, "Hazard Crowd", -1))
      return state.SkipWithError("the crowd scene did not load");
    engine.RunFrames(2);
    fen::game::GameManager::Instance->State = fen::game::GameState::Playing;
    engine.RunFrames(120);
    state.ResumeTiming();
    for (int i = 0; i < 600; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Frame();
      auto t1 = std::chrono::steady_clock::now();
      frameMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      if (i % 60 == 0) {
        state.PauseTiming();
        shots += CountNamed(engine, "ToxicSeed(Clone)");
        ++samples;
        state.ResumeTiming();
      }
    }
    state.PauseTiming();
    for (const auto& line : fen::Log::Lines()) errors += line.level == fen::LogLevel::Error;
    fen::Log::Clear();
    state.ResumeTiming();
  }
  std::filesystem::remove(file);
  state.counters["frame_median_us"] = Percentile(frameMicros, 0.5);
  state.counters["frame_p99_us"] = Percentile(frameMicros, 0.99);
  state.counters["shots_in_flight"] = samples ? shots / samples : 0;
  if (errors) state.SkipWithError("the crowd logged errors");
}
BENCHMARK(BM_HazardCrowdFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
