#include "game/player/ControllerInput.h"
#include "tests/game/player/HeroFixture.h"

namespace fen::game::testing {
namespace {

class ControllerInputTest : public HeroTest {
 protected:
  void BeforeStart() override {
    GameObject* controls = engine.GetScene().CreateObject("Controls");
    button = engine.GetScene().CreateObject("Range button");
    router = controls->AddComponent<ControllerInput>();
    router->rangeAttack = button;
  }
  ControllerInput* router = nullptr;
  GameObject* button = nullptr;
};

class ButtonStateTest : public ControllerInputTest,
                        public ::testing::WithParamInterface<GameState> {};

// Both directions are checked: outside Playing, MoveRight must not set the input and StopMove must
// not clear it. The input is therefore put to (1, 0) by hand in between, or a StopMove that was
// ignored could not be told from one that worked.
TEST_P(ButtonStateTest, ButtonsActOnlyWhilePlaying) {
  StartLevel();
  EXPECT_EQ(ControllerInput::instance.Get(), router);
  EXPECT_EQ(router->Player.Get(), &Hero());
  Gm().State = GetParam();
  router->MoveRight();
  router->Spray();
  EXPECT_EQ(Hero().input, GetParam() == GameState::Playing ? Vec2(1, 0) : Vec2(0, 0));
  EXPECT_EQ(router->sprayPressed, GetParam() == GameState::Playing);
  Hero().input = {1, 0};
  router->StopMove();
  EXPECT_EQ(Hero().input, GetParam() == GameState::Playing ? Vec2(0, 0) : Vec2(1, 0));
}

INSTANTIATE_TEST_SUITE_P(States, ButtonStateTest,
                         ::testing::Values(GameState::Menu, GameState::Playing, GameState::Dead,
                                           GameState::Finish, GameState::Effect));

TEST_F(ControllerInputTest, TheRangeButtonShowsWhileThereAreBullets) {
  StartLevel();
  EXPECT_TRUE(button->ActiveSelf());
  Gm().Bullet = 0;
  engine.Frame();
  EXPECT_FALSE(button->ActiveSelf());
  // Leaving Playing blocks the button methods, but the button's visibility goes on following the
  // bullet count.
  Gm().State = GameState::Menu;
  Gm().AddBullet(1);
  engine.Frame();
  EXPECT_TRUE(button->ActiveSelf()) << "in every game state";
}

TEST_F(ControllerInputTest, WalkingButtonsDropTheSprayInTheBunnySceneOnly) {
  StartLevel("BunnyScene", 5);
  router->Spray();
  EXPECT_TRUE(Hero().anim->GetBool("spray"));
  router->MoveRight();
  EXPECT_FALSE(router->sprayPressed);
  EXPECT_FALSE(Hero().anim->GetBool("spray"));
}

TEST_F(ControllerInputTest, TheSprayKeyIsThePadHeldDown) {
  StartLevel("World 1-3", 3);
  Press(Key::E);
  engine.Frame();
  EXPECT_TRUE(router->sprayPressed);
  EXPECT_TRUE(Hero().anim->GetBool("spray"));
  // Many frames without a new key press, so the spray has to last on the held key alone.
  RunSeconds(0.3);
  EXPECT_TRUE(Hero().anim->GetBool("spray")) << "held, it keeps spraying";
  Release(Key::E);
  engine.Frame();
  EXPECT_FALSE(router->sprayPressed);
  EXPECT_FALSE(Hero().anim->GetBool("spray"));
}

// Two things are kept apart: sprayPressed remembers that the button is held, while the animator
// flag shows whether the hero sprays now. Walking clears only the second, which lets the spray
// return without a new press.
TEST_F(ControllerInputTest, AHeldSprayComesBackOnceTheHeroHasStopped) {
  StartLevel("World 1-4", 6);
  router->Spray();
  ASSERT_TRUE(Hero().anim->GetBool("spray"));
  Press(Key::D);  // keyboard walking stops the spray on the farm
  RunSeconds(0.5);
  EXPECT_TRUE(router->sprayPressed);
  EXPECT_FALSE(Hero().anim->GetBool("spray"));
  Release(Key::D);
  ASSERT_TRUE(RunUntil([&] { return Hero().anim->GetBool("spray"); }, 1));
  // Checked in the frame where the spray came back: the hero need not stand quite still, only be
  // slower than 0.9.
  EXPECT_LT(std::fabs(Hero().velocity.x), 0.9f);
}

// climbStair is set by hand, so no stair is needed in the scene. Up gives a speed of 2, down -1,
// and letting go 0; the height of 7 and the facing are the two things that block the climb.
TEST_F(ControllerInputTest, FarmStairsClimbWithTheJumpButtonWhileFacingRight) {
  StartLevel("World 1-4", 6);
  Hero().climbStair = true;
  router->Jump();
  EXPECT_FLOAT_EQ(Hero().velocity.y, 2);
  EXPECT_FLOAT_EQ(Hero().anim->GetFloat("speed"), 1);
  router->JumpOff();
  EXPECT_FLOAT_EQ(Hero().velocity.y, 0);
  router->MoveDown();
  EXPECT_FLOAT_EQ(Hero().velocity.y, -1);
  router->StopMove();
  EXPECT_FLOAT_EQ(Hero().velocity.y, 0) << "stopping also stops the climb on the farm";

  Hero().transform().SetPosition({0, 7, 0});
  router->Jump();
  EXPECT_FLOAT_EQ(Hero().velocity.y, 0) << "the top of the stair is reached";

  // Back below the top, so that from here on only the facing can be the reason for a refusal.
  Hero().transform().SetPosition({0, 3, 0});
  router->MoveLeft();
  ASSERT_LT(Hero().transform().LocalScale().x, 0);
  // Called by name through the type's operations; the loop variable hides the fixture's button
  // field.
  for (const char* button : {"Jump", "MoveUp", "MoveDown"}) {
    router->Type()->FindOperation(button)->call(*router);
    EXPECT_FLOAT_EQ(Hero().velocity.y, 0) << button << ": facing left on a stair does nothing";
  }
}

// The stair flag alone does not turn the jump button into a climb; the scene has to be the right
// one too.
TEST_F(ControllerInputTest, OffTheFarmTheJumpButtonJumps) {
  StartLevel("World 1-1", 1);
  Hero().climbStair = true;
  router->Jump();
  EXPECT_FLOAT_EQ(Hero().velocity.y, Hero().maxJumpVelocity);
  router->JumpOff();
  EXPECT_FLOAT_EQ(Hero().velocity.y, Hero().minJumpVelocity);
}

// Built on GameTest, so that no hero is in the scene. The last two calls have no expectation of
// their own: they must simply return without a player to act on.
TEST_F(GameTest, AnInputRouterWithoutAHeroSaysSo) {
  Load("empty.json", "World 1-1", 1);
  auto* router = engine.GetScene().CreateObject("Controls")->AddComponent<ControllerInput>();
  engine.Frame();
  EXPECT_TRUE(Log::ContainsError("There are no Player character on scene"));
  router->MoveRight();
  router->Jump();
}

}  // namespace
}  // namespace fen::game::testing
