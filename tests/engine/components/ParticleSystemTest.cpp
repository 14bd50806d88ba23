// Particle systems simulated headless: emission over time, bursts, lifetimes, stop and clear,
// the shape's direction, the cap, and runs that repeat with the seed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/components/Camera.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/RenderEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/gfx/Renderer.h"

namespace {

using fen::ParticleBurst;
using fen::ParticleShape;
using fen::ParticleSystem;
using fen::Vec2;
using fen::Vec3;

// Each test gets its own engine, and the systems made from it live in its scene, so the raw
// pointers stay valid for the whole test. Most tests step a system by hand through Simulate
// instead of running frames, which keeps the time steps exact.
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override { fen::Log::SetEcho(false); }

  // A system that emits nothing until told, with particles that outlive the test.
  ParticleSystem* Make(const char* name = "Sparks") {
    auto* ps = engine.GetScene().CreateObject(name)->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    // With a lifetime of 100 s nothing dies during a short run, so the particle count equals the
    // number emitted.
    ps->startLifetime = 100;
    ps->playOnAwake = false;
    return ps;
  }
  static void Run(ParticleSystem& ps, float dt, int steps) {
    for (int i = 0; i < steps; ++i) ps.Simulate(dt);
  }

  fen::Engine engine;
};

TEST_F(ParticleTest, EmissionCountsFollowTheRateAndTheBursts) {
  // Steps are exact binary fractions so the counts are exact.
  const struct {
    const char* what;
    float rate;
    std::vector<ParticleBurst> bursts;
    float duration;
    bool looping;
    float dt;
    int steps;
    // Fractions: 3 per second over steps of 0.125 s is 0.375 a step, and eight steps make 3.
    // Bursts: 5 at 0 s and 3 at 0.5 s make 8 per cycle; the run ends exactly at 1 s, and the burst
    // that opens the next cycle must not be counted yet. Long step: 1.5 s spans three cycles of
    // 0.5 s, each with one burst. Without looping: 4 from the rate and 2 from the burst, though 2
    // s are simulated.
    int expected;
    bool emitting;
  } cases[] = {
      {"rate alone", 8, {}, 5, true, 0.25f, 4, 8, true},
      {"fractions carried over", 3, {}, 5, true, 0.125f, 8, 3, true},
      {"bursts once per cycle", 0, {{0, 5}, {0.5f, 3}}, 1, true, 0.25f, 4, 8, true},
      {"bursts again the next cycle", 0, {{0, 5}, {0.5f, 3}}, 1, true, 0.25f, 8, 16, true},
      {"a burst inside one long step", 0, {{0.3f, 2}}, 1, true, 1, 1, 2, true},
      {"one step across three cycles", 0, {{0.1f, 1}}, 0.5f, true, 1.5f, 1, 3, true},
      {"no burst past the duration", 0, {{2, 9}}, 1, true, 0.25f, 12, 0, true},
      {"one cycle without looping", 4, {{0, 2}}, 1, false, 0.25f, 8, 6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Systems from earlier cases stay in the scene but do not move on, as no frame is run here.
    ParticleSystem* ps = Make();
    ps->rateOverTime = c.rate;
    ps->bursts = c.bursts;
    ps->duration = c.duration;
    ps->looping = c.looping;
    ps->Play();
    Run(*ps, c.dt, c.steps);
    EXPECT_EQ(ps->ParticleCount(), c.expected);
    EXPECT_EQ(ps->IsEmitting(), c.emitting);
  }
}

TEST_F(ParticleTest, EmissionSwitchedOffEmitsNothingWhileTheCycleRuns) {
  ParticleSystem* ps = Make();
  ps->rateOverTime = 8;
  ps->bursts = {{0.5f, 4}};
  ps->duration = 1;
  ps->emissionEnabled = false;
  ps->Play();
  Run(*ps, 0.25f, 3);
  EXPECT_EQ(ps->ParticleCount(), 0);
  // Playback time advances although emission is off. The exact comparison holds because 0.25 has
  // an exact binary form.
  EXPECT_EQ(ps->PlaybackTime(), 0.75f);
  ps->emissionEnabled = true;  // the burst at 0.5 s of this cycle has passed
  Run(*ps, 0.25f, 1);
  // One step at 8 per second gives 2. Neither the missed burst nor the particles of the three
  // silent steps are made up for.
  EXPECT_EQ(ps->ParticleCount(), 2);
  Run(*ps, 0.25f, 3);  // the next cycle: the rate, and the burst at 0.5 s
  EXPECT_EQ(ps->ParticleCount(), 2 + 3 * 2 + 4);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* ps = Make();
  ps->startLifetime = 0.5f;
  ps->bursts = {{0, 4}, {0.25f, 2}};
  ps->looping = false;
  ps->duration = 1.5f;
  ps->Play();
  // This step covers 0 to 0.25 s, and the burst due at exactly 0.25 s belongs to the next one, so
  // the count is 4 and not 6.
  ps->Simulate(0.25f);
  EXPECT_EQ(ps->ParticleCount(), 4);
  ps->Simulate(0.25f);
  EXPECT_EQ(ps->ParticleCount(), 6);
  ps->Simulate(0.25f);  // the first four reach 0.5 s
  EXPECT_EQ(ps->ParticleCount(), 2);
  ps->Simulate(0.25f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsPlaying()) << "the cycle of 1.5 s has not ended";
  // Four steps have reached 1 s; two more reach the duration of 1.5 s.
  Run(*ps, 0.25f, 2);
  EXPECT_FALSE(ps->IsPlaying()) << "cycle over and nothing left alive";
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
  ParticleSystem* ps = Make();
  ps->rateOverTime = 8;
  ps->startLifetime = 1;
  ps->Play();
  Run(*ps, 0.25f, 2);
  ASSERT_EQ(ps->ParticleCount(), 4);

  ps->Stop();
  // After Stop the system no longer counts as playing, even with particles alive; a cycle that
  // runs out by itself keeps playing until its end.
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsAlive());
  ps->Simulate(0.25f);
  EXPECT_EQ(ps->ParticleCount(), 4) << "no new ones, the old ones still live";
  // Together with the step above this makes 1 s since the stop, the whole lifetime, so even the
  // youngest are gone.
  Run(*ps, 0.25f, 3);
  EXPECT_EQ(ps->ParticleCount(), 0);

  ps->Play();  // a new cycle from its start
  Run(*ps, 0.25f, 2);
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsEmitting()) << "clearing keeps it playing";
  ps->Simulate(0.25f);
  // Just the 2 from this step: clearing brings nothing back.
  EXPECT_EQ(ps->ParticleCount(), 2);
}

