// The park a person opens to watch the walking enemies at work loads and plays without a
// single error line, and its start screen hands over to play.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Engine.h"
#include "game/flow/GameManager.h"

namespace {

TEST(WalkersShowcaseTest, RunsCleanly) {
  fen::Log::SetEcho(false);
  fen::Log::Clear();
  fen::Engine engine;
  fen::InstallEngineSystems(engine, true);
  ASSERT_TRUE(engine.LoadSceneFileNow(std::string(FEN_SOURCE_DIR) +
                                      "/tests/fixtures/enemies/walkers/showcase.json"));
  engine.RunFrames(6 * 60);
  for (const auto& line : fen::Log::Lines())
    EXPECT_NE(line.level, fen::LogLevel::Error) << line.text;
  ASSERT_NE(fen::game::GameManager::Instance, nullptr);
  EXPECT_EQ(fen::game::GameManager::Instance->State, fen::game::GameState::Playing);
}

}  // namespace
