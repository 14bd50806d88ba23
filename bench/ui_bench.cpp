// Interface and particle costs per frame: laying out and hit testing a busy canvas, and
// simulating a screenful of particle systems.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/components/Button.h"
#include "engine/components/Canvas.h"
#include "engine/components/Image.h"
#include "engine/components/InterfaceSystem.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/RectTransform.h"
#include "engine/components/Text.h"
#include "engine/core/Engine.h"

namespace {

using fen::ui::RectTransform;

// 20 panels of 10 buttons, each button an image with a label: 200 widgets.
std::vector<fen::GameObject*> BuildCanvas(fen::Engine& engine) {
  // Only the buttons are collected. The scene itself holds 421 objects: the canvas, 20 panels, 200
  // buttons and 200 labels.
  std::vector<fen::GameObject*> widgets;
  auto* canvas = engine.GetScene().CreateObject("Canvas");
  canvas->AddComponent<fen::ui::Canvas>();
  // The panels tile the canvas as 5 columns by 4 rows, with p % 5 the column and p / 5, an integer
  // division, the row. Panel 7 is column 2, row 1, so its anchors run from 0.4 to 0.6 across and
  // from 0.25 to 0.5 in y.
  for (int p = 0; p < 20; ++p) {
    auto* panel = engine.GetScene().CreateObject("Panel", &canvas->transform());
    auto* prt = panel->AddComponent<RectTransform>();
    prt->anchorMin = {float(p % 5) / 5, float(p / 5) / 4};
    prt->anchorMax = {float(p % 5 + 1) / 5, float(p / 5 + 1) / 4};
    prt->sizeDelta = {-8, -8};
    // Each button spans the panel's full width and a tenth of its height: button 3 is anchored
    // from 0.3 to 0.4.
    for (int b = 0; b < 10; ++b) {
      auto* button = engine.GetScene().CreateObject("Button", &panel->transform());
      auto* rt = button->AddComponent<RectTransform>();
      rt->anchorMin = {0, float(b) / 10};
      rt->anchorMax = {1, float(b + 1) / 10};
      rt->sizeDelta = {-4, -2};
      button->AddComponent<fen::ui::Image>();
      button->AddComponent<fen::ui::Button>();
      auto* label = engine.GetScene().CreateObject("Label", &button->transform());
      label->AddComponent<fen::ui::Text>()->text = "Level";
      widgets.push_back(button);
    }
  }
  return widgets;
}

void BM_Canvas200WidgetsLayoutAndHitTests(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  engine.AddSystem(std::make_unique<fen::InterfaceSystem>());
  std::vector<fen::GameObject*> widgets = BuildCanvas(engine);
  // One frame runs before timing, so that wake-up and start stay out of the measured loop.
  engine.Frame();
  auto* ui = engine.GetSystem<fen::InterfaceSystem>();
  const fen::Vec2 points[] = {{100, 80}, {640, 360}, {1200, 700}, {333, 500}};
  int found = 0;
  for (auto _ : state) {
    // As the interface pass does: every widget's rectangle, worked out from its canvas.
    float area = 0;
    // The areas are summed only to give the rectangles a use; without that the compiler could drop
    // the work being timed.
    for (fen::GameObject* w : widgets) {
      auto r = RectTransform::ViewRectOf(*w);
      area += r->w * r->h;
    }
    benchmark::DoNotOptimize(area);
    // Four fingers down in one frame.
    for (fen::Vec2 p : points) found += ui->ButtonAt(p) != nullptr;
  }
  // Hits add up over all iterations, so the division gives buttons hit per pass, from 0 to 4. If
  // it changes between runs, the layout being timed has changed too.
  state.counters["buttonsHit"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_Canvas200WidgetsLayoutAndHitTests)->Unit(benchmark::kMicrosecond);

void BM_Canvas200WidgetsFrame(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  engine.AddSystem(std::make_unique<fen::InterfaceSystem>());
  // The returned list is not needed, because whole frames are timed here instead of single
  // queries.
  BuildCanvas(engine);
  engine.Frame();
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_Canvas200WidgetsFrame)->Unit(benchmark::kMicrosecond);

void BM_TenParticleSystemsOf500(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  std::vector<fen::ParticleSystem*> systems;
  // Odd systems are cones and even ones circles, while 0, 3, 6 and 9 simulate in world space. All
  // four combinations of shape and space therefore occur.
  for (int i = 0; i < 10; ++i) {
    auto* ps = engine.GetScene().CreateObject("Spray")->AddComponent<fen::ParticleSystem>();
    // 400 particles a second living 2 seconds would settle at 800, so the cap of 500 is what
    // limits each system.
    ps->maxParticles = 500;
    ps->rateOverTime = 400;
    ps->startLifetime = 2;
    ps->gravityModifier = 0.3f;
    ps->shape = i % 2 ? fen::ParticleShape::Cone : fen::ParticleShape::Circle;
    ps->simulationSpace = i % 3 ? fen::ParticleSpace::Local : fen::ParticleSpace::World;
    ps->sprites = {"a", "b", "c"};
    systems.push_back(ps);
  }
  engine.RunFrames(120);  // full, and losing as many as they emit
  for (auto _ : state) engine.Frame();
  // Counted once after the timed loop; ten full systems report 5000.
  int alive = 0;
  for (auto* ps : systems) alive += ps->ParticleCount();
  state.counters["particles"] = double(alive);
}
BENCHMARK(BM_TenParticleSystemsOf500)->Unit(benchmark::kMicrosecond);

}  // namespace
