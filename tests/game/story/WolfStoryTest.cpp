// The wolf's part of the story after the park: its run to the cave in the second level, the
// cave entrance that ends the level, the trapped wolf's apology and the bunny's scene. Scene
// changes go to stub scenes of a build list of their own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Collider2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/player/Player.h"
#include "game/story/Rabbit.h"
#include "game/story/wolf/FennickSavesBunny.h"
#include "game/story/wolf/HeroTrapsWolf.h"
#include "game/story/wolf/SoundAndAnimationPlay.h"
#include "game/story/wolf/WolfRunning.h"
#include "game/story/wolf/howlsound.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {
namespace {

constexpr double kHeroLine = 1.0;   // thanks.wav
constexpr double kSorryLine = 1.5;  // threat.wav

// Base of the wolf's story tests. SetUp installs the stub build list first, because the tests
// follow scene changes by name and build index; each test then loads its own fixture through
// LoadFixture.
class WolfStoryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(engine.LoadBuildList("../tests/fixtures/story/wolf/build.json"));
  }
  // beforeStart runs between the load and the first frame, so it can move objects before that
  // frame acts on them. Errors logged up to the end of the first frame fail the test and name the
  // fixture.
  void LoadFixture(const std::string& file, const std::string& scene, int buildIndex,
                   const std::function<void()>& beforeStart = {}) {
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/story/wolf/" + file;
    ASSERT_TRUE(engine.LoadSceneFileNow(path, scene, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    if (beforeStart) beforeStart();
    engine.Frame();
    for (const LogLine& line : Log::Lines())
      EXPECT_NE(line.level, LogLevel::Error) << file << ": " << line.text;
  }
  // Seconds of frames until `done` holds; -1 if it did not within `maxSeconds`.
  double SecondsUntil(const std::function<bool()>& done, double maxSeconds) {
    // The condition is tested after each frame, so the shortest result is one kFrame, even for
    // something that already holds.
    for (int i = 1; i <= int(maxSeconds * 60); ++i) {
      engine.Frame();
      if (done()) return i * kFrame;
    }
    return -1;
  }
  // Runs physics steps until the moved objects' contacts are reported.
  void Settle() { engine.RunFrames(3); }
  // The settling frames belong to the time under test: a delay that starts with the touch is
  // already a few frames old when Place returns.
  void Place(const char* name, float x) {
    Find(name)->transform().SetPosition({x, 0.5f, 0});
    Settle();
  }
  bool Bool(const char* object, const char* param) {
    return Find(object)->GetComponent<Animator>()->GetBool(param);
  }
  // A null object counts as hidden, so the result of Child or Find can be passed straight in.
  bool Shown(GameObject* obj) { return obj && obj->ActiveInHierarchy(); }
  GameObject* Child(const char* parent, const char* name) {
    Transform* t = Find(parent)->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }
  std::string Scene() const { return engine.ActiveSceneName(); }
};

// ---------------------------------------------------------------- the run to the cave

TEST_F(WolfStoryTest, TheHeroSetsTheWolfOffAndItRunsRightIntoItsCave) {
  LoadFixture("cave.json", "World 1-2", 2);
  GameManager& gm = *GameManager::Instance;
  GameObject* wolf = Find("RunningWolf");
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(wolf->transform().Position().x, 0) << "waits for the hero";
  EXPECT_FALSE(Bool("RunningWolf", "run"));

  Place("Hero", -5);
  ASSERT_TRUE(gm.wolfRunning);
  EXPECT_TRUE(Bool("RunningWolf", "run"));
  EXPECT_TRUE(wolf->GetComponent<SpriteRenderer>()->flipX) << "turned to the right";
  Place("Hero", -20);
  EXPECT_TRUE(gm.wolfRunning) << "never cleared in the level";

  // Strides land 0.3 s behind the frames that schedule them, 10 units a second.
  double started = SecondsUntil([&] { return wolf->transform().Position().x > 0; }, 1);
  // The second Place has used up three frames of the 0.3 s delay, so about 0.3 - 0.05 = 0.25 s is
  // left to measure.
  EXPECT_NEAR(started, 0.3 - 3 * kFrame, 2 * kFrame);
  RunSeconds(0.3);
  EXPECT_NEAR(wolf->transform().Position().x, 3, 0.2);

  double gone = SecondsUntil([&] { return !Find("RunningWolf"); }, 2);
  // From about x 3 the edge at 5 is two units away, 0.2 s at 10 units a second, which lies within
  // the tolerance around 0.25.
  EXPECT_NEAR(gone, 0.25, 0.1) << "removed on touching CaveCollider at x 6 (its edge at 5)";
  EXPECT_TRUE(Log::Contains("Called Power"));
}

TEST_F(WolfStoryTest, AWolfTouchingSomethingElseOnlySaysSoAndRunsOn) {
  LoadFixture("cave.json", "World 1-2", 2);
  // The running wolf still stands at x 0, so the two overlap. The log line proves that the touch
  // was reported, and the wolf's presence afterwards that it was not taken for the cave.
  Place("WolfPrefab (1)", 0);
  EXPECT_TRUE(Log::Contains("Called Power"));
  EXPECT_TRUE(Find("RunningWolf"));
}

TEST_F(WolfStoryTest, TheCaveEntranceRemovesTheOtherWolfButKeepsTheLevelGoing) {
  LoadFixture("cave.json", "World 1-2", 2);
  Place("WolfPrefab (1)", 20);
  EXPECT_FALSE(Find("WolfPrefab (1)"));
  // The hero's entry loads the next scene after one second, so 1.5 s is long enough for a load
  // wrongly started by the wolf to show.
  RunSeconds(1.5);
  EXPECT_EQ(Scene(), "World 1-2");
  EXPECT_FALSE(Prefs::HasKey("Level2SCORE"));
}

TEST_F(WolfStoryTest, TheHeroEnteringTheCaveKeepsTheScoreAndLoadsTheTrappedWolfASecondLater) {
  LoadFixture("cave.json", "World 1-2", 2);
  ASSERT_FALSE(Shown(Find("Cover"))) << "the cover hides itself when the level wakes";
  GameManager::Instance->Point = 4321;
  Place("Hero", 20);
  EXPECT_EQ(Prefs::GetInt("Level2SCORE", -1), 4321) << "stored before the scene changes";
  EXPECT_TRUE(Shown(Find("Cover"))) << "the loading cover is up";
  EXPECT_EQ(Scene(), "World 1-2");
  GameManager::Instance->Point = 0;  // points after the touch are not the ones kept
  double loaded = SecondsUntil([&] { return Scene() == "WolfTrappedScene"; }, 2);
  // The second runs from the touch, and the three frames inside Place are part of it: 1 - 3 / 60 =
  // 0.95 s remains.
  EXPECT_NEAR(loaded, 1 - 3 * kFrame, 2 * kFrame);
  EXPECT_EQ(engine.ActiveBuildIndex(), 4);
  EXPECT_EQ(Prefs::GetInt("Level2SCORE", -1), 4321);
}

// ---------------------------------------------------------------- the trapped wolf

struct TrappedCase {
  const char* name;
  float heroX;
  double walkSeconds;  // until the hero speaks
};

// Follows the scripted scene from the hero's walk to the change of scene, once with the hero
// walking up and once with him placed beyond his stop.
class TrappedWolfTest : public WolfStoryTest, public ::testing::WithParamInterface<TrappedCase> {
 protected:
  HeroTrapsWolf& Hero() { return *Find("Hero")->GetComponent<HeroTrapsWolf>(); }
};

TEST_P(TrappedWolfTest, TheHeroSpeaksTheWolfSaysSorryAndTheBunnysSceneFollows) {
  const TrappedCase& c = GetParam();
  // The hero is placed before the first frame, because a hero beyond x 3 already speaks in that
  // frame.
  LoadFixture("trapped.json", "WolfTrappedScene", 4, [&] {
    Find("Hero")->transform().SetPosition({c.heroX, 0.5f, 0});
  });
  // This reference and the two bubble pointers belong to WolfTrappedScene, so they are used for
  // the last time before the wait for BunnyScene.
  HeroTrapsWolf& hero = Hero();
  GameObject* sorryBubble = Child("Wolf", "Bubble");
  GameObject* heroBubble = Child("Hero", "Bubble");
  EXPECT_FALSE(Shown(sorryBubble)) << "hidden at start";

  // For the hero who starts past the stop no further frame is run: the one inside LoadFixture must
  // already have made him speak. Calling SecondsUntil would add a frame to the measurement.
  double spoke = c.walkSeconds == 0 ? 0 : SecondsUntil([&] { return hero.fennickTalking; }, 3);
  EXPECT_NEAR(spoke, c.walkSeconds, 2 * kFrame);
  EXPECT_TRUE(hero.fennickTalking);
  float stopX = hero.transform().Position().x;
  EXPECT_GT(stopX, 3);
  // 3.06 is the stop plus a little more than one frame's step of 3 / 60 = 0.05. For the hero
  // placed at 3.5 the max() lifts the limit to his own position, since he must not move at all.
  EXPECT_LT(stopX, std::max(c.heroX, 3.06f) + 0.01f) << "stops as soon as he is past x 3";
  EXPECT_TRUE(Bool("Hero", "talk"));
  EXPECT_FALSE(Bool("Hero", "walk"));
  EXPECT_TRUE(Shown(heroBubble));
  EXPECT_EQ(CountSounds("thanks"), 1);

  // The wolf answers half a second after the hero's line.
  double sorry = SecondsUntil([&] { return hero.isSorry; }, 3);
  EXPECT_NEAR(sorry, kHeroLine + 0.5, 3 * kFrame);
  EXPECT_TRUE(Bool("Wolf", "sorry"));
  EXPECT_FALSE(Bool("Hero", "talk"));
  EXPECT_TRUE(Shown(sorryBubble));
  EXPECT_FALSE(Shown(heroBubble));
  EXPECT_EQ(CountSounds("threat"), 1);
  // CountSounds covers sounds still playing, so the hero's line, counted as 1 above, drops to 0
  // once it has ended.
  EXPECT_EQ(CountSounds("thanks"), 0);

  // loaded marks the end of the script, not the change of scene, which follows two seconds later
  // and is timed separately below.
  double ended = SecondsUntil([&] { return hero.loaded; }, 3);
  EXPECT_NEAR(ended, kSorryLine, 3 * kFrame);
  EXPECT_FALSE(hero.isSorry);
  EXPECT_FALSE(Bool("Wolf", "sorry"));
  EXPECT_FALSE(Shown(sorryBubble));
  EXPECT_FALSE(hero.audioSource->Enabled());
  EXPECT_FLOAT_EQ(hero.transform().Position().x, stopX) << "frozen once the script is over";

  double bunny = SecondsUntil([&] { return Scene() == "BunnyScene"; }, 3);
  EXPECT_NEAR(bunny, 2, 3 * kFrame);
  EXPECT_TRUE(Log::Contains("Bunny Scene is Called"));
  EXPECT_EQ(engine.ActiveBuildIndex(), 5);
}

// From x 0 the hero needs one second to the stop at 3, so he walks three units a second. At 3.5 he
// is already past it and there is no walk to time.
INSTANTIATE_TEST_SUITE_P(Start, TrappedWolfTest,
                         ::testing::Values(TrappedCase{"WalksFromTheLeft", 0, 1.0},
                                           TrappedCase{"PlacedPastTheStop", 3.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the bunny's scene

TEST_F(WolfStoryTest, InTheBunnysSceneTheHeroWalksUpTheBunnyThanksAndTheCloakedManIsDue) {
  LoadFixture("bunny.json", "BunnyScene", 5);
  FennickSavesBunny& hero = *FennickSavesBunny::instance;
  Rabbit& bunny = *Rabbit::Instance;
  EXPECT_EQ(hero.bunny.Get(), Find("Bunny"));

  double setOff = SecondsUntil([&] { return hero.move; }, 3);
  EXPECT_NEAR(setOff, 2, 2 * kFrame);
  EXPECT_FLOAT_EQ(hero.transform().Position().x, -6) << "still before the walk";

  // 9 units apart, stopping 3 short: 6 units at 3 a second.
  double arrived = SecondsUntil([&] { return bunny.thanked; }, 4);
  EXPECT_NEAR(arrived, 2, 3 * kFrame);
  EXPECT_FALSE(Bool("Hero", "walk"));
  // The bunny stands at -6 + 9 = 3, so stopping three short of it puts the hero at about x 0.
  EXPECT_GT(hero.transform().Position().x, -0.1f);
  EXPECT_TRUE(Shown(Child("Bunny", "Bubble")));
  EXPECT_EQ(CountSounds("thanks"), 1);

  double cue = SecondsUntil([&] { return hero.cloakmanComes; }, 6);
  // The five seconds count from the moment the bunny starts to thank, so its one-second line is
  // long over at the cue.
  EXPECT_NEAR(cue, 5, 3 * kFrame);
  EXPECT_FALSE(bunny.thanked) << "the thanks ended long before";
  EXPECT_FALSE(bunny.audioSource->Enabled());
  EXPECT_FALSE(Log::ContainsError("WolfGivingThreat")) << "no wolf is called here";
  EXPECT_EQ(CountSounds("thanks"), 0) << "thanked once, though asked every frame";
}

// ---------------------------------------------------------------- sounds of the story dogs

TEST_F(WolfStoryTest, TheStoryDogTalksThenHowlsThenMakesWayForTheNextObject) {
  LoadFixture("sounds.json", "WolfTrappedScene", 4);
  auto& dog = *Find("Dog")->GetComponent<SoundAndAnimationPlay>();
  // This tenth of a second carries through the test: the checks fall at about 0.1, 1.1 and 2.6 s,
  // each just after a clip has started or ended at 0, 1.0 and 2.5 s.
  RunSeconds(0.1);
  EXPECT_EQ(dog.mysource->clip->name, "thanks");
  EXPECT_TRUE(dog.mysource->IsPlaying());
  RunSeconds(kHeroLine);
  EXPECT_EQ(dog.mysource->clip->name, "threat");
  EXPECT_TRUE(dog.DogAnimator->IsInState("howlAnim"));
  EXPECT_EQ(CountSounds("thanks"), 0);
  RunSeconds(kSorryLine);
  EXPECT_FALSE(Shown(Find("Dog")));
  EXPECT_TRUE(Shown(Find("Next")));
  EXPECT_FALSE(dog.DogAnimator->Enabled());
}

struct HowlCase {
  const char* name;
  bool heroPlaying;
  int howls;  // after four calls
};

class HowlTest : public WolfStoryTest, public ::testing::WithParamInterface<HowlCase> {};

// Four calls make two full pairs, so two howls are due while the hero plays, and howl has to end
// up false in both cases. The same isPlaying flag decides whether playOhMyNoseSound is heard.
TEST_P(HowlTest, TheHowlSoundsOnEverySecondCallWhileTheHeroPlays) {
  LoadFixture("sounds.json", "WolfTrappedScene", 4);
  // Player is dereferenced on the next line, so a fixture without one has to stop the test here.
  ASSERT_TRUE(GameManager::Instance->Player);
  GameManager::Instance->Player->isPlaying = GetParam().heroPlaying;
  auto& dog = *Find("Dog")->GetComponent<howlsound>();
  // The howl (1.5 s) outlasts the four calls, so every howl started is still heard.
  for (int call = 1; call <= 4; ++call) {
    dog.playhowlSound();
    engine.Frame();
  }
  EXPECT_EQ(CountSounds("threat"), GetParam().howls);
  EXPECT_FALSE(dog.howl);
  int before = CountSounds("thanks");  // the dog's own talk plays on its source
  dog.playOhMyNoseSound();
  // The difference is compared, not the count, because the talk of SoundAndAnimationPlay on the
  // same dog uses the same clip.
  EXPECT_EQ(CountSounds("thanks") - before, GetParam().heroPlaying ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Hero, HowlTest,
                         ::testing::Values(HowlCase{"InPlay", true, 2},
                                           HowlCase{"NotInPlay", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fen::game::testing
