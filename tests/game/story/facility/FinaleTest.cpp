#include <string>

#include "engine/components/Animator.h"
#include "engine/components/ParticleSystem.h"
#include "game/facility/WeedMixer.h"
#include "tests/game/story/facility/FacilityFixture.h"

namespace fen::game::testing {
namespace {

class FinaleTest : public FacilityTest {
 protected:
  bool Bow() { return Hero().anim->GetBool("bow"); }
  ParticleSystem& Confetti(const char* side) {
    return *Find((std::string("/Confetti/") + side).c_str())->GetComponent<ParticleSystem>();
  }
};

// The boss beaten with one bullet at x = 12: its death scene, the walk to the pre-final stop at
// x = 30, the pause there, the walk on to the final stop at x = 40, the bow and the finish.
TEST_F(FinaleTest, AfterTheBossTheHeroWalksOutStopsTwiceAndFinishesTheLevel) {
  StartLevel({"room.json", "finale.json"}, [] { BossFight::Instance->bossHealth = 2; });
  EnterRoom(12);
  HeroBullet(Boss().transform().Position());
  StepPhysics();
  ASSERT_TRUE(RunUntil([&] { return Hero().autoWalk; }, 11.2));

  // He walks right on his own until the pre-final stop holds him.
  ASSERT_TRUE(RunUntil([&] { return HeroX() > 29; }, 10));
  RunSeconds(1);
  EXPECT_FALSE(Hero().autoWalk);
  float stoppedAt = HeroX();
  EXPECT_LT(stoppedAt, 31);
  RunSeconds(11.5);
  EXPECT_NEAR(HeroX(), stoppedAt, 0.01f) << "still, for thirteen seconds";
  EXPECT_FALSE(Log::Contains("Controlls Return"));
  ASSERT_TRUE(RunUntil([&] { return Log::Contains("Controlls Return"); }, 1));
  EXPECT_TRUE(Hero().isPlaying) << "the player may act again";
  EXPECT_TRUE(Hero().autoWalk);

  // On to the final stop: the bow, the confetti, the last line.
  ASSERT_TRUE(RunUntil([&] { return Log::Contains("Final"); }, 6));
  EXPECT_TRUE(Bow());
  EXPECT_TRUE(Hero().endMove);
  EXPECT_FALSE(Hero().autoWalk);
  EXPECT_FALSE(Hero().isPlaying);
  EXPECT_TRUE(Confetti("Left").Object()->ActiveSelf());
  EXPECT_TRUE(Confetti("Left").IsPlaying());
  EXPECT_TRUE(Confetti("Right").IsPlaying());
  EXPECT_EQ(CountSounds("LevelComplete"), 1);
  float bowAt = HeroX();
  RunSeconds(1);
  EXPECT_NEAR(HeroX(), bowAt, 0.05f) << "the walk is over for good";
  EXPECT_FALSE(Hero().pysantoDefeated);

  RunSeconds(7.9);
  EXPECT_EQ(Gm().State, GameState::Playing);
  RunSeconds(0.2);
  EXPECT_EQ(Gm().State, GameState::Finish) << "nine seconds after the bow";
}

// ---------------------------------------------------------------- the props

TEST_F(FinaleTest, ASnakeStrikesAndBitesThroughTheDamageContract) {
  StartLevel({"props.json"});
  int health = Hero().Health;
  StepHeroTo(50);
  auto* snake = Find("/Snake")->GetComponent<Animator>();
  engine.Frame();
  EXPECT_TRUE(snake->IsInState("Strike"));
  EXPECT_EQ(CountSounds("MinionHiss"), 1) << "its hiss";
  EXPECT_EQ(Hero().Health, health - 10);

  // Without a clip it strikes all the same, silently.
  StepHeroTo(20);
  engine.Frame();
  EXPECT_TRUE(Find("/SilentSnake")->GetComponent<Animator>()->IsInState("Strike"));
}

TEST_F(FinaleTest, TheWeedMixerScoresForEachBulletUntilItsDeathAnimationRemovesIt) {
  StartLevel({"props.json"});
  GameObject* mixer = Find("/WeedMixer");
  HeroBullet(mixer->transform().Position());
  StepPhysics();
  EXPECT_EQ(Gm().Point, 800);
  EXPECT_EQ(CountSounds("Knock"), 1);
  engine.Frame();
  EXPECT_TRUE(mixer->GetComponent<Animator>()->IsInState("Dead"));
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 0);

  // Still there while its animation plays: a second bullet scores again.
  HeroBullet(mixer->transform().Position());
  StepPhysics();
  EXPECT_EQ(Gm().Point, 1600);

  // The animation's end removes it; nothing scores after that.
  ASSERT_TRUE(CallOperation(*mixer->GetComponent<WeedMixer>(), "OnDead"));
  engine.Frame();
  EXPECT_FALSE(Find("/WeedMixer"));
  HeroBullet({10, -2, 0});
  StepPhysics();
  EXPECT_EQ(Gm().Point, 1600);
}

}  // namespace
}  // namespace fen::game::testing
