#include <string>

#include "engine/components/Animator.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/components/TiledSpriteRenderer.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {
namespace {

// The story actors of later levels the flag calls by name: the bunny, the spider and the
// cloaked man of level 4.
using RabbitStandIn = Counter<20>;
using SpiderStandIn = Counter<21>;
class CloakManStandIn final : public Component {
 public:
  bool move = false;
};

struct FinishCase {
  const char* what;
  const char* scene;
  int buildIndex;
  bool actorsPresent;
  bool heroStops;
  bool heroAnimationOff;
  bool levelFinishes;  // through the game manager
  bool screensFinishAtOnce;
  int rabbitThanks, treeSpeaks;
  bool timerStops;
  bool cloakManMovesAfter5s;
  std::vector<std::string> logs;
};

class FinishFlagTest : public PickupTest, public ::testing::WithParamInterface<FinishCase> {
 protected:
  void SetUp() override {
    PickupTest::SetUp();
    actorsReady = RegisterCounter<RabbitStandIn>("Rabbit", "ThankYou") &&
                  RegisterCounter<SpiderStandIn>("Spider", "TreeSpeaks") &&
                  RegisterStandIn<CloakManStandIn>(
                      "CloakManLevel4", [](auto& t) { t.Field("move", &CloakManStandIn::move); });
  }
  bool actorsReady = false;
};

std::string FlagScene(bool actors) {
  std::string objects = R"([{"name": "Flag", "position": [25, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 2]}},
      {"type": "GameFinishFlag"}]},
    {"name": "Menu", "components": [{"type": "MenuManager"}]})";
  if (actors)
    objects += R"(, {"name": "Bunny", "components": [{"type": "Rabbit"}]},
      {"name": "Spider", "components": [{"type": "Spider"}]},
      {"name": "CloakMan", "components": [{"type": "CloakManLevel4"}]})";
  return objects + "]";
}

// The hero touches with two colliders at once; the level still ends once.
TEST_P(FinishFlagTest, EndsTheLevelAsTheSceneWants) {
  const FinishCase& c = GetParam();
  if (!actorsReady) GTEST_SKIP() << "a real story class has taken a stand-in's name";
  LoadLevel(FlagScene(c.actorsPresent), c.scene, c.buildIndex);
  Hero().Object()->AddComponent<CircleCollider2D>()->radius = 0.3f;
  MoveHero(25, 0.5f);

  EXPECT_EQ(!Hero().isPlaying, c.heroStops);
  EXPECT_EQ(!Hero().anim->Enabled(), c.heroAnimationOff);
  auto* menu = Find("Menu")->GetComponent<MenuManagerStandIn>();
  EXPECT_EQ(menu->finishes, c.screensFinishAtOnce ? 1 : 0);
  if (GameManager::Instance) {
    EXPECT_EQ(Gm().State == GameState::Finish, c.levelFinishes);
    EXPECT_EQ(Gm().timerStop, c.timerStops);
  }
  if (c.actorsPresent) {
    EXPECT_EQ(Find("Bunny")->GetComponent<RabbitStandIn>()->calls, c.rabbitThanks);
    EXPECT_EQ(Find("Spider")->GetComponent<SpiderStandIn>()->calls, c.treeSpeaks);
  }
  std::vector<std::string> logged;
  for (const auto& line : Log::Lines())
    for (const std::string& expected : c.logs)
      if (line.text == expected) logged.push_back(line.text);
  EXPECT_EQ(logged, c.logs);

  RunSeconds(1.2);
  EXPECT_EQ(menu->finishes, c.levelFinishes || c.screensFinishAtOnce ? 1 : 0)
      << "the game manager's finish shows the finish screen a second later";
  if (c.actorsPresent) {
    auto* cloakMan = Find("CloakMan")->GetComponent<CloakManStandIn>();
    RunSeconds(3.6);  // 4.9 s after the touch
    EXPECT_FALSE(cloakMan->move);
    RunSeconds(0.2);
    EXPECT_EQ(cloakMan->move, c.cloakManMovesAfter5s);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, FinishFlagTest,
    ::testing::Values(
        FinishCase{"BunnyScene",
                   "BunnyScene",
                   5,
                   true,
                   false,
                   false,
                   false,
                   true,
                   0,
                   0,
                   false,
                   false,
                   {" At The End of Finish"}},
        FinishCase{"Level1",
                   "World 1-1",
                   1,
                   true,
                   true,
                   false,
                   false,
                   false,
                   1,
                   0,
                   true,
                   false,
                   {" Detected Level 1"}},
        FinishCase{"Level1WithoutTheBunny",
                   "World 1-1",
                   1,
                   false,
                   true,
                   false,
                   false,
                   false,
                   0,
                   0,
                   true,
                   false,
                   {" Detected Level 1"}},
        FinishCase{"Level2", "World 1-2", 2, true, true, true, true, false, 0, 0, false, false, {}},
        FinishCase{"Level3",
                   "World 1-3",
                   3,
                   true,
                   true,
                   true,
                   false,
                   false,
                   0,
                   1,
                   false,
                   false,
                   {" Detected Level 3"}},
        FinishCase{"Level4",
                   "World 1-4",
                   6,
                   true,
                   true,
                   true,
                   false,
                   false,
                   0,
                   0,
                   false,
                   true,
                   {"Here is your Level4 Ending", " Detected Level 4"}},
        FinishCase{"Level4WithoutTheCloakedMan",
                   "World 1-4",
                   6,
                   false,
                   true,
                   true,
                   false,
                   false,
                   0,
                   0,
                   false,
                   false,
                   {"Here is your Level4 Ending", " Detected Level 4"}},
        FinishCase{
            "Level5", "World 1-5", 7, true, true, true, true, false, 0, 0, false, false, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PickupTest, TheFlagIgnoresAnythingButTheHero) {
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
  RunSeconds(2.8);  // about 3 s: more than one texture width scrolled
  ASSERT_GT(0.4f * Time::Now(), 1);
  EXPECT_NEAR(water->textureOffset.x, 0.4f * Time::Now() - 1, 1e-5f) << "wrapped";
  EXPECT_EQ(water->textureOffset.y, 0.3f);
}

}  // namespace
}  // namespace fen::game::testing
