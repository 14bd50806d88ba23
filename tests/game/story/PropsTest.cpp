// The scripted props of the story levels in one small level: spikes, a "Kill Zone" spike, a
// trap, a downdraft, a chime, a music trigger at x 30, the spider with its tree and thread,
// a boat, a smelly spot, a sign and hearts, with the hero parked at x -20 and moved onto each.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Collider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "game/camera/CameraFollow.h"
#include "game/flow/GameManager.h"
#include "game/flow/IHappyEnding.h"
#include "game/flow/SoundManager.h"
#include "game/pickups/FinishFlagActors.h"
#include "game/player/Player.h"
#include "game/story/props/IndividualSound.h"
#include "game/story/props/MoveUp.h"
#include "game/story/props/PartEffect.h"
#include "game/story/props/PlayerSnifAnim.h"
#include "game/story/props/Spider.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {
namespace {

// The farm's sun as the last music trigger sees it.
class PropsSunProbe final : public Component, public IHappyEnding {
 public:
  // Counts the calls instead of setting a flag, so a test can tell one ending from a repeated one.
  int endings = 0;
  void HAppyEnd() override { ++endings; }
};

// The lambda runs while globals are initialised, before any test body, so the type is already
// registered when a test adds the probe to an object.
const bool kSunRegistered = [] {
  RegisterType<PropsSunProbe>("PropsSunProbe");
  return true;
}();
// Expected lengths in seconds of the two spoken lines. The spider test measures its phases against
// them, so they must change together with the clips.
constexpr double kTreeLine = 1.5;    // threat.wav
constexpr double kSpiderLine = 1.0;  // thanks.wav

class PropsTest : public GameTest {
 protected:
  // A failed load is fatal here, and GoogleTest then skips the test body, so no test runs against
  // a half-built level. The 0.2 s wait must outlast the checkpoint placement; a later placement
  // would overwrite the first position a test gives the hero.
  void SetUp() override {
    GameTest::SetUp();
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/story/props/level.json";
    ASSERT_TRUE(engine.LoadSceneFileNow(path, "World 1-3", 3))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    // The level places the hero at its first checkpoint 0.1 s after the start.
    RunSeconds(0.2);
    // Any error logged while loading or in the first 0.2 s fails the test. The check doesn't stop
    // at the first one, so all of them are reported together.
    for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    Gm().State = GameState::Playing;
  }
  GameManager& Gm() { return *GameManager::Instance; }
  Player& Hero() { return *Player::Instance; }
  // Moves the hero at once, without walking him through what lies between, then runs three frames
  // so that enter and exit events and their effects have happened on return. Tests that time
  // something started by this move subtract those three frames.
  void HeroTo(float x, float y = 0.5f) {
    Hero().transform().SetPosition({x, y, 0});
    engine.RunFrames(3);
  }
  // Runs a frame before each check, so the shortest answer is one kFrame, even if the condition
  // already held. A limit of 3 allows 180 frames. Running out gives -1, which lies far from the
  // positive times the callers expect and so fails their comparison.
  double SecondsUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 1; i <= int(maxSeconds * 60); ++i) {
      engine.Frame();
      if (done()) return i * kFrame;
    }
    return -1;
  }
  // The parent must exist, as it's used unchecked; a missing child gives null, which Shown
  // accepts.
  GameObject* Child(const char* parent, const char* name) {
    Transform* t = Find(parent)->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }
  // Looks at the whole chain of parents, so an active child under an inactive parent counts as
  // hidden, and so does a null object.
  bool Shown(GameObject* obj) { return obj && obj->ActiveInHierarchy(); }
  bool Bool(const char* object, const char* param) {
    return Find(object)->GetComponent<Animator>()->GetBool(param);
  }
};

// ---------------------------------------------------------------- deadly props

struct DeadlyCase {
  const char* name;
  float x;  // Spikes 10, Kill Zone 14, Trap 18
  // Set on the game manager before the touch. In the cases below 1 doesn't protect from the
  // spikes, 2 does, and even 3 doesn't help in the kill zone.
  int powers;
  bool kills;
  const char* logLine;
};

