// The whole ending of the park level with the real flag and screens: the hero touches the
// flag, the bunny thanks him, the wolf walks up and threatens, and only then the finish screen.
#include "game/player/Player.h"
#include "tests/game/story/StoryFixture.h"

namespace fen::game::testing {
namespace {

class ParkEndingTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    LoadFixture("park_ending.json", "World 1-1", 1);
    RunSeconds(2.5);  // past the start screen
  }
  bool FinishScreen() { return Shown("/Screens/Finish"); }
  void TouchTheFlag() {
    Player::Instance->transform().SetPosition({3, 0.5f, 0});
    engine.Frame();
  }
};

TEST_F(ParkEndingTest, TheFinishScreenWaitsForTheThanksAndTheThreat) {
  ASSERT_EQ(Gm().State, GameState::Playing);
  TouchTheFlag();
  EXPECT_TRUE(Bunny().thanked) << "the flag reaches the bunny";
  EXPECT_TRUE(Gm().timerStop);
  EXPECT_EQ(Gm().State, GameState::Playing);

  RunSeconds(kThanksLength + 0.1);
  EXPECT_TRUE(Wolf().isWalking);
  EXPECT_FALSE(FinishScreen());

  ASSERT_GT(SecondsUntil([&] { return Wolf().isTalking; }, 5), 0);
  EXPECT_NEAR(WolfX(), 6, 0.06);
  EXPECT_FALSE(FinishScreen());

  double finished = SecondsUntil([&] { return Gm().State == GameState::Finish; }, 5);
  EXPECT_NEAR(finished, kThreatLength, 2 * kFrame);
  EXPECT_FALSE(FinishScreen()) << "the screen comes a second after the finish";
  EXPECT_GT(SecondsUntil([&] { return FinishScreen(); }, 2), 0.9);
}

}  // namespace
}  // namespace fen::game::testing
