/*
 * Moves the hero over the boundary lines of the facility level and checks which area LevelLimits
 * notes and which limits the camera gets. Cross puts him clear of a line and then onto it from the
 * chosen side; the touch sets an area flag and the camera's limits, which the tests read back
 * through Flags and Camera. A parameterised suite covers the lines in both directions. The other
 * tests cover the opening state, the last line backwards, a shot instead of the hero, and the boss
 * room, whose limits take precedence during the fight.
 */
#include <string>
#include <vector>

#include "game/facility/LevelLimits.h"
#include "game/screens/MenuManager.h"
#include "tests/game/story/facility/FacilityFixture.h"

namespace fen::game::testing {
namespace {

// The lines stand at x = 30 (start), 35, 40, 45 and 50 (PysantoOffice); the areas' upper y
// limits are 11 (start), 12, 13, 14, 15 and 16 (end).
class AreaLimitsTest : public FacilityTest {
 protected:
  LevelLimits& Limits() { return *LevelLimits::Instance; }
  // The flags in area order: start, plant, aerial, lair, office, end.
  std::vector<bool> Flags() {
    LevelLimits& l = Limits();
    // CrossingCase::area is an index into this list, so the order of the flags must match the
    // numbers in the cases.
    return {l.isAtStart,    l.isInPowerPlant,    l.isInArial,
            l.isInEvilLair, l.isInPysantoOffice, l.isAtEnd};
  }
  // Touches the line at `lineX` from its left or its right side, from out of reach.
  void Cross(float lineX, bool fromLeft) {
    // The first move takes him two units off the line, so that the second one is a new touch and
    // comes from the wanted side.
    MoveHero(fromLeft ? lineX - 2 : lineX + 2);
    MoveHero(fromLeft ? lineX - 0.3f : lineX + 0.3f);
  }
};

TEST_F(AreaLimitsTest, TheLevelOpensWithTheStartAreasWholeUpperLimit) {
  StartLevel({"areas.json"});
  EXPECT_EQ(Flags(), std::vector<bool>({true, false, false, false, false, false}));
  EXPECT_EQ(Camera()._max, Vec2(32, 11)) << "over the camera's own right limit of 750";
  EXPECT_EQ(Camera()._min, Vec2(-20, -5));
  EXPECT_TRUE(Log::Contains("At Start Limits set Max is (32, 11) and Min is (-20, -5)"));
}

struct CrossingCase {
  const char* what;
  float lineX;
  bool fromLeft;
  int area;  // the flag set afterwards
  float maxY;
  float heroDx;  // how far the line pushed the hero on
  const char* transition;
  const char* areaLog;
};

class CrossingTest : public AreaLimitsTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingTest, EachLineLeadsToTheAreaOnTheSideTheHeroGoes) {
  const CrossingCase& c = GetParam();
  StartLevel({"areas.json"});
  Limits().AtEvilLair();  // somewhere else first, so that every crossing shows a change
  // Drops the messages of the setup, so that the checks below find what the crossing itself
  // logged.
  Log::Clear();
  // This is where Cross leaves him before any push. Forwards over the line at 30 he is put at
  // 29.7, and a heroDx of 2 takes him to 31.7.
  float before = c.fromLeft ? c.lineX - 0.3f : c.lineX + 0.3f;
  Cross(c.lineX, c.fromLeft);
  // The whole list is compared, so a crossing that leaves the previous area's flag set fails too.
  std::vector<bool> expected(6, false);
  expected[size_t(c.area)] = true;
  EXPECT_EQ(Flags(), expected);
  EXPECT_FLOAT_EQ(Camera()._max.y, c.maxY);
  EXPECT_FLOAT_EQ(Camera()._min.y, -5) << "the lower limits never change";
  EXPECT_NEAR(HeroX(), before + c.heroDx, 0.05f);
  EXPECT_TRUE(Log::Contains(c.fromLeft ? "Next Limits" : "Last Limits"));
  EXPECT_TRUE(Log::Contains(c.transition));
  EXPECT_TRUE(Log::Contains(c.areaLog));
}

// An area gets the same upper limit from either side: the plant (1) is reached forwards over 30
// and backwards over 35, both times with 12. The line at 30 is the one that pushes the hero, two
// units in his direction. The line at 50 backwards leads nowhere and has its own test below.
INSTANTIATE_TEST_SUITE_P(
    Lines, CrossingTest,
    ::testing::Values(CrossingCase{"StartForwards", 30, true, 1, 12, 2, "StartToManufacturing",
                                   "At Manuf Limits set Max is (40, 12) and Min is (30, -5)"},
                      CrossingCase{"StartBackwards", 30, false, 0, 11, -2, "ManufaturingToStart",
                                   "At Start Limits set Max is (32, 11) and Min is (-20, -5)"},
                      CrossingCase{"PlantForwards", 35, true, 2, 13, 0, "ManufaturingToArial",
                                   "At Arial Limits set Max is (45, 13) and Min is (35, -5)"},
                      CrossingCase{"PlantBackwards", 35, false, 1, 12, 0, "ArialToManufacturing",
                                   "At Manuf Limits set Max is (40, 12)"},
                      CrossingCase{"AerialForwards", 40, true, 3, 14, 0, "ArialToEvilLair",
                                   "At EvilLair Limits set Max is (50, 14) and Min is (40, -5)"},
                      CrossingCase{"AerialBackwards", 40, false, 2, 13, 0, "EvilLairToArial",
                                   "At Arial Limits set Max is (45, 13)"},
                      CrossingCase{
                          "LairForwards", 45, true, 4, 15, 0, "EvilLayerToPysantoOffice",
                          "At Pysanto Office Limits set Max is (55, 15) and Min is (45, -5)"},
                      CrossingCase{"LairBackwards", 45, false, 3, 14, 0, "PysantoOfficeToEvilLayer",
                                   "At EvilLair Limits set Max is (50, 14)"},
                      CrossingCase{"OfficeForwards", 50, true, 5, 16, 0, "PysantoOfficeToEnd",
                                   "At End Limits set Max is (60, 16) and Min is (50, -5)"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AreaLimitsTest, TheLastLineBackwardsChangesNothing) {
  StartLevel({"areas.json"});
  Limits().AtEnd();
  Log::Clear();
  Cross(50, false);
  EXPECT_TRUE(Log::Contains("Last Limits"));
  EXPECT_TRUE(Limits().isAtEnd);
  EXPECT_FLOAT_EQ(Camera()._max.y, 16);
  EXPECT_EQ(Log::Lines().size(), 1u) << "no transition, no area";
}

TEST_F(AreaLimitsTest, OnlyTheHeroCrossesAndTheSideHeStandsOnDecides) {
  StartLevel({"areas.json"});
  Instantiate(Assets::Load<Template>("../tests/fixtures/facility/Shot.json"), {29.8f, -2.6f, 0});
  StepPhysics(2);
  EXPECT_TRUE(Limits().isAtStart) << "a shot is no hero";

  // In from the left, back out, and in again from the right: forwards, then back.
  MoveHero(39.7f);
  EXPECT_TRUE(Limits().isInEvilLair);
  MoveHero(42);
  // 40.3 lies to the right of the line at 40 and 39.7 to its left. The stop at 42 between them
  // takes him off the line, so that this counts as a second touch.
  MoveHero(40.3f);
  EXPECT_TRUE(Limits().isInArial);
}

TEST_F(AreaLimitsTest, TheBossRoomsLimitsWinWhileTheFightLasts) {
  StartLevel({"areas.json", "room.json"});
  EnterRoom();
  ASSERT_EQ(Camera()._max, Vec2(24, 8));
  Cross(30, true);
  EXPECT_TRUE(Limits().isInPowerPlant) << "the area is still noted";
  // The plant would set (40, 12), so the unchanged value shows that the crossing left the camera
  // alone.
  EXPECT_EQ(Camera()._max, Vec2(24, 8));

  // A continue opens the room: the areas write the camera again.
  Lm().KillPlayer();
  RunSeconds(1.5);
  MenuManager::Instance->GotoCheckPoint();
  RunSeconds(0.5);
  ASSERT_FALSE(Boss().inRoom);
  Cross(35, true);
  // 13 is the aerial area's upper limit, so the camera follows the areas again.
  EXPECT_FLOAT_EQ(Camera()._max.y, 13);
}

}  // namespace
}  // namespace fen::game::testing
