/*
 * Checks what touching the finish flag does in different scenes, and that scrolling water wraps.
 * Each flag case loads the same objects under another scene name and build index, lets the hero
 * touch the flag, and compares hero, managers, screens and story actors with the expected values.
 * Some effects must show right after the touch, others after about one or five seconds, so the
 * order and length of the waits are part of the test. The actors can be left out to show that the
 * flag copes without them.
 */
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/components/TiledSpriteRenderer.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {
namespace {

// The story actors the flag starts are typed fakes: the bunny, the spider's tree and the
// cloaked man of level 4; the screens are a fake too.
struct FinishCase {
  // The defaults describe a touch that stops the hero and does nothing else, so a case names just
  // what differs from that.
  const char* what;
  const char* scene;
  int buildIndex;
  bool actorsPresent = true;
  bool heroStops = true;
  bool heroAnimationOff = false;
  bool levelFinishes = false;  // through the game manager
  bool screensFinishAtOnce = false;
  int rabbitThanks = 0;
  int treeSpeaks = 0;
  bool timerStops = false;
  bool cloakManMovesAfter5s = false;
  std::vector<std::string> logs = {};
};

class FinishFlagTest : public PickupTest, public ::testing::WithParamInterface<FinishCase> {};

// The flag and the screens are in both versions of the scene; `actors` adds the bunny, the spider
// and the cloaked man together.
std::string FlagScene(bool actors) {
  std::string objects = R"([{"name": "Flag", "position": [25, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 2]}},
      {"type": "GameFinishFlag"}]},
    {"name": "Menu", "components": [{"type": "FakeLevelScreens"}]})";
  if (actors)
    objects += R"(, {"name": "Bunny", "components": [{"type": "FakeBunny"}]},
      {"name": "Spider", "components": [{"type": "FakeSpider"}]},
      {"name": "CloakMan", "components": [{"type": "FakeCloakMan"}]})";
  return objects + "]";
}

// The hero touches with two colliders at once; the level still ends once.
TEST_P(FinishFlagTest, EndsTheLevelAsTheSceneWants) {
  const FinishCase& c = GetParam();
  LoadLevel(FlagScene(c.actorsPresent), c.scene, c.buildIndex);
  // The second collider gives the flag a second touch by the same hero. Without it the counts of 1
  // below would not show that a repeated touch is ignored.
  Hero().Object()->AddComponent<CircleCollider2D>()->radius = 0.3f;
  // The physics step in here delivers the touch, so the checks that follow see what the flag does
  // at once, before any further frame runs.
  MoveHero(25, 0.5f);

  EXPECT_EQ(!Hero().isPlaying, c.heroStops);
  EXPECT_EQ(!Hero().anim->Enabled(), c.heroAnimationOff);
  auto* menu = Find("Menu")->GetComponent<FakeLevelScreens>();
  EXPECT_EQ(menu->finishes, c.screensFinishAtOnce ? 1 : 0);
  // Gm() dereferences the instance, so these checks are left out when there is no game manager.
  if (GameManager::Instance) {
    EXPECT_EQ(Gm().State == GameState::Finish, c.levelFinishes);
    EXPECT_EQ(Gm().timerStop, c.timerStops);
  }
  if (c.actorsPresent) {
    EXPECT_EQ(Find("Bunny")->GetComponent<FakeBunny>()->thanks, c.rabbitThanks);
    EXPECT_EQ(Find("Spider")->GetComponent<FakeSpider>()->speeches, c.treeSpeaks);
  }
  // Collects the logged lines that match an expected one, in the order of the log. Comparing the
  // lists therefore checks the order too, and a line logged twice would make the list too long.
  // For level 4 the ending line must come before the detected line.
  std::vector<std::string> logged;
  for (const auto& line : Log::Lines())
    for (const std::string& expected : c.logs)
      if (line.text == expected) logged.push_back(line.text);
  EXPECT_EQ(logged, c.logs);

  RunSeconds(1.2);
  // The two ways to finish must not add up: BunnyScene already counted 1 at the touch and must
  // still have 1 here, while level 2 goes from 0 to 1 during the wait.
  EXPECT_EQ(menu->finishes, c.levelFinishes || c.screensFinishAtOnce ? 1 : 0)
      << "the game manager's finish shows the finish screen a second later";
  if (c.actorsPresent) {
    auto* cloakMan = Find("CloakMan")->GetComponent<FakeCloakMan>();
    RunSeconds(3.6);  // 4.9 s after the touch
    EXPECT_FALSE(cloakMan->move);
    // Takes the time since the touch from 4.9 s to 5.1 s, past the five-second mark.
    RunSeconds(0.2);
    EXPECT_EQ(cloakMan->move, c.cloakManMovesAfter5s);
  }
}

