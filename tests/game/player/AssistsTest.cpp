/*
 * Checks the optional jump helps and the game-speed option against a running engine. The jump
 * tests set their option, start the level, then drive the hero through Jump, JumpOff and single
 * frames, and judge the result by his velocity or the height of his feet. The speed test needs no
 * level and reads the frame time instead.
 */
#include "engine/core/Time.h"
#include "game/flow/GameSettings.h"
#include "tests/game/player/HeroFixture.h"

namespace fen::game::testing {
namespace {

// Shared by both jump helps; framesOffTheLedge is read by the coyote test alone and stays 0 in the
// buffer cases.
struct AssistCase {
  const char* name;
  bool on;
  int framesOffTheLedge;
  bool jumps;
};

class CoyoteTimeTest : public HeroTest, public ::testing::WithParamInterface<AssistCase> {};

// The ground gives way under the standing hero: he is falling as from a ledge.
TEST_P(CoyoteTimeTest, AGroundJumpIsAllowedBrieflyAfterLeavingTheGround) {
  GameSettings::SetCoyoteTime(GetParam().on);
  StartLevel();
  engine.GetScene().Find("/Ground")->SetActive(false);
  // At 1/60 s a frame, 3 frames are 0.05 s and 9 are 0.15 s, so the two cases lie on either side
  // of the window's end.
  for (int i = 0; i < GetParam().framesOffTheLedge; ++i) engine.Frame();
  ASSERT_FALSE(Collisions().below);
  Hero().Jump();
  EXPECT_EQ(Hero().velocity.y == Hero().maxJumpVelocity, GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoyoteTimeTest,
                         ::testing::Values(AssistCase{"OffByDefault", false, 3, false},
                                           AssistCase{"OnWithinSixFrames", true, 3, true},
                                           AssistCase{"OnButTooLate", true, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroTest, CoyoteTimeGivesNoSecondJumpAfterAJump) {
  GameSettings::SetCoyoteTime(true);
  StartLevel();
  Hero().Jump();
  engine.Frame();
  engine.Frame();
  // Only two frames have passed, fewer than the three that still allow a late jump, so a refusal
  // must come from the earlier jump and not from the time.
  Hero().velocity.y = -1;  // as if falling already
  Hero().Jump();
  EXPECT_LT(Hero().velocity.y, 0) << "only walking off a ledge leaves a jump";
}

class JumpBufferTest : public HeroTest, public ::testing::WithParamInterface<AssistCase> {
 protected:
  // Jumps, then presses jump again while falling, just above the ground.
  void PressJustBeforeLanding(bool release) {
    Hero().Jump();
    ASSERT_TRUE(RunUntil([&] { return Hero().velocity.y < 0 && Feet() < 0.4f; }, 2));
    Hero().Jump();
    if (release) Hero().JumpOff();
    ASSERT_TRUE(RunUntil([&] { return Collisions().below; }, 1));
  }
};

TEST_P(JumpBufferTest, AJumpPressedBeforeLandingHappensOnLanding) {
  GameSettings::SetJumpBuffer(GetParam().on);
  StartLevel();
  PressJustBeforeLanding(false);
  RunSeconds(0.1);
  // Without the buffer the hero is still standing 0.1 s after landing; with it he has risen past
  // 0.2 by then.
  EXPECT_EQ(Feet() > 0.2f, GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpBufferTest,
                         ::testing::Values(AssistCase{"OffByDefault", false, 0, false},
                                           AssistCase{"On", true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JumpBufferTest, ABufferedJumpLetGoEarlyIsAShortOne) {
  GameSettings::SetJumpBuffer(true);
  StartLevel();
  PressJustBeforeLanding(true);
  engine.Frame();
  // Above zero proves that the buffered jump took place, and the upper bound that the early
  // release cut it.
  EXPECT_LE(Hero().velocity.y, Hero().minJumpVelocity);
  EXPECT_GT(Hero().velocity.y, 0);
}

TEST_F(HeroTest, GameSpeedSlowsLevelsOnly) {
  GameSettings::SetGameSpeed(60);
  GameSettings::ApplyGameSpeed(true);
  engine.Frame();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.6f / 60);
  // Passing false restores the normal frame time but keeps the chosen speed, which is still 60 at
  // the end.
  GameSettings::ApplyGameSpeed(false);
  engine.Frame();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60);
  GameSettings::SetGameSpeed(75);  // not offered
  EXPECT_EQ(GameSettings::GameSpeed(), 60);
}

}  // namespace
}  // namespace fen::game::testing
