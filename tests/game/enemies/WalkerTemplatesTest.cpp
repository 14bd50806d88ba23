// The shipped enemy templates, copied into the fixture level as a level would place them:
// wired up, on their feet, walking, and doing what their kind does.
#include <string>

#include "engine/components/Animator.h"
#include "game/enemies/walkers/BirdAI.h"
#include "game/enemies/walkers/BirdDetectPlayerHelper.h"
#include "game/enemies/walkers/MonsterSnail.h"
#include "tests/game/enemies/WalkerFixture.h"

namespace fen::game::testing {
namespace {

struct TemplateCase {
  const char* name;
  float y;  // where it is placed: its feet on the ground, or the crow in the air
};

class TemplateTest : public WalkerTest, public ::testing::WithParamInterface<TemplateCase> {
 protected:
  // Uses LoadWalkers, not LoadOne, because the template brings its own components. The lookup
  // relies on the template's root object having the same name as its file.
  EnemyAI& Place(const TemplateCase& c) {
    LoadWalkers(std::string(R"([{"template": "templates/enemies/walkers/)") + c.name +
                R"(.json", "position": [20, )" + std::to_string(c.y) + "]}]");
    return Enemy(c.name);
  }
};

TEST_P(TemplateTest, StandsOnItsFeetAndWalksWithItsLookWired) {
  const TemplateCase& c = GetParam();
  EnemyAI& e = Place(c);
  EXPECT_TRUE(e.enemyAnimator) << "the third level's clip swap has an animator";
  EXPECT_TRUE(e.originalClip && e.effectClip);
  // The reference must lead to the Controller2D of this very copy, so it is compared with the
  // component found on the same object.
  EXPECT_EQ(e.controller.Get(), e.Object()->GetComponent<Controller2D>());
  RunSeconds(1);
  EXPECT_NEAR(At(e).y, c.y, 1e-3) << "the pivot is at its feet";
  EXPECT_LT(At(e).x, 19.5f) << "walking left";
}

// The three on foot are placed at y = 0 because their pivot is at the feet, unlike the fixture's
// enemies, whose centre sits at 0.4. The crow has to hold its height of 3.
INSTANTIATE_TEST_SUITE_P(Templates, TemplateTest,
                         ::testing::Values(TemplateCase{"Sludge", 0}, TemplateCase{"Beetle", 0},
                                           TemplateCase{"Crow", 3}, TemplateCase{"Snail", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class TemplateKindsTest : public WalkerTest {};

// The area is a child of the crow, so it travels along with the patrol. The hero is therefore sent
// to the crow's present x, not to the 20 it started from.
TEST_F(TemplateKindsTest, TheCrowsOwnAreaAlertsIt) {
  LoadWalkers(R"([{"template": "templates/enemies/walkers/Crow.json", "position": [20, 3]}])");
  auto& crow = Enemy<BirdAI>("Crow");
  auto* area = Find("Crow")->transform().Find("DetectArea");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->gameObject().GetComponent<BirdDetectPlayerHelper>()->bird.Get(), &crow);
  MoveHero(At(crow).x, 0.5f);
  EXPECT_TRUE(crow.isChasing);
}

TEST_F(TemplateKindsTest, TheBeetleSpitsAtTheHeroInFrontOfIt) {
  LoadWalkers(R"([{"template": "templates/enemies/walkers/Beetle.json", "position": [20, 0]}])");
  // The hero has to be open to damage, or his health would not show the hit. He stands to the
  // left, the way the walkers set out.
  Hero().GodMode = false;
  int health = Hero().Health;
  MoveHero(15, 0.5f);
  RunSeconds(2.5);
  EXPECT_LT(Hero().Health, health) << "hit by its spit";
}

TEST_F(TemplateKindsTest, TheSnailGoesIntoItsShellAtTheFirstHit) {
  LoadWalkers(R"([{"template": "templates/enemies/walkers/Snail.json", "position": [20, 0]},
                 {"name": "Striker", "position": [18, 1]}])");
  auto& snail = Enemy<MonsterSnail>("Snail");
  Hit(snail);
  // The shell flag is set by the hit itself, but the animator needs a frame to move to its Shell
  // state.
  engine.Frame();
  EXPECT_TRUE(snail.isSocking);
  EXPECT_EQ(Find("Snail")->GetComponent<Animator>()->CurrentState(), "Shell");
}

}  // namespace
}  // namespace fen::game::testing
