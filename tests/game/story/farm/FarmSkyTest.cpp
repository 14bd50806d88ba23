// The farm's sky: the sun's faces and its reactions to the ghost and to the finish, and the
// crows with their spawner.
#include <gtest/gtest.h>

#include <string>

#include "engine/components/Animator.h"
#include "game/farm/sky/Crow.h"
#include "game/farm/sky/CrowSpawner.h"
#include "game/farm/sky/SunFaces.h"
#include "game/flow/IHappyEnding.h"
#include "game/flow/SceneLookup.h"
#include "game/story/cages/ISunFaces.h"
#include "tests/game/story/farm/FarmyardFixture.h"

namespace fen::game::testing {
namespace {

// Steps a small farm scene by frames or physics steps and reads back what the sun and the crows
// did: animator states, counters, log lines and sounds. The sun's tests load it from this JSON,
// then drive it through its interfaces, the game state or the hero, so the order is load, trigger,
// run, check. The crows need no trigger beyond time and their distance to the hero.
constexpr const char* kSun = R"({"name": "Sun", "position": [0, 8], "components": [
    {"type": "SpriteRenderer"},
    {"type": "Animator", "fields": {"controller": "anim/sun.anim.json"}},
    {"type": "SunFaces", "fields": {"voiceOver": "VO_SunHappy"}}]})";

class SunTest : public FarmyardTest {
 protected:
  // Reads a static instance, so a test may call this only after LoadFarm has put a sun in the
  // scene.
  SunFaces& Sun() { return *SunFaces::instance; }
  std::string State() { return Sun().animator->CurrentState(); }
  // As the ghost sees the sun: by its interface, found in the scene.
  ISunFaces& Ghostly() { return *SceneLookup::FindActive<ISunFaces>(); }
};

TEST_F(SunTest, TheFaceTurnsSadAngryAndPlainEveryFiveSeconds) {
  LoadFarm(kSun);
  std::vector<std::string> faces;
  // The extra 0.05 s adds up to samples at 5.05, 10.1, 15.15 and 20.2 s, each just after a change.
  // The fourth face is the first again, while count goes on to 4 without wrapping.
  for (int i = 0; i < 4; ++i) {
    RunSeconds(5.05);
    faces.push_back(State());
  }
  EXPECT_EQ(faces, (std::vector<std::string>{"Sad", "Angry", "Plain", "Sad"}));
  EXPECT_EQ(Sun().count, 4);
}

TEST_F(SunTest, TheGhostShocksItUntilItFadesAndTheLaughHoldsTwoSeconds) {
  LoadFarm(kSun);
  RunSeconds(5.05);
  Ghostly().Shocked();
  RunSeconds(30);
  EXPECT_EQ(State(), "Shock") << "the shock holds as long as the ghost is there";
  EXPECT_EQ(Sun().count, 1);

  Ghostly().HAppy();
  RunSeconds(1.9);
  EXPECT_EQ(State(), "Laugh");
  // This comes 1.9 s into the laugh. If it restarted the two seconds, the sun would still be
  // laughing at 2.1 s, where the next checks expect a face.
  Ghostly().HAppy();  // already laughing: nothing new
  RunSeconds(0.2);
  EXPECT_EQ(Sun().count, 2) << "the faces resume: its clock ran on meanwhile";
  EXPECT_EQ(State(), "Angry");
  EXPECT_FALSE(Sun().alreadyHappy);
}

TEST_F(SunTest, TheFinishMakesItLaughAndSayItsLineOnce) {
  LoadFarm(kSun);
  Ghostly().Shocked();
  Gm().State = GameState::Finish;
  StepPhysics(3);
  EXPECT_EQ(State(), "Laugh") << "happy whatever the ghost did";
  EXPECT_EQ(CountSounds("VO_SunHappy"), 1);
  // Ten seconds outlast both the two-second laugh and the five-second face change, so a laugh that
  // still shows here is held by the finish.
  RunSeconds(10);
  EXPECT_EQ(State(), "Laugh");
  EXPECT_TRUE(Sun().happyEnd);
}

struct EndCase {
  const char* scene;
  int buildIndex;
  // How often the voice line must have sounded after two happy-end calls: 1 or 0.
  int lines;
};

class SunEndTest : public SunTest, public ::testing::WithParamInterface<EndCase> {};

