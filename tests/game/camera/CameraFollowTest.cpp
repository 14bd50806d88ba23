// The level camera following a hero who is moved straight through his mover, frame by frame,
// in tests/fixtures/camera/follow.json: level bounds from (-200, -5) to (200, 35), a focus box
// 3 wide and 5 high, aim 1 above its centre, look-ahead 4.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "game/camera/CameraFollow.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SoundManager.h"
#include "game/player/Controller2D.h"
#include "tests/game/Fakes.h"
#include "tests/game/camera/CameraTestSupport.h"

namespace fen::game::testing {
namespace {

constexpr float kAim = 3.5f;  // a hero on the floor: box from 0 to 5, centre 2.5, plus 1

class CameraFollowTest : public CameraTest {
 protected:
  // One fixture file stands in for several levels, told apart by scene name and build index. No
  // frame runs here, so a test can still change fields before the camera starts, as the test
  // without bounds does.
  void LoadLevel(const std::string& scene = "World 1-1", int buildIndex = 1) {
    Load("follow.json", scene, buildIndex);
    follow = Get<CameraFollow>("/Main Camera");
    hero = Get<Controller2D>("/Hero");
    ASSERT_NE(follow, nullptr);
    ASSERT_NE(hero, nullptr);
  }
  Vec3 CameraAt() { return Find("/Main Camera")->transform().Position(); }
  // The camera's lead over the focus box.
  float LookAhead() { return CameraAt().x - follow->focusArea.centre.x; }
  // dx is the distance for this one frame, not a speed, and inputX is separate from it, so a test
  // can let the hero drift with no input. The move comes before the frame so that the camera sees
  // the new position in it.
  void Step(float dx, float inputX) {
    hero->Move({dx, 0, 0}, {inputX, 0});
    engine.Frame();
  }
  // Sets the position outright, past the mover and without input, for jumps across the level.
  void Place(Vec2 p) { hero->transform().SetPosition({p.x, p.y, 0}); }