TEST_F(ParticleTest, TheCapHoldsWhateverIsEmitted) {
  ParticleSystem* ps = Make();
  ps->maxParticles = 10;
  // The first burst alone exceeds the cap tenfold and nothing dies within the test, so the rate
  // and the direct Emit both meet a full system.
  ps->bursts = {{0, 100}};
  ps->rateOverTime = 40;
  ps->Play();
  Run(*ps, 0.25f, 4);
  EXPECT_EQ(ps->ParticleCount(), 10);
  ps->Emit(5);
  EXPECT_EQ(ps->ParticleCount(), 10);
}

TEST_F(ParticleTest, ShapeRotationAndSignedSpeedAimTheSpray) {
  // A thin cone: every particle leaves along the shape's axis.
  const struct {
    const char* what;
    Vec3 rotation;
    float speed;
    // The spray starts along +x. A turn about x leaves that axis alone, so facing left comes from
    // the negative speed. In the last case the turn of 90 about z acts first, giving (0, 5), and
    // the turn of 180 about x then flips it to (0, -5); the other order would leave it pointing
    // up.
    Vec2 velocity;
  } cases[] = {
      {"facing right", {360, 0, 0}, 60, {60, 0}},
      {"facing left", {180, 0, 0}, -60, {-60, 0}},
      {"turned up", {0, 0, 90}, 5, {0, 5}},
      {"turned up, mirrored top to bottom", {180, 0, 90}, 5, {0, -5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem* ps = Make();
    ps->shapeAngle = 0;
    ps->shapeRadius = 0;
    ps->shapeRotation = c.rotation;
    ps->startSpeed = c.speed;
    ps->Emit(3);
    // No step has been simulated, so these are still the velocities given at emission.
    for (const fen::Particle& p : ps->Particles()) {
      EXPECT_NEAR(p.velocity.x, c.velocity.x, 1e-3f);
      EXPECT_NEAR(p.velocity.y, c.velocity.y, 1e-3f);
    }
  }

  // A wide cone spreads within its angle; a circle sends particles outward from inside it.
  ParticleSystem* cone = Make();
  cone->shapeAngle = 30;
  cone->startSpeed = 1;
  cone->Emit(200);
  float widest = 0;
  for (const fen::Particle& p : cone->Particles()) {
    // With x above zero, atan2 gives the angle from the cone's axis, within 90 degrees to either
    // side.
    ASSERT_GT(p.velocity.x, 0);
    widest = std::fmax(widest, std::fabs(std::atan2(p.velocity.y, p.velocity.x)) * fen::kRad2Deg);
  }
  EXPECT_LE(widest, 30.001f);
  // The upper bound alone would also pass if every particle flew straight ahead; among 200 the
  // widest should come well past 20.
  EXPECT_GT(widest, 20) << "the spread uses the angle";

  ParticleSystem* ring = Make();
  ring->shape = ParticleShape::Circle;
  ring->shapeRadius = 2;
  ring->startSpeed = 1;
  ring->Emit(200);
  for (const fen::Particle& p : ring->Particles()) {
    EXPECT_LE(p.position.Length(), 2.0001f);
    EXPECT_NEAR(p.velocity.Length(), 1, 1e-4f);
    // Very close to the centre the position is too short to give a dependable direction.
    if (p.position.Length() > 0.01f) {
      EXPECT_GT(Vec2::Dot(p.position, p.velocity), 0) << "outward";
    }
  }
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereEmittedLocalOnesFollow) {
  ParticleSystem* local = Make("Local");
  ParticleSystem* world = Make("World");
  world->simulationSpace = fen::ParticleSpace::World;
  for (ParticleSystem* ps : {local, world}) {
    // No speed and no radius put the particle exactly on the emitter, so its position can be
    // compared for equality after the move from x = 3 to x = 10.
    ps->startSpeed = 0;
    ps->shapeRadius = 0;
    ps->Object()->transform().SetPosition({3, 1, 0});
    ps->Emit(1);
    ps->Object()->transform().SetPosition({10, 1, 0});
  }
  EXPECT_EQ(local->WorldPosition(local->Particles()[0]), (Vec2{10, 1}));
  EXPECT_EQ(world->WorldPosition(world->Particles()[0]), (Vec2{3, 1}));

  // A mirrored emitter (a character facing the other way) sprays the other way in the world.
  world->Clear();
  world->startSpeed = 2;
  world->shapeAngle = 0;
  // The scale of -1 in x turns the emission direction round, so a speed of 2 gives a velocity of
  // -2.
  world->Object()->transform().SetLocalScale({-1, 1, 1});
  world->Emit(1);
  EXPECT_NEAR(world->Particles()[0].velocity.x, -2, 1e-5f);
}

TEST_F(ParticleTest, GravityPullsDownTheSimulationSpace) {
  ParticleSystem* ps = Make();
  ps->startSpeed = 0;
  ps->gravityModifier = 2;
  ps->Emit(1);
  Run(*ps, 0.25f, 4);
  // Four steps of 0.25 s make 1 s, so the speed is 2 * 9.81 = 19.62 downwards.
  EXPECT_NEAR(ps->Particles()[0].velocity.y, -2 * 9.81f, 1e-4f);
  // Moving by the updated velocity in each step gives about -12.3 and the exact fall is -9.81,
  // while moving by the old velocity would reach only about -7.4 and fail.
  EXPECT_LT(ps->Particles()[0].position.y, -9);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
  auto runWith = [](uint64_t seed) {
    fen::EngineOptions options;
    options.seed = seed;
    // Each run builds its own engine, hiding the fixture's, so its random numbers start from the
    // given seed and not from where an earlier run left off.
    fen::Engine engine(options);
    auto* ps = engine.GetScene().CreateObject("Spray")->AddComponent<ParticleSystem>();
    ps->shapeAngle = 40;
    ps->rateOverTime = 120;
    ps->sprites = {"a", "b", "c"};
    ps->gravityModifier = 0.5f;
    engine.RunFrames(90);  // played on awake, simulated by the frames
    std::vector<float> state;
    for (const fen::Particle& p : ps->Particles())
      state.insert(state.end(), {p.position.x, p.position.y, p.velocity.x, float(p.sprite)});
    return state;
  };
  std::vector<float> first = runWith(7);
  // Four floats are stored per particle, so this asks for more than 100 particles; comparing
  // nearly empty lists would prove little.
  EXPECT_GT(first.size(), 100u * 4);
  // The floats are compared exactly: the same seed must repeat the run to the last bit.
  EXPECT_EQ(runWith(7), first);
  EXPECT_NE(runWith(8), first);
}

TEST_F(ParticleTest, FramesAdvanceInScaledTime) {
  ParticleSystem* ps = Make();
  ps->rateOverTime = 60;
  ps->Play();
  fen::Time::SetTimeScale(0);
  engine.RunFrames(30);
  EXPECT_EQ(ps->ParticleCount(), 0) << "a paused game freezes the particles";
  // The scale is a static setting, so it must go back to 1 before the second half can show any
  // emission.
  fen::Time::SetTimeScale(1);
  engine.RunFrames(30);
  // 30 frames are half a second, and 60 per second gives 30 particles; the margin of 1 allows for
  // rounding in the frame times.
  EXPECT_NEAR(ps->ParticleCount(), 30, 1);
}

TEST_F(ParticleTest, TheSpriteSheetCanBeReplacedWhilePlaying) {
  ParticleSystem* ps = Make();
  ps->sprites = {"art/sick_0.svg", "art/sick_1.svg"};
  ps->sheetMode = fen::ParticleSheetMode::OverLifetime;
  ps->startLifetime = 1;
  ps->Emit(1);
  const fen::Particle& p = ps->Particles()[0];
  EXPECT_EQ(*ps->SpriteOf(p), "art/sick_0.svg");
  const std::vector<std::string> healthy = {"art/happy_0.svg", "art/happy_1.svg",
                                            "art/happy_2.svg"};
  // Indices 0 and 1 replace entries, while index 2 equals the current size and appends one.
  for (size_t i = 0; i < healthy.size(); ++i) ps->SetSprite(int(i), healthy[i]);
  EXPECT_EQ(ps->sprites, healthy) << "the sheet grows to hold a new entry";
  ps->Simulate(0.75f);  // three quarters through its life: the last of three frames
  // 0.75 of the lifetime times 3 frames is 2.25, which selects index 2. The particle is fetched
  // anew because Simulate may change the list that p refers to.
  EXPECT_EQ(*ps->SpriteOf(ps->Particles()[0]), "art/happy_2.svg");

  fen::Log::Clear();
  ps->SetSprite(-1, "art/x.svg");
  EXPECT_TRUE(fen::Log::ContainsError("/Sparks: ParticleSystem sprite index -1"));
  // The refused index leaves the sheet as it was.
  EXPECT_EQ(ps->SpriteCount(), 3);

  ps->sprites.clear();
  EXPECT_EQ(ps->SpriteOf(ps->Particles()[0]), nullptr) << "no sheet: plain squares";
}

TEST_F(ParticleTest, SceneFilesSetEverySettingAndRefuseBadBursts) {
  auto doc = nlohmann::json::parse(R"({"scene": "S", "objects": [{"name": "Cloud", "components": [
    {"type": "ParticleSystem", "fields": {
      "duration": 2, "looping": false, "startLifetime": 0.5, "startSpeed": -60,
      "shape": "Box", "shapeBoxSize": [2, 1], "shapeRotation": [180, 0, 0],
      "simulationSpace": "World", "sheetMode": "OverLifetime",
      "bursts": [{"time": 0.25, "count": 12}], "sprites": ["art/cloud.svg"]}}]}]})");
  fen::SceneFileResult ok = fen::BuildSceneJson(engine.GetScene(), doc, "cloud.json");
  ASSERT_TRUE(ok.ok);
  auto* ps = ok.roots[0]->GetComponent<ParticleSystem>();
  EXPECT_EQ(ps->shape, ParticleShape::Box);
  EXPECT_EQ(ps->simulationSpace, fen::ParticleSpace::World);
  ASSERT_EQ(ps->bursts.size(), 1u);
  EXPECT_EQ(ps->bursts[0].time, 0.25f);
  EXPECT_EQ(ps->bursts[0].count, 12);
  EXPECT_EQ(ps->shapeRotation, (Vec3{180, 0, 0}));
  // Hands back the objects built from the good file before the bad ones are tried.
  engine.GetScene().DiscardDormant(ok.roots);

  const struct {
    const char* bursts;
    const char* error;
  } bad[] = {
      {R"([{"time": 0, "count": -1}])", "bursts: [0]: count: expected a whole number"},
      {R"([{"time": "soon", "count": 1}])", "bursts: [0]: time: "},
      {R"([{"at": 0}])", "bursts: [0]: unknown key \"at\" in a burst"},
      {R"([3])", "bursts: [0]: expected {\"time\", \"count\"}"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.bursts);
    fen::Log::Clear();
    // The text after the bursts value closes, in order, the fields, the component, the component
    // list, the object, the object list and the document.
    auto badDoc = nlohmann::json::parse(
        std::string(R"({"scene": "S", "objects": [{"name": "Cloud", "components": [
          {"type": "ParticleSystem", "fields": {"bursts": )") +
        c.bursts + "}}]}]}");
    // One bad burst fails the whole build, and the error names the field, the index and, where
    // there is one, the key.
    EXPECT_FALSE(fen::BuildSceneJson(engine.GetScene(), badDoc, "cloud.json").ok);
    EXPECT_TRUE(fen::Log::ContainsError(c.error)) << fen::Log::Lines().back().text;
  }
}

TEST_F(ParticleTest, TheRenderSystemDrawsParticlesWhereTheyAre) {
  engine.AddSystem(std::make_unique<fen::RenderEngine>());
  std::unique_ptr<fen::Renderer> renderer = fen::Renderer::CreateOffscreen(1280, 720);
  ASSERT_NE(renderer, nullptr);
  // The render system gets a plain pointer while this test owns the renderer. The fixture's engine
  // outlives that local, which is why the pointer is set back to null at the end.
  engine.GetSystem<fen::RenderEngine>()->SetRenderer(renderer.get());
  auto* camera = engine.GetScene().CreateObject("Main Camera")->AddComponent<fen::Camera>();
  // The view is twice 3.6 units high, so 720 pixels / 7.2 gives 100 per unit, with the origin at
  // pixel (640, 360).
  camera->orthographicSize = 3.6f;  // 100 pixels per unit, the origin at the frame's centre
  camera->backgroundColor = fen::Color::Black();
  ParticleSystem* ps = Make();
  ps->startSpeed = 0;
  ps->shapeRadius = 0;
  ps->startSize = 0.5f;
  ps->startColor = {1, 0, 0, 1};
  ps->Object()->transform().SetPosition({2, 1, 0});
  ps->Emit(1);
  engine.Frame();
  fen::Image frame = renderer->Capture();
  // The point (2, 1) lies 200 pixels right and 100 up from the centre: 640 + 200 = 840 and 360 -
  // 100 = 260.
  EXPECT_EQ(frame.At(840, 260), (fen::Rgba8{255, 0, 0, 255})) << "a red square at (2, 1)";
  // A size of 0.5 is 50 pixels, so the square ends 25 below its centre, at 285, and row 300 shows
  // the background.
  EXPECT_EQ(frame.At(840, 300), (fen::Rgba8{0, 0, 0, 255})) << "half a unit across";
  engine.GetSystem<fen::RenderEngine>()->SetRenderer(nullptr);
}

}  // namespace