// Designated initializers must follow the order in which FinishCase declares its fields. The build
// index does not simply follow the level number: level 3 has 3, but level 4 has 6.
INSTANTIATE_TEST_SUITE_P(
    Scenes, FinishFlagTest,
    ::testing::Values(FinishCase{.what = "BunnyScene",
                                 .scene = "BunnyScene",
                                 .buildIndex = 5,
                                 .heroStops = false,
                                 .screensFinishAtOnce = true,
                                 .logs = {" At The End of Finish"}},
                      FinishCase{.what = "Level1",
                                 .scene = "World 1-1",
                                 .buildIndex = 1,
                                 .rabbitThanks = 1,
                                 .timerStops = true,
                                 .logs = {" Detected Level 1"}},
                      FinishCase{.what = "Level1WithoutTheBunny",
                                 .scene = "World 1-1",
                                 .buildIndex = 1,
                                 .actorsPresent = false,
                                 .timerStops = true,
                                 .logs = {" Detected Level 1"}},
                      FinishCase{.what = "Level2",
                                 .scene = "World 1-2",
                                 .buildIndex = 2,
                                 .heroAnimationOff = true,
                                 .levelFinishes = true},
                      FinishCase{.what = "Level3",
                                 .scene = "World 1-3",
                                 .buildIndex = 3,
                                 .heroAnimationOff = true,
                                 .treeSpeaks = 1,
                                 .logs = {" Detected Level 3"}},
                      FinishCase{.what = "Level4",
                                 .scene = "World 1-4",
                                 .buildIndex = 6,
                                 .heroAnimationOff = true,
                                 .cloakManMovesAfter5s = true,
                                 .logs = {"Here is your Level4 Ending", " Detected Level 4"}},
                      FinishCase{.what = "Level4WithoutTheCloakedMan",
                                 .scene = "World 1-4",
                                 .buildIndex = 6,
                                 .actorsPresent = false,
                                 .heroAnimationOff = true,
                                 .logs = {"Here is your Level4 Ending", " Detected Level 4"}},
                      FinishCase{.what = "Level5",
                                 .scene = "World 1-5",
                                 .buildIndex = 7,
                                 .heroAnimationOff = true,
                                 .levelFinishes = true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PickupTest, TheFlagIgnoresAnythingButTheHero) {
  // World 1-2 is used because there the hero's touch finishes the level through the game manager,
  // so a flag set off by the crate would show in State. The crate starts right on the flag, and
  // the hero stays at the checkpoint.
  LoadLevel(R"([{"name": "Flag", "position": [25, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 2]}},
      {"type": "GameFinishFlag"}]},
    {"name": "Crate", "position": [25, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]}])",
            "World 1-2", 2);
  StepPhysics(2);
  EXPECT_EQ(Gm().State, GameState::Menu);
  EXPECT_TRUE(Hero().isPlaying);
}

TEST_F(PickupTest, WaterScrollsByItsSpeedAndWrapsBehindTheOtherSprites) {
  LoadLevel(R"([{"name": "Water", "components": [
      {"type": "TiledSpriteRenderer", "fields": {"textureOffset": [0, 0.3]}},
      {"type": "WaterScrollingEffect", "fields": {"speed": 0.4}}]}])");
  auto* water = Find("Water")->GetComponent<TiledSpriteRenderer>();
  EXPECT_EQ(water->sortingOrder, -10);
  // LoadLevel has already run 0.2 s, and 0.4 per second over 3 s gives 1.2, which must wrap to
  // about 0.2.
  RunSeconds(2.8);  // about 3 s: more than one texture width scrolled
  // Makes sure that a wrap was due; before that, subtracting 1 below would expect a negative
  // offset.
  ASSERT_GT(0.4f * Time::Now(), 1);
  EXPECT_NEAR(water->textureOffset.x, 0.4f * Time::Now() - 1, 1e-5f) << "wrapped";
  EXPECT_EQ(water->textureOffset.y, 0.3f);
}

}  // namespace
}  // namespace fen::game::testing
