// The scene a person opens with --scene-file to watch every spawner and hazard at work. It is
// built from the shipped templates, so it also shows that they work together in a real level:
// it loads and plays for a while without a single error line.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

int CountNamed(fen::Engine& engine, const std::string& name) {
  int n = 0;
  for (auto& o : engine.GetScene().Objects()) n += o->name == name;
  return n;
}

TEST(HazardShowcase, PlaysWithoutAnErrorLine) {
  fen::Log::SetEcho(false);
  fen::Log::Clear();
  fen::Engine engine;
  fen::InstallEngineSystems(engine, true);
  ASSERT_TRUE(engine.LoadSceneFileNow(
      std::string(FEN_SOURCE_DIR) + "/tests/fixtures/enemies/hazards/showcase.json",
      "Hazards Showcase", -1))
      << (fen::Log::Lines().empty() ? "" : fen::Log::Lines().back().text);
  engine.RunFrames(8 * 60);
  for (const auto& line : fen::Log::Lines())
    EXPECT_NE(line.level, fen::LogLevel::Error) << line.text;
  EXPECT_GT(CountNamed(engine, "ToxicSeed(Clone)") + CountNamed(engine, "LitterGone(Clone)"), 0)
      << "the launcher fires once the game plays";
}

}  // namespace
