// Scene graph costs: a frame of many behaviours with routines, template copies, scene loading.
#include <benchmark/benchmark.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"

namespace {

// Gives each object both kinds of per-frame load: a plain Update and a routine that sleeps and
// wakes. The template and scene file benchmarks create it from JSON by its type name.
class BenchSpinner : public fen::Component {
 public:
  float angle = 0;
  float speed = 90;
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  void Update() override { angle += speed * 0.016f; }
  // Loops for ever, so a spinner's routine never finishes by itself and stays on the scene's books
  // while the frames are timed.
  fen::Routine Tick() {
    for (;;) {
      co_await fen::WaitFor::Seconds(0.1f);
      ++ticks;
    }
  }
};
// The strings are the keys that the JSON below uses under "fields", such as "speed"; renaming one
// means changing that JSON too.
FEN_REGISTER(BenchSpinner) {
  t.Field("angle", &BenchSpinner::angle);
  t.Field("speed", &BenchSpinner::speed);
  t.Field("ticks", &BenchSpinner::ticks);
}

void BM_FrameWith10000BehavioursAndRoutines(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  for (int i = 0; i < 10000; ++i) engine.GetScene().CreateObject("o")->AddComponent<BenchSpinner>();
  // One frame runs before the timed loop, so the work of the first frame stays out of the figures.
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.counters["routines"] = double(engine.GetScene().RoutineCount());
}
BENCHMARK(BM_FrameWith10000BehavioursAndRoutines)->Unit(benchmark::kMicrosecond);

void BM_Instantiate1000TemplateCopiesAndDestroy(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::Engine engine;
  std::string err;
  // Parsed once, outside the loop, so that only copying, destroying and the frame are timed. Each
  // copy is a root and its Trail child, so 1000 copies make 2000 objects and 2000 spinners per
  // iteration.
  auto doc = fen::ParseJsonText(R"({"name": "P Bullet", "components": [{"type": "BenchSpinner"}],
      "children": [{"name": "Trail", "components": [{"type": "BenchSpinner", "fields": {"speed": 5}}]}]})",
                                err);
  auto prefab = fen::Template::FromJson(*doc, "bench", err);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) fen::Destroy(fen::Instantiate(prefab, {float(i), 0, 0}));
    engine.Frame();
  }
}
BENCHMARK(BM_Instantiate1000TemplateCopiesAndDestroy)->Unit(benchmark::kMillisecond);

void BM_Load5000ObjectSceneFile(benchmark::State& state) {
  fen::Log::SetEcho(false);
  std::string path = "/tmp/fen-bench-5000.json";
  {
    nlohmann::json objs = nlohmann::json::array();
    for (int i = 0; i < 5000; ++i)
      objs.push_back(
          {{"name", "Object " + std::to_string(i)},
           {"position", {i * 0.5, 0, 0}},
           {"components", {{{"type", "BenchSpinner"}, {"fields", {{"speed", i % 7}}}}}}});
    // The stream is a temporary, closed at the end of this statement, so the whole file is written
    // before the first load reads it.
    std::ofstream(path) << nlohmann::json{{"scene", "Big"}, {"objects", objs}}.dump();
  }
  fen::Engine engine;
  for (auto _ : state) {
    if (!engine.LoadSceneFileNow(path, "Big")) state.SkipWithError("load failed");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_Load5000ObjectSceneFile)->Unit(benchmark::kMillisecond);

// Many empty roots, each load replacing the last: the cost must grow in step with the count.
void BM_LoadEmptyObjectsSceneFile(benchmark::State& state) {
  fen::Log::SetEcho(false);
  const int count = int(state.range(0));
  std::string path = "/tmp/fen-bench-empty-" + std::to_string(count) + ".json";
  {
    // The enclosing block closes the stream before the loop; without it the end of the text could
    // still be in the buffer when the file is loaded.
    std::ofstream out(path);
    out << R"({"objects": [)";
    // The comma goes before every object but the first: a count of 3 writes {},{},{}.
    for (int i = 0; i < count; ++i) out << (i ? ",{}" : "{}");
    out << "]}";
  }
  fen::Engine engine;
  for (auto _ : state) {
    if (!engine.LoadSceneFileNow(path, "Empty")) state.SkipWithError("load failed");
  }
  // Reports objects per second, which should stay about level between the two sizes if cost
  // follows count.
  state.SetItemsProcessed(state.iterations() * count);
  std::remove(path.c_str());
}
// Four times the objects should take about four times as long; quadratic work would take about
// sixteen.
BENCHMARK(BM_LoadEmptyObjectsSceneFile)
    ->Arg(100000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
