// Physics world costs: ray casts through the wrapper against raw Box2D on one world of 10,000
// shapes on four layers (all layers, and one layer of the four), and the trigger pass over 1,000
// and 10,000 moving shapes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace fen {
namespace {

// Deterministic numbers in [0, 1) so every run casts the same rays.
class Sequence {
 public:
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }

 private:
  uint32_t state = 12345;
};

ShapeDesc Box(Vec2 size, int layer, bool trigger) {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.size = size;
  d.layer = layer;
  d.trigger = trigger;
  return d;
}

struct Ray {
  Vec2 origin, direction;
};

constexpr int kGrid = 100;  // 100 x 100 = 10,000 shapes
constexpr float kSpacing = 3;
constexpr float kRayLength = 12;

// A level-sized field of boxes, circles and slopes, and a fixed set of rays through it.
struct RayScene {
  PhysicsWorld world;
  std::vector<Ray> rays;
  std::vector<int> layerOfShape;  // by shape slot, as Box2D's fixtures carry it

  RayScene() {
    Sequence random;
    for (int i = 0; i < kGrid; ++i) {
      for (int j = 0; j < kGrid; ++j) {
        Vec2 at{i * kSpacing + random.Next(), j * kSpacing + random.Next()};
        ShapeDesc desc = Box({0.5f + random.Next(), 0.5f + random.Next()}, (i + j) % 4, false);
        if ((i + j) % 5 == 0) {
          desc.kind = ShapeDesc::Kind::Circle;
          desc.radius = 0.3f + 0.5f * random.Next();
        } else if ((i + j) % 7 == 0) {
          desc.kind = ShapeDesc::Kind::Edge;
          desc.points = {{-1, 0}, {0, 0.3f}, {1, 0.5f}};
        }
        ShapeId id = world.CreateShape(kNoBody, desc, {at, 30 * random.Next(), {1, 1}});
        layerOfShape.resize(std::max<size_t>(layerOfShape.size(), id.index + 1));
        layerOfShape[id.index] = desc.layer;
      }
    }
    for (int k = 0; k < 4096; ++k) {
      Vec2 origin{random.Next() * kGrid * kSpacing, random.Next() * kGrid * kSpacing};
      float angle = random.Next() * 6.2831853f;
      rays.push_back({origin, {std::cos(angle), std::sin(angle)}});
    }
  }
};

RayScene& SharedRayScene() {
  Log::SetEcho(false);
  static RayScene scene;
  return scene;
}

// Argument: the layer mask (all four layers, or layer 2 alone).
void BM_RayCast_Wrapper(benchmark::State& state) {
  RayScene& scene = SharedRayScene();
  uint32_t mask = static_cast<uint32_t>(state.range(0));
  size_t k = 0, hits = 0;
  for (auto _ : state) {
    const Ray& ray = scene.rays[k++ & 4095];
    std::optional<RayHit> hit = scene.world.RayCast(ray.origin, ray.direction, kRayLength, mask);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(k);
}
BENCHMARK(BM_RayCast_Wrapper)->Arg(0xF)->Arg(1 << 2);

// Box2D's closest-hit pattern with the mask checked per fixture (as Box2D's own filters are),
// without triggers or the start-inside rule.
class ClosestHit final : public b2RayCastCallback {
 public:
  ClosestHit(const std::vector<int>& layers_, uint32_t mask_) : layers(layers_), mask(mask_) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if ((mask & (1u << layers[fixture->GetUserData().pointer])) == 0) return -1;
    hitFixture = fixture;
    hitPoint = point;
    hitNormal = normal;
    hitFraction = fraction;
    return fraction;
  }
  const std::vector<int>& layers;
  uint32_t mask;
  b2Fixture* hitFixture = nullptr;
  b2Vec2 hitPoint, hitNormal;
  float hitFraction = 1;
};

void BM_RayCast_RawBox2D(benchmark::State& state) {
  RayScene& scene = SharedRayScene();
  b2World& raw = scene.world.NativeWorld();
  uint32_t mask = static_cast<uint32_t>(state.range(0));
  size_t k = 0, hits = 0;
  for (auto _ : state) {
    const Ray& ray = scene.rays[k++ & 4095];
    ClosestHit callback(scene.layerOfShape, mask);
    b2Vec2 p1(ray.origin.x, ray.origin.y);
    b2Vec2 p2 = p1 + kRayLength * b2Vec2(ray.direction.x, ray.direction.y);
    raw.RayCast(&callback, p1, p2);
    hits += callback.hitFixture != nullptr;
    benchmark::DoNotOptimize(callback.hitFixture);
  }
  state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(k);
}
BENCHMARK(BM_RayCast_RawBox2D)->Arg(0xF)->Arg(1 << 2);

// `n` kinematic bodies (the moving shapes, one box each) and n / 10 bodyless trigger zones,
// scattered at the same density whatever `n`, created in no particular spatial order.
struct TriggerScene {
  PhysicsWorld world{Vec2{0, 0}};
  std::vector<BodyId> movers;
  std::vector<Vec2> home;

  explicit TriggerScene(int n) {
    Sequence random;
    float side = std::sqrt(static_cast<float>(n)) * kSpacing;
    for (int k = 0; k < n; ++k) {
      Vec2 at{random.Next() * side, random.Next() * side};
      BodyId body = world.CreateBody(BodyType::Kinematic, at, 0, static_cast<uint64_t>(k));
      world.CreateShape(body, Box({1, 1}, 8, false));
      movers.push_back(body);
      home.push_back(at);
      if (k % 10 == 0) {
        Vec2 zone{random.Next() * side, random.Next() * side};
        world.CreateShape(kNoBody, Box({2, 2}, 16, true), {zone, 0, {1, 1}});
      }
    }
  }

  void MoveAll(int frame) {
    float dx = (frame & 1) ? 0.8f : 0.0f;  // in and out of the zones every other pass
    for (size_t k = 0; k < movers.size(); ++k)
      world.SetBodyPose(movers[k], home[k] + Vec2{dx, 0}, 0);
  }
};

void BM_TriggerPass(benchmark::State& state) {
  Log::SetEcho(false);
  int n = static_cast<int>(state.range(0));
  TriggerScene scene(n);
  int frame = 0;
  size_t events = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.MoveAll(frame++);
    state.ResumeTiming();
    events += scene.world.StepTriggers().size();
  }
  state.SetComplexityN(n);
  state.counters["events/pass"] =
      static_cast<double>(events) / static_cast<double>(state.iterations());
  state.counters["ns/shape"] =
      benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TriggerPass)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace fen