// The hero's finish on the farm asks for the happy end through the flow's interface.
TEST_P(SunEndTest, TheHappyEndShowsItsOwnFaceAndSpeaksOutsideTheBunnyScene) {
  LoadFarm(kSun, GetParam().scene, GetParam().buildIndex);
  RunSeconds(0.2);
  SceneLookup::FindActive<IHappyEnding>()->HAppyEnd();
  engine.Frame();
  EXPECT_TRUE(Sun().animator->GetBool("happay"));
  EXPECT_EQ(State(), "Happy");
  // Compares the last log line, so anything logged after this one during the happy end or the
  // frame breaks the test.
  EXPECT_EQ(Log::Lines().back().text, "HAppy Called SUNFACES");
  Sun().HAppyEnd();
  EXPECT_EQ(CountSounds("VO_SunHappy"), GetParam().lines) << "its line at most once";
  RunSeconds(20);
  EXPECT_EQ(State(), "Happy") << "no new faces";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SunEndTest,
                         ::testing::Values(EndCase{"World 1-4", 6, 1}, EndCase{"BunnyScene", 5, 0}),
                         [](const auto& info) { return std::to_string(info.param.buildIndex); });

TEST_F(SunTest, TheHeroFinishingTheFarmMakesItHappy) {
  LoadFarm(kSun);
  RunSeconds(0.2);
  Player::Instance->GameFinish();
  EXPECT_TRUE(Sun().animator->GetBool("happay"));
}

struct CrowCase {
  const char* name;
  const char* line;
  bool repeats;
};

class CrowTest : public FarmyardTest, public ::testing::WithParamInterface<CrowCase> {};

// The hero stands at x = -15; the crow sets off 10 units ahead of him.
TEST_P(CrowTest, ItSpeaksWhileItPassesJustAheadOfTheHero) {
  LoadFarm("");
  RunSeconds(0.2);
  Add(std::string(R"({"name": "Crow", "position": [-5, 4], "components": [
      {"type": "Crow", "fields": {"voiceOver": ")") +
      GetParam().line + R"("}}]})");
  int starts = 0;
  bool was = false;
  double firstAt = -1;
  for (int i = 0; i < 60 * 8; ++i) {
    engine.Frame();
    // The channel is shared, so a voice counts as the crow's only once its line has sounded. A
    // start is a change from silent to speaking between two frames, which is how the short clip
    // shows up several times.
    bool now = VoicePlaying() && CountSounds(GetParam().line) > 0;
    if (now && !was) {
      ++starts;
      if (firstAt < 0) firstAt = i / 60.0;
    }
    was = now;
  }
  // The crow covers the 5 units from x = -5 to x = -10 at 3 units a second, so it speaks after
  // about 1.67 s, 5 units from the hero at -15.
  EXPECT_NEAR(firstAt, 5.0 / 3, 0.05) << "from 5 units ahead";
  EXPECT_NEAR(Find("Crow")->transform().Position().x, -5 - 3 * 8, 0.1) << "3 units a second";
  if (GetParam().repeats)
    EXPECT_GT(starts, 1);
  else
    EXPECT_EQ(starts, 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, CrowTest,
                         ::testing::Values(CrowCase{"long", "VO_CrowCaw", false},
                                           CrowCase{"short", "Click", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FarmyardTest, TheSpawnerSendsThreeCrowsThirtySecondsApart) {
  LoadFarm(R"({"name": "Spawner", "position": [30, 5], "components": [
      {"type": "CrowSpawner", "fields": {"crowPrefab": "templates/farm/Crow.json"}}]})");
  auto crows = [&] { return CountNamed("Crow(Clone)"); };
  // The checks sit just before and after the 30 s mark, then at about 60 and 90 s. The last minute
  // would have room for two more crows if the spawner did not stop at three.
  RunSeconds(29.9);
  EXPECT_EQ(crows(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(crows(), 1);
  RunSeconds(30);
  EXPECT_EQ(crows(), 2);
  RunSeconds(30);
  EXPECT_EQ(On<CrowSpawner>("Spawner").crowCount, 3);
  RunSeconds(60);
  EXPECT_EQ(On<CrowSpawner>("Spawner").crowCount, 3) << "then idle";
}

}  // namespace
}  // namespace fen::game::testing
