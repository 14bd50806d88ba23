// Scene files: parsed and built into a scene, every object instantiated and then discarded.
// Linked with the whole game, so its start-up also proves that every component type
// registers itself under this toolchain: "World 1-1" must load before any input is tried.
#include <cstdio>
#include <cstdlib>

#include "engine/components/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/SceneLoader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  fen::EngineOptions options;
  options.headless = true;
  options.prefsPath = ":memory:";
  fen::Engine engine(options);
  fen::InstallEngineSystems(engine, /*headless=*/true);
  if (!engine.LoadBuildList() || !engine.LoadSceneNow("World 1-1")) {
    for (const auto& line : fen::Log::Lines()) std::fprintf(stderr, "%s\n", line.text.c_str());
    std::fprintf(stderr, "scene_fuzz: \"World 1-1\" does not load: component registration lost\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  static fen::Engine engine;
  std::string error;
  auto doc = fen::ParseJsonText(std::string(fuzz::Bytes(data, size)), error);
  if (!doc) return 0;
  fen::SceneFileResult r = fen::BuildSceneJson(engine.GetScene(), *doc, "fuzz.json");
  if (r.ok) engine.GetScene().DiscardDormant(r.roots);
  return 0;
}