  // The camera as the level flow and the screens see it.
  ICameraRig& Rig() { return *follow; }
  // Both belong to the loaded scene and are null until LoadLevel has found them.
  CameraFollow* follow = nullptr;
  Controller2D* hero = nullptr;
};

TEST_F(CameraFollowTest, InsideTheFocusBoxTheCameraHoldsItsXAndEasesToTheAim) {
  LoadLevel();
  engine.Frame();
  float x0 = CameraAt().x;
  EXPECT_FLOAT_EQ(x0, 0);
  EXPECT_GT(CameraAt().y, 0) << "the height eases from where the camera stood";
  EXPECT_LT(CameraAt().y, kAim);

  // 0.9 to the right: the hero's right side (1.4) is still inside the box (1.5).
  for (int i = 0; i < 18; ++i) {
    Step(0.05f, 1);
    ASSERT_FLOAT_EQ(CameraAt().x, x0) << "frame " << i;
  }
  // Standing still gives the height time to settle, while x must not creep.
  engine.RunFrames(120);
  EXPECT_FLOAT_EQ(CameraAt().x, x0);
  EXPECT_NEAR(CameraAt().y, kAim, 1e-3);
  EXPECT_FLOAT_EQ(CameraAt().z, -10);

  // The hero's right side goes from 1.4 to 1.6, which is 0.1 beyond the box edge at 1.5.
  Step(0.2f, 1);  // now past the edge: the box is dragged and the camera with it
  EXPECT_GT(CameraAt().x, x0);
}

// Runs to the right (1) and to the left (-1). Multiplying a lead by dir makes it positive both
// ways, so the same comparisons serve for both.
class LookAheadTest : public CameraFollowTest, public ::testing::WithParamInterface<float> {};

TEST_P(LookAheadTest, GrowsToTheFullDistanceWhileTheHeroWalks) {
  const float dir = GetParam();
  LoadLevel();
  engine.Frame();
  float previous = 0;
  // 150 steps of 0.1 take the hero to 15, so even with the full lead the camera stays far from the
  // level limits. At a limit, clamping would shorten the measured lead.
  for (int i = 0; i < 150; ++i) {
    Step(0.1f * dir, dir);
    float lead = LookAhead() * dir;
    // The lead may stand still but not shrink; the small allowance absorbs float rounding from
    // subtracting two positions.
    ASSERT_GE(lead, previous - 1e-5f) << "frame " << i;
    ASSERT_LE(lead, 4 + 1e-4f) << "frame " << i;
    previous = lead;
  }
  EXPECT_NEAR(LookAhead(), 4 * dir, 0.01);
}

TEST_P(LookAheadTest, LettingGoStopsItAQuarterOfTheRemainingWay) {
  const float dir = GetParam();
  LoadLevel();
  engine.Frame();
  // The hero's side starts at 0.5 and the box edge at 1.5, so about ten steps pass before the box
  // is dragged; the last few build up a partial lead. The two checks below make sure the release
  // falls in mid-growth.
  for (int i = 0; i < 15; ++i) Step(0.1f * dir, dir);
  float atRelease = LookAhead();
  ASSERT_GT(atRelease * dir, 0.2f);
  ASSERT_LT(atRelease * dir, 3);
  // Still drifting along without input, then standing.
  for (int i = 0; i < 20; ++i) Step(0.1f * dir, 0);
  engine.RunFrames(180);
  // The remaining way is measured from the lead at release: let go at 1 with a full distance of 4,
  // the lead settles at 1 + (4 - 1) / 4 = 1.75.
  EXPECT_NEAR(LookAhead(), atRelease + (4 * dir - atRelease) / 4, 0.01);
}

INSTANTIATE_TEST_SUITE_P(BothWays, LookAheadTest, ::testing::Values(1.0f, -1.0f),
                         [](const auto& info) { return info.param > 0 ? "Right" : "Left"; });

// min and max are the limits of the visible area, while camera is the expected centre of the view,
// so the two differ by half a view at an edge.
struct ClampCase {
  const char* name;
  Vec2 min, max;
  Vec2 hero;  // where the hero is put
  Vec2 camera;
};
void PrintTo(const ClampCase& c, std::ostream* os) {
  *os << c.name;
}

class ClampTest : public CameraFollowTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, TheViewStaysInsideTheLimits) {
  const ClampCase& c = GetParam();
  LoadLevel();
  engine.Frame();
  // With no look-ahead the expected x depends on the hero's place alone. The limits are set after
  // the first frame because starting up fills them from the bounds box and would overwrite them.
  follow->lookAheadDstX = 0;
  follow->_min = c.min;
  follow->_max = c.max;
  Place(c.hero);
  engine.RunFrames(120);
  EXPECT_NEAR(CameraAt().x, c.camera.x, 1e-3);
  EXPECT_NEAR(CameraAt().y, c.camera.y, 1e-3);
  EXPECT_FLOAT_EQ(CameraAt().z, -10);
}

// Half a view is about 8.89 by 5. At the right edge the hero stands at 195 but the centre stops at
// 200 - 8.89 = 191.11. An area 10 wide cannot hold a view 17.78 wide, so the lower limit wins and
// the centre is 0 + 8.89; likewise a height of 6 gives 0 + 5.
const Vec2 kLo{-200, -5}, kHi{200, 35};
INSTANTIATE_TEST_SUITE_P(
    Areas, ClampTest,
    ::testing::Values(ClampCase{"RightEdge", kLo, kHi, {195, 0.5f}, {200 - kHalfWidth, kAim}},
                      ClampCase{"LeftEdge", kLo, kHi, {-198, 0.5f}, {-200 + kHalfWidth, kAim}},
                      ClampCase{"Floor", kLo, kHi, {0, -4}, {0, -5 + 5}},
                      ClampCase{"Ceiling", kLo, kHi, {0, 40}, {0, 35 - 5}},
                      // Narrower than the view: the left edge stays in sight wherever the hero is.
                      ClampCase{"NarrowHeroLeft", {0, -5}, {10, 35}, {2, 0.5f}, {kHalfWidth, kAim}},
                      ClampCase{
                          "NarrowHeroRight", {0, -5}, {10, 35}, {60, 0.5f}, {kHalfWidth, kAim}},
                      ClampCase{"LowerThanTheView", {-200, 0}, {200, 6}, {0, 20}, {0, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SceneLimitsCase {
  const char* scene;
  int buildIndex;
  Vec2 max;
};
void PrintTo(const SceneLimitsCase& c, std::ostream* os) {
  *os << c.scene;
}

class SceneLimitsTest : public CameraFollowTest,
                        public ::testing::WithParamInterface<SceneLimitsCase> {};

TEST_P(SceneLimitsTest, StartTakesTheBoundsBoxWithTheSceneAdjustments) {
  const SceneLimitsCase& c = GetParam();
  LoadLevel(c.scene, c.buildIndex);
  engine.Frame();
  EXPECT_TRUE(follow->isFollowing);
  // The lower left corner is the same in all five scenes; the adjustments touch the upper right
  // one.
  EXPECT_EQ(follow->_min, Vec2(-200, -5));
  EXPECT_EQ(follow->_max, c.max);
}

// The box itself ends at (200, 35). Indices 1 and 2 keep that, while 3, 6 and 7 replace one or
// both values.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneLimitsTest,
                         ::testing::Values(SceneLimitsCase{"World 1-1", 1, {200, 35}},
                                           SceneLimitsCase{"World 1-2", 2, {200, 35}},
                                           SceneLimitsCase{"World 1-3", 3, {400, 35}},
                                           SceneLimitsCase{"World 1-4", 6, {106, 40}},
                                           SceneLimitsCase{"World 1-5", 7, {750, 35}}),
                         [](const auto& info) {
                           // GoogleTest accepts just letters, digits and underscores in these
                           // names, so a scene name with a space and a hyphen would not do.
                           return "Index" + std::to_string(info.param.buildIndex);
                         });

TEST_F(CameraFollowTest, TheFacilityCameraGoesOnTo750WhateverTheBoundsBoxSays) {
  LoadLevel("World 1-5", 7);
  engine.Frame();
  // Beyond the limit on purpose: the view must stop with its right edge at 750, so its centre is
  // near 741.11. The box's own 200 would have held it near 191.11.
  Place({760, 0.5f});
  engine.RunFrames(60);
  EXPECT_NEAR(CameraAt().x, 750 - kHalfWidth, 1e-3);
}

TEST_F(CameraFollowTest, WithoutBoundsItLogsOnceAndNeverFollows) {
  LoadLevel();
  // Cleared before the first frame, which is when the camera takes its limits from it.
  follow->Bounds = nullptr;
  engine.Frame();
  // The level manager switches following on again after a respawn.
  Rig().SetFollowing(true);
  Place({20, 5});
  engine.RunFrames(60);
  EXPECT_EQ(CameraAt(), Vec3(0, 0, -10));
  // Lines are counted rather than searched for, because a message repeated in each frame would
  // pass a plain search.
  int errors = 0;
  for (const LogLine& line : Log::Lines())
    errors += line.level == LogLevel::Error &&
              line.text == "Add the Bounds object (BoxCollider2D) to limit the camera";
  EXPECT_EQ(errors, 1);
}

TEST_F(CameraFollowTest, SwitchedOffItStaysAndSwitchedOnItCatchesUp) {
  LoadLevel();
  engine.Frame();
  follow->lookAheadDstX = 0;
  Rig().SetFollowing(false);
  Vec3 before = CameraAt();
  // The hero is 1 wide, so his right side is at 40.5; the box, 3 wide, is dragged until its right
  // edge is there, which puts its centre at 40.5 - 1.5 = 39.
  Place({40, 0.5f});
  engine.RunFrames(30);
  EXPECT_EQ(CameraAt(), before);
  Rig().SetFollowing(true);
  engine.Frame();
  // At once: only the height is eased.
  EXPECT_NEAR(CameraAt().x, 39, 1e-3) << "the box was dragged to the hero's right side";
}

TEST_F(CameraFollowTest, ALimitTriggerMovesTheLowerLeftLimitOnceAndOnlyForTheHero) {
  LoadLevel();
  engine.Frame();
  GameObject* limit = Find("/Camera Limit");

  // A crate passing through does nothing.
  Find("/Crate")->transform().SetPosition({30, 0.5f, 0});
  engine.RunFrames(10);
  EXPECT_EQ(follow->_min, Vec2(-200, -5));
  EXPECT_TRUE(limit->ActiveSelf());

  Place({25, 0.5f});
  engine.Frame();
  // Walks from 25 to 35 in tenths, so he passes through the trigger instead of jumping over it.
  for (int i = 0; i < 100; ++i) Step(0.1f, 1);
  EXPECT_EQ(follow->_min, Vec2(30, 2));
  EXPECT_FALSE(limit->ActiveSelf());

  // Back and through again: the trigger is spent.
  follow->_min = {-200, -5};
  // Back to 25 and forward to 35 again. The limit was put back by hand above, so a trigger that
  // still worked would show as (30, 2).
  for (int i = 0; i < 100; ++i) Step(-0.1f, -1);
  for (int i = 0; i < 100; ++i) Step(0.1f, 1);
  EXPECT_EQ(follow->_min, Vec2(-200, -5));
}

// The doors stand at x 50 and 100. Each call list is compared whole, so an empty one demands that
// the door was not called.
struct CaveCase {
  const char* name;
  float heroX;
  std::vector<std::string> entranceCalls, exitCalls;
  const char* logLine;  // empty: no condition met
  const char* music;    // empty: nothing played
};
void PrintTo(const CaveCase& c, std::ostream* os) {
  *os << c.name;
}

class CaveResetTest : public CameraFollowTest, public ::testing::WithParamInterface<CaveCase> {
 protected:
  // The first frame runs before the doors exist, and its music and log are wiped at the end, so
  // what a test then finds comes from its own reset call. Without doors both door pointers stay
  // null.
  void SetUpCave(bool withDoors) {
    LoadLevel("World 1-4", 6);
    engine.Frame();
    if (withDoors) {
      entrance = AddDoor<FakeCaveEntrance>("Cave Entrance", 50);
      exit = AddDoor<FakeCaveExit>("Cave Exit", 100);
    }
    music = Get<AudioSource>("/SoundManager/Music");
    ASSERT_NE(music, nullptr);
    music->clip = nullptr;
    Log::Clear();
  }
  template <class T>
  T* AddDoor(const char* name, float x) {
    GameObject* o = engine.GetScene().CreateObject(name);
    o->transform().SetPosition({x, 1, 0});
    return o->AddComponent<T>();
  }
  // No clip reads as an empty string, the same value a CaveCase uses for nothing played.
  std::string Music() const { return music->clip ? music->clip->name : ""; }

  FakeCaveEntrance* entrance = nullptr;
  FakeCaveExit* exit = nullptr;
  AudioSource* music = nullptr;
};

TEST_P(CaveResetTest, TheHerosPlaceBetweenTheDoorsPicksTheLimitsAndTheMusic) {
  const CaveCase& c = GetParam();
  SetUpCave(true);
  Place({c.heroX, 0.5f});
  // As the screens reach it after a continue: through the camera rig the level manager holds.
  ASSERT_EQ(SceneLookup::FindActive<ICameraRig>(), &Rig());
  Rig().ResetCamFollowBounds();
  EXPECT_EQ(entrance->calls, c.entranceCalls);
  EXPECT_EQ(exit->calls, c.exitCalls);
  EXPECT_EQ(Music(), c.music);
  // The three messages share the ending "Condition Met", so its absence rules out all of them at
  // once.
  if (*c.logLine)
    EXPECT_TRUE(Log::Contains(c.logLine));
  else
    EXPECT_FALSE(Log::Contains("Condition Met"));
}

// At 70 the hero is past 50 and short of 100, so the entrance gets InCave and the exit nothing.
// Both comparisons are strict: exactly on 50 or 100 no case applies, and neither the doors nor the
// music are touched.
INSTANTIATE_TEST_SUITE_P(
    Doors, CaveResetTest,
    ::testing::Values(
        CaveCase{"BeforeTheEntrance", 20, {"OutSideCave"}, {}, "First Condition Met", "MusicPark"},
        CaveCase{"InTheCave", 70, {"InCave"}, {}, "Second Condition Met", "MusicCave"},
        CaveCase{"PastTheExit", 120, {}, {"OutSideCave"}, "Third Condition Met", "MusicPark"},
        CaveCase{"OnTheEntrance", 50, {}, {}, "", ""}, CaveCase{"OnTheExit", 100, {}, {}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaveResetTest, WithoutDoorsItOnlyLogsAndPlaysTheLevelMusic) {
  SetUpCave(false);
  Place({70, 0.5f});
  // With doors, 70 would count as inside the cave. Without them the first case is taken wherever
  // the hero is, so the park music plays.
  follow->ResetCamFollowBounds();
  EXPECT_TRUE(Log::Contains("First Condition Met"));
  EXPECT_EQ(Music(), "MusicPark");
}

}  // namespace
}  // namespace fen::game::testing
