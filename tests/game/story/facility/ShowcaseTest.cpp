// The facility's showcase scenes, built from the shipped templates, play as "World 1-5"
// without a single error line: the boss's fight, the areas' lines and the finale's stops.
#include <string>

#include "tests/game/story/facility/FacilityFixture.h"

namespace fen::game::testing {
namespace {

class ShowcaseTest : public FacilityTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShowcaseTest, PlaysWithoutAnErrorLine) {
  ASSERT_TRUE(
      engine.LoadSceneFileNow(FacilityFixture(GetParam()), "World 1-5", SceneRules::kFacility))
      << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  RunSeconds(4);
  ASSERT_EQ(Gm().State, GameState::Playing);
  for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShowcaseTest,
                         ::testing::Values("showcase_boss.json", "showcase_areas.json",
                                           "showcase_finale.json"));

// The shipped boss, walked into and shot down: his template's shots, sounds and lines load,
// and the fight ends as it should.
TEST_F(FacilityTest, TheShippedBossFightsAndFalls) {
  ASSERT_TRUE(engine.LoadSceneFileNow(FacilityFixture("showcase_finale.json"), "World 1-5",
                                      SceneRules::kFacility));
  RunSeconds(2.5);
  Hero().transform().SetPosition({4, -3.03f, 0});
  StepPhysics();
  StepHeroTo(9);
  ASSERT_TRUE(Boss().inRoom);
  ASSERT_TRUE(RunUntil([&] { return CountNamed("BossOrb(Clone)") > 0; }, 5));
  Boss().transform().SetPosition({12, -1.9f, 0});
  for (int i = 0; i < 2; ++i) {
    HeroBullet(Boss().transform().Position());
    StepPhysics();
  }
  EXPECT_EQ(Boss().bossHealth, 0);
  engine.Frame();
  EXPECT_TRUE(Boss().animator->IsInState("Dead"));
  RunSeconds(11.2);
  EXPECT_FALSE(Boss().Object()->ActiveSelf());
  EXPECT_TRUE(Hero().pysantoDefeated);
  for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace fen::game::testing
