/*
 * Drives the bunny from the flag's thank-you to the end of its spoken line and checks that flag,
 * bubble, animation and sound start and stop together. The tests then run past the line's length
 * to see what follows: the wolf sets off in one named scene and stays put in the others. Most of
 * the remaining tests cover thank-yous that must have no effect, such as repeated ones or those to
 * a bunny that can't speak. The bunny, wolf and flag are reached through the shared story fixture,
 * which needs an ending loaded first.
 */
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "tests/game/story/StoryFixture.h"

namespace fen::game::testing {
namespace {

// Loads the default ending for each test. The scene tests below derive from StoryTest instead,
// because they choose the scene themselves.
class RabbitTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    LoadEnding();
  }
  bool Thanking() { return Bunny().thanked; }
};

TEST_F(RabbitTest, ThanksWithLineBubbleAndAnimationUntilTheLineEnds) {
  ASSERT_TRUE(FlagThanks());
  EXPECT_TRUE(Thanking());
  EXPECT_TRUE(BunnyBool());
  EXPECT_TRUE(Shown("/Bunny/Bubble"));
  EXPECT_EQ(CountSounds("thanks"), 1);
  EXPECT_FALSE(Bunny().audioSource->loop);

  // Measured from the flag's call, since no frame has run in between. The end also disables the
  // audio source, a state in which the ignored cases below expect a further thank-you to do
  // nothing.
  double ended = SecondsUntil([&] { return !Thanking(); }, 3);
  EXPECT_NEAR(ended, kThanksLength, 2 * kFrame);
  EXPECT_FALSE(BunnyBool());
  EXPECT_FALSE(Shown("/Bunny/Bubble"));
  EXPECT_FALSE(Bunny().animator->Enabled());
  EXPECT_FALSE(Bunny().audioSource->Enabled());
}

TEST_F(RabbitTest, ASecondThankYouNeitherRestartsNorDoublesTheLine) {
  FlagThanks();
  RunSeconds(0.5);
  FlagThanks();
  EXPECT_EQ(CountSounds("thanks"), 1);
  // Half a second of the line is gone, so only the rest may remain; a restarted line would take
  // its full length again.
  double ended = SecondsUntil([&] { return !Thanking(); }, 3);
  EXPECT_NEAR(ended, kThanksLength - 0.5, 2 * kFrame) << "the line was started again";
}

TEST_F(RabbitTest, NeverThanksAgainOnceTheThanksHaveEnded) {
  FlagThanks();
  RunSeconds(kThanksLength + 0.1);
  ASSERT_FALSE(Thanking());

  FlagThanks();
  EXPECT_FALSE(Thanking());
  EXPECT_FALSE(BunnyBool());
  EXPECT_FALSE(Shown("/Bunny/Bubble"));
  // The first line did play, but it has ended and no longer counts, so zero means the second call
  // started nothing.
  EXPECT_EQ(CountSounds("thanks"), 0);
}

struct IgnoredCase {
  const char* name;
  // Changes the freshly loaded bunny before the flag thanks it.
  std::function<void(Rabbit&)> prepare;
};

class RabbitIgnoresTest : public RabbitTest, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(RabbitIgnoresTest, ThankYouDoesNothingAndTheWolfStaysPut) {
  GetParam().prepare(Bunny());
  engine.Frame();
  // Kept for comparison because one case sets the bool itself: there it must stay true, in the
  // others false.
  bool boolBefore = BunnyBool();
  FlagThanks();
  EXPECT_FALSE(Thanking());
  EXPECT_EQ(BunnyBool(), boolBefore);
  EXPECT_FALSE(Shown("/Bunny/Bubble"));
  EXPECT_EQ(CountSounds("thanks"), 0);
  // Waits longer than a whole line, so thanks that had started unseen would have had time to end
  // and send the wolf from its place at x 10.
  RunSeconds(kThanksLength + 0.5);
  EXPECT_FALSE(Wolf().isWalking);
  EXPECT_FLOAT_EQ(WolfX(), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RabbitIgnoresTest,
    ::testing::Values(
        IgnoredCase{"AudioSourceDisabled", [](Rabbit& r) { r.audioSource->SetEnabled(false); }},
        IgnoredCase{"ThankBoolAlreadySet", [](Rabbit& r) { r.animator->SetBool("Thank", true); }},
        IgnoredCase{"AudioSourceRemoved",
                    [](Rabbit& r) { r.Object()->DestroyComponent(r.audioSource); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RabbitTest, ABunnyWithoutAudioSourceSaysWhyAndNeverThanks) {
  GameObject* mute = engine.GetScene().CreateObject("Mute bunny");
  Rabbit* rabbit = mute->AddComponent<Rabbit>();
  engine.Frame();
  EXPECT_TRUE(Log::ContainsError("Rabbit on /Mute bunny: no AudioSource"));
  rabbit->ThankYou();
  EXPECT_FALSE(rabbit->thanked);
  // Runs the rabbit once more after the ignored call, with no audio source to work with.
  engine.Frame();
}

struct SceneCase {
  const char* name;
  const char* scene;
  int buildIndex;
  bool wolfWalks;
};

class RabbitSceneTest : public StoryTest, public ::testing::WithParamInterface<SceneCase> {};

// The wolf is sent by the scene's name, not by its place in the build list.
TEST_P(RabbitSceneTest, OnlyTheParkLevelsBunnySendsTheWolf) {
  const SceneCase& c = GetParam();
  LoadEnding(c.scene, c.buildIndex);
  FlagThanks();
  RunSeconds(kThanksLength + 0.1);
  EXPECT_FALSE(Bunny().thanked);
  EXPECT_FALSE(Shown("/Bunny/Bubble"));
  EXPECT_EQ(Wolf().isWalking, c.wolfWalks);
  EXPECT_EQ(WolfBool("walk"), c.wolfWalks);
  // In the scenes where the wolf stays, that is normal and must not be logged as an error.
  EXPECT_FALSE(Log::ContainsError("Rabbit"));
}

// World 1-1 sends the wolf at index 1 and at index 6, while World 1-2 at index 1 doesn't, which
// separates the name from the index in both directions.
INSTANTIATE_TEST_SUITE_P(Scenes, RabbitSceneTest,
                         ::testing::Values(SceneCase{"ParkLevel", "World 1-1", 1, true},
                                           SceneCase{"ParkLevelElsewhere", "World 1-1", 6, true},
                                           SceneCase{"BunnyScene", "BunnyScene", 5, false},
                                           SceneCase{"SecondLevelAtIndexOne", "World 1-2", 1,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RabbitTest, ThanksEndingWithoutAWolfInTheParkLevelIsReported) {
  Wolf().Object()->SetActive(false);
  engine.GetScene().Destroy(Wolf().Object());
  // The destruction needs a frame to complete. From here on the wolf can't be reached through its
  // instance, so the test checks only the bunny, the log and the game state.
  engine.Frame();
  ASSERT_EQ(WolfGivingThreat::instance, nullptr);
  FlagThanks();
  RunSeconds(kThanksLength + 0.1);
  EXPECT_FALSE(Bunny().thanked);
  EXPECT_TRUE(Log::ContainsError("no WolfGivingThreat in World 1-1"));
  EXPECT_NE(Gm().State, GameState::Finish);
}

}  // namespace
}  // namespace fen::game::testing
