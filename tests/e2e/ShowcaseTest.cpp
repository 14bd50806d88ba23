// The scenes a person opens with --scene-file to watch a family of actors at work. They are
// built from the shipped templates, so they also show that the templates work together in a
// real level: each loads and plays for a while without a single error line.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/story/spray/PlantsOutDoor.h"

namespace {

class ShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    fen::InstallEngineSystems(engine, true);
  }
  void Load(const std::string& file) {
    ASSERT_TRUE(engine.LoadSceneFileNow(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/" + file,
                                        "Showcase", -1))
        << (fen::Log::Lines().empty() ? "" : fen::Log::Lines().back().text);
  }
  void ExpectNoErrorLine() {
    for (const auto& line : fen::Log::Lines())
      EXPECT_NE(line.level, fen::LogLevel::Error) << line.text;
  }
  static void Key(fen::Key k, bool down) {
    using Kind = fen::InputEvent::Kind;
    fen::Input::QueueEvent({down ? Kind::KeyDown : Kind::KeyUp, k, {}});
  }
  fen::Engine engine;
};

class EveryShowcase : public ShowcaseTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryShowcase, PlaysWithoutAnErrorLine) {
  Load(GetParam());
  engine.RunFrames(8 * 60);
  ExpectNoErrorLine();
}

INSTANTIATE_TEST_SUITE_P(Files, EveryShowcase,
                         ::testing::Values("story/spray/showcase.json",
                                           "story/litter/showcase.json",
                                           "enemies/bosses/showcase.json",
                                           "enemies/sprayers/showcase.json"));

// The spray end to end: the key holds the spray pad, the hero's spray object comes on, its area
// reaches the plant in front of him and cures it.
TEST_F(ShowcaseTest, TheSprayKeyCuresThePlantInFrontOfTheHero) {
  Load("story/spray/showcase.json");
  engine.RunFrames(140);  // the start screen hands over to play
  ASSERT_EQ(fen::game::GameManager::Instance->State, fen::game::GameState::Playing);
  Key(fen::Key::D, true);
  engine.RunFrames(18);
  Key(fen::Key::D, false);
  engine.RunFrames(15);
  auto* plant = engine.GetScene().Find("SickPlant")->GetComponent<fen::game::PlantsOutDoor>();
  ASSERT_NE(plant, nullptr);
  int coins = fen::game::GameManager::Instance->Coin;
  Key(fen::Key::E, true);
  engine.RunFrames(90);  // the spray cures at one unit of toxicity a second
  EXPECT_TRUE(plant->happy);
  EXPECT_EQ(fen::game::GameManager::Instance->Coin, coins + plant->coinToAdd);
  Key(fen::Key::E, false);
  engine.Frame();
  EXPECT_FALSE(engine.GetScene().Find("Fennick/Spray")) << "the spray is off once let go";
  ExpectNoErrorLine();
}

}  // namespace