class DeadlyPropTest : public PropsTest, public ::testing::WithParamInterface<DeadlyCase> {};

// Each case makes a single touch and compares the game state in both directions: a hero who should
// survive mustn't be dead, and one who should die must be. Only survivors go on to the shield
// checks.
TEST_P(DeadlyPropTest, KillsThroughTheLevelManagerUnlessTheShieldTakesTheTouch) {
  const DeadlyCase& c = GetParam();
  Gm().powers = c.powers;
  // Read before the touch, because a shielded touch is recognised by the drop in this value.
  int health = Hero().maxHealth;
  HeroTo(c.x);
  EXPECT_TRUE(Log::Contains("Touched"));
  EXPECT_TRUE(Log::Contains(c.logLine)) << c.logLine;
  EXPECT_EQ(Gm().State == GameState::Dead, c.kills);
  if (!c.kills) {
    EXPECT_EQ(Gm().powers, 0) << "the shield is spent";
    EXPECT_FALSE(Find("/Effects/Super")->ActiveSelf());
    EXPECT_LT(Hero().maxHealth, health) << "the hurt effect played";
  }
}

// Spikes and trap each appear with too little power and with enough; the kill zone appears only
// with a full shield, the one case that shows it being ignored.
INSTANTIATE_TEST_SUITE_P(Props, DeadlyPropTest,
                         ::testing::Values(DeadlyCase{.name = "SpikeKills",
                                                      .x = 10,
                                                      .powers = 1,
                                                      .kills = true,
                                                      .logLine = "Spikes is killer"},
                                           DeadlyCase{.name = "SpikeShielded",
                                                      .x = 10,
                                                      .powers = 2,
                                                      .kills = false,
                                                      .logLine = "Touched Enemy with 2 bones"},
                                           DeadlyCase{.name = "KillZoneIgnoresTheShield",
                                                      .x = 14,
                                                      .powers = 3,
                                                      .kills = true,
                                                      .logLine = "Touched"},
                                           DeadlyCase{.name = "TrapKills",
                                                      .x = 18,
                                                      .powers = 0,
                                                      .kills = true,
                                                      .logLine = "Trap is killer"},
                                           DeadlyCase{.name = "TrapShielded",
                                                      .x = 18,
                                                      .powers = 2,
                                                      .kills = false,
                                                      .logLine = "Touched Enemy with 2 bones"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The order matters: the other object has to be tried while the trap is still open, since a trap
// that had bitten the hero could no longer show that it ignored something else.
TEST_F(PropsTest, TheTrapBitesOnlyTheHero) {
  auto* trap = Find("Trap")->GetComponent<Animator>();
  Find("Downdraft")->transform().SetPosition({18, 0.5f, 0});  // something else steps in
  engine.RunFrames(3);
  EXPECT_TRUE(trap->IsInState("Open"));
  // With two powers the hero survives the touch, as in the TrapShielded case, so the bite is
  // checked without his death.
  Gm().powers = 2;
  HeroTo(18);
  EXPECT_TRUE(trap->IsInState("Bite"));
}

TEST_F(PropsTest, TheDowndraftPushesThePlayingHeroDownWhileHeIsInIt) {
  Hero().isPlaying = true;
  HeroTo(22, 1.5f);
  EXPECT_LE(Hero().velocity.y, -10);
  EXPECT_NEAR(Hero().velocity.x, 0, 0.5f);
  // He isn't moved, so he is still inside the draft. Clearing his velocity removes the earlier
  // push; a reading of -10 or less after the next two frames could then only come from a new one.
  Hero().isPlaying = false;
  Hero().velocity = {};
  engine.RunFrames(2);
  EXPECT_GT(Hero().velocity.y, -10) << "a hero out of play is left alone";
}

// ---------------------------------------------------------------- sounds and music

TEST_F(PropsTest, TheChimeSoundsOncePerVisit) {
  HeroTo(26);
  engine.RunFrames(20);
  EXPECT_EQ(CountSounds("Coin"), 1) << "standing in it adds nothing";
  HeroTo(-20);
  // Cuts off the first chime, so the count of 1 after the return belongs to the second visit and
  // not to a sound still ringing.
  Find("Chime")->GetComponent<AudioSource>()->Stop();
  HeroTo(26);
  EXPECT_EQ(CountSounds("Coin"), 1);
}

struct MusicCase {
  const char* name;
  // The hero enters at `from`, within 0.2 of the trigger's x of 30, and leaves at `to`. Only the
  // second value should decide the result.
  float from, to;
  const char* music;
  float cameraTop;
};

class MusicTriggerTest : public PropsTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicTriggerTest, TheSideTheHeroLeavesByPicksTheMusicAndTheCameraTop) {
  const MusicCase& c = GetParam();
  HeroTo(c.from);
  EXPECT_TRUE(Log::Contains("Music Trigger Point"));
  // Leaving by moving the trigger away keeps the hero exactly where the case puts him.
  Hero().transform().SetPosition({c.to, 0.5f, 0});
  if (c.to == 30) Find("Music")->transform().SetPosition({30, 20, 0});
  engine.RunFrames(3);
  if (c.to == 30) Find("Music")->transform().SetPosition({30, 0.5f, 0});
  // Stops the test if no music was set, because the next line reads the clip's name.
  ASSERT_TRUE(SoundManager::Instance->musicAudio->clip);
  EXPECT_EQ(SoundManager::Instance->musicAudio->clip->name, c.music);
  EXPECT_FLOAT_EQ(CameraFollow::instance->_max.y, c.cameraTop);
}

// The first two cases enter on opposite sides, 29.8 and 30.2, and leave to the right with the same
// result, while the last two enter at the same place and differ by their exit. Together they rule
// out the entry side as the deciding one.
INSTANTIATE_TEST_SUITE_P(Sides, MusicTriggerTest,
                         ::testing::Values(MusicCase{"OutToTheRight", 29.8f, 35, "MusicCave", 7},
                                           MusicCase{"InFromTheRightOutToTheRight", 30.2f, 35,
                                                     "MusicCave", 7},
                                           MusicCase{"OutToTheLeft", 30.2f, 25, "MusicPark", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moving the hero out would change his x, so the trigger is lifted to y 20 instead. The exit then
// happens with both at x 30, and the tie must fall to the left side's music.
TEST_F(PropsTest, AHeroExactlyOnTheTriggersLineLeavesToTheLeft) {
  HeroTo(30);
  Find("Music")->transform().SetPosition({30, 20, 0});  // the area leaves him where he stands
  engine.RunFrames(3);
  EXPECT_EQ(SoundManager::Instance->musicAudio->clip->name, "MusicPark");
}

TEST_F(PropsTest, TheLastMusicTriggerEndsTheMusicAndLetsTheHeroWalkOutLater) {
  auto* sun = engine.GetScene().CreateObject("Sun")->AddComponent<PropsSunProbe>();
  Find("Music")->GetComponent<IndividualSound>()->AtEnd = true;
  // Starts as true so that the false seen after the exit must have been set by the trigger.
  Hero().autoWalk = true;
  HeroTo(29.8f);
  HeroTo(35);
  EXPECT_EQ(sun->endings, 1);
  EXPECT_FALSE(Hero().autoWalk);
  EXPECT_FALSE(SoundManager::Instance->musicAudio->Enabled());
  // The 15 s run from the exit, and HeroTo has already used three frames of them, so about 14.95 s
  // remain. The limit of 16 leaves room for a late start to be measured instead of timing out.
  double walks = SecondsUntil([&] { return Hero().autoWalk; }, 16);
  EXPECT_NEAR(walks, 15 - 3 * kFrame, 2 * kFrame);
}

// No probe is created here, so nothing answers the happy ending; the music must still stop and the
// walk must still be held back.
TEST_F(PropsTest, TheLastMusicTriggerWorksWithoutASun) {
  Find("Music")->GetComponent<IndividualSound>()->AtEnd = true;
  HeroTo(29.8f);
  HeroTo(35);
  EXPECT_FALSE(Hero().autoWalk);
  EXPECT_FALSE(SoundManager::Instance->musicAudio->Enabled());
}

// ---------------------------------------------------------------- the spider and the tree

TEST_F(PropsTest, TheTreeSpeaksTheThreadLowersTheSpiderThanksThenCallsTheCloakedMan) {
  Spider& spider = *Spider::instance;
  EXPECT_FALSE(spider.audioSource->loop);
  Vec3 hook = Find("/Web/Hook")->transform().Position();
  EXPECT_FLOAT_EQ(spider.transform().Position().y, hook.y) << "hangs from the hook";

  // The finish flag reaches it by its interface.
  auto* tree = engine.GetScene().FindObjectOfType<ITreeSpeaks>();
  ASSERT_EQ(tree, &spider);
  tree->TreeSpeaks();
  EXPECT_TRUE(spider.treeSpeaks);
  EXPECT_TRUE(Bool("Tree", "talk"));
  EXPECT_TRUE(Shown(Child("Tree", "Box")));
  EXPECT_EQ(CountSounds("threat"), 1);

  // The thread starts down in the same frame in which the tree falls silent, so talk and box must
  // already be off here while the thanks are still to come.
  double silent = SecondsUntil([&] { return Bool("Web", "descend"); }, 3);
  EXPECT_NEAR(silent, kTreeLine, 3 * kFrame);
  EXPECT_FALSE(Bool("Tree", "talk"));
  EXPECT_FALSE(Shown(Child("Tree", "Box")));
  EXPECT_FALSE(spider.thanked);

  double thanks = SecondsUntil([&] { return spider.thanked; }, 3);
  EXPECT_NEAR(thanks, 2, 3 * kFrame);
  EXPECT_TRUE(Bool("Spider", "Thank"));
  EXPECT_TRUE(Shown(Child("Spider", "Bubble")));
  EXPECT_FLOAT_EQ(spider.transform().Rotation(), 0);
  EXPECT_EQ(CountSounds("thanks"), 1);

  // The call for the next actor comes only after the spider's line is over, and by then its
  // bubble, animator and audio source must all be switched off.
  double done = SecondsUntil([&] { return spider.callPysanto; }, 3);
  EXPECT_NEAR(done, kSpiderLine, 3 * kFrame);
  EXPECT_FALSE(spider.thanked);
  EXPECT_FALSE(Shown(Child("Spider", "Bubble")));
  EXPECT_FALSE(spider.animator->Enabled());
  EXPECT_FALSE(spider.audioSource->Enabled());

  // Three seconds is longer than the descent and the line each take, enough for a wrongly repeated
  // thank-you to show. The flag checked last has to stay set.
  RunSeconds(3);
  EXPECT_EQ(CountSounds("thanks"), 0) << "the spider thanks once";
  EXPECT_TRUE(spider.callPysanto);
}

// One frame must be enough, and both coordinates are checked, so a spider that only copied the
// hook's height would fail.
TEST_F(PropsTest, TheSpiderFollowsItsHookEveryFrame) {
  Find("/Web/Hook")->transform().SetPosition({41, 2, 0});
  engine.Frame();
  EXPECT_FLOAT_EQ(Spider::instance->transform().Position().x, 41);
  EXPECT_FLOAT_EQ(Spider::instance->transform().Position().y, 2);
}

// ---------------------------------------------------------------- other props

TEST_F(PropsTest, TheBoatCarriesTheHeroWhileHeIsInIt) {
  HeroTo(50);
  EXPECT_EQ(Hero().transform().Parent(), &Find("Boat")->transform());
  EXPECT_TRUE(Log::Contains("Collided with player"));
  // No frame runs between this move and the check: a child's world position follows its parent at
  // once, from 50 to 53.
  Find("Boat")->transform().Translate({3, 0, 0});
  EXPECT_FLOAT_EQ(Hero().transform().Position().x, 53);
  // The hero is still the boat's child when he is placed, and the exit detaches him. The x of 40
  // checked last shows that detaching keeps his world position and doesn't reuse his offset from
  // the boat.
  HeroTo(40);
  EXPECT_EQ(Hero().transform().Parent(), nullptr);
  EXPECT_TRUE(Log::Contains("Collision exit with player"));
  EXPECT_FLOAT_EQ(Hero().transform().Position().x, 40);
}

TEST_F(PropsTest, ASmellySpotRestsTenSecondsAfterASniff) {
  auto* spot = Find("Smell")->GetComponent<Collider2D>();
  HeroTo(60);
  EXPECT_FALSE(spot->Enabled());
  // The rest starts at the touch and three frames have passed inside HeroTo, which leaves about
  // 9.95 s to measure.
  double back = SecondsUntil([&] { return spot->Enabled(); }, 11);
  EXPECT_NEAR(back, 10 - 3 * kFrame, 2 * kFrame);
}

TEST_F(PropsTest, TheSignChangesOnceWithItsThud) {
  EXPECT_TRUE(Child("Sign", "Broken")->ActiveSelf()) << "shown at start";
  HeroTo(70);
  EXPECT_TRUE(Child("Sign", "Fixed")->ActiveSelf());
  EXPECT_FALSE(Child("Sign", "Broken")->ActiveSelf());
  // Must hold before the volume is read, since back() on an empty list is undefined.
  ASSERT_EQ(CountSounds("Coin"), 1);
  EXPECT_FLOAT_EQ(Sounds().back().volume, 0.7f);
  HeroTo(-20);
  // Lets the first thud finish, so a count of zero after the second touch means that no new one
  // started.
  RunSeconds(1);
  HeroTo(70);
  EXPECT_EQ(CountSounds("Coin"), 0) << "the thud is for the first touch";
}

TEST_F(PropsTest, HeartsBurstWhenTheHeroComes) {
  auto* burst = Child("Hearts", "Burst")->GetComponent<ParticleSystem>();
  ASSERT_EQ(Find("Hearts")->GetComponent<PartEffect>()->HeartEffect.Get(), burst);
  EXPECT_FALSE(burst->IsPlaying());
  auto* hearts = Find("Hearts")->GetComponent<PartEffect>();
  // The handler is called directly with chosen colliders, so the test picks the visitor without
  // moving anything. The stranger comes first, while the burst is still idle.
  hearts->OnTriggerEnter2D(Find("Downdraft")->GetComponent<Collider2D>());
  EXPECT_FALSE(burst->IsPlaying()) << "only for the hero";
  hearts->OnTriggerEnter2D(Hero().Object()->GetComponent<Collider2D>());
  EXPECT_TRUE(burst->IsPlaying());
}

TEST_F(PropsTest, ARisingBubbleFloatsUpAndIsGoneAfterFiveSeconds) {
  GameObject* bubble = engine.GetScene().CreateObject("Bubble");
  bubble->AddComponent<MoveUp>();
  RunSeconds(2);
  EXPECT_NEAR(bubble->transform().Position().y, 2, 0.05);
  // The raw pointer is of no use once the bubble is destroyed; the Ref turns false instead. The
  // runs add up to 5.1 s, just past the bubble's life, and the height of 2 after 2 s gives a speed
  // of one unit a second.
  Ref<GameObject> ref = bubble;
  RunSeconds(3.1);
  EXPECT_FALSE(ref);
}

TEST_F(PropsTest, TheSniffingDogSniffsAtDogPooOnly) {
  GameObject* dog = engine.GetScene().CreateObject("Dog");
  auto* anim = dog->AddComponent<Animator>();
  anim->controller = Assets::Load<AnimatorController>("anim/fennick_story.anim.json");
  auto* sniffer = dog->AddComponent<PlayerSnifAnim>();
  GameObject* poo = engine.GetScene().CreateObject("Poo");
  // Lets the new components start before the first sniff. The frame after each call gives the
  // animator time to change state.
  engine.Frame();
  sniffer->OnSolidTriggerEnter(poo);
  engine.Frame();
  EXPECT_FALSE(anim->IsInState("Snif"));
  // The same object is offered again with nothing but its tag changed, so the tag alone must make
  // the difference.
  poo->tag = "DogPoo";
  sniffer->OnSolidTriggerEnter(poo);
  engine.Frame();
  EXPECT_TRUE(anim->IsInState("Snif"));
}

}  // namespace
}  // namespace fen::game::testing
