// The shipped blocks, spring and litter show what happens to them: a bump knocks a block's
// look up, the treasure block's third bump leaves it used up until a respawn restores it, the
// spring's pad is flung up, and collected litter keeps a look of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/pickups/Block.h"
#include "game/pickups/ToxicWaste.h"

namespace {

using namespace fen;

class LevelPropLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    InstallEngineSystems(engine, true);
  }
  GameObject* Place(const std::string& templatePath) {
    std::string error;
    auto prefab = Assets::Load<Template>(templatePath, error);
    EXPECT_TRUE(prefab) << error;
    GameObject* copy = prefab ? Instantiate(prefab.get(), {0, 0, 0}) : nullptr;
    engine.Frame();
    return copy;
  }
  static std::string Shown(GameObject* o) {
    return o->GetComponent<SpriteRenderer>()->ShownSprite();
  }
  // Fires `trigger` and returns every look shown over the next half second.
  std::string LooksAfter(GameObject* o, const char* trigger) {
    o->GetComponent<Animator>()->SetTrigger(trigger);
    std::string seen;
    for (int i = 0; i < 30; ++i) {
      engine.Frame();
      seen += Shown(o) + " ";
    }
    return seen;
  }
  Engine engine;
};

// The pipe's thrown fire ball lands and burns on the ground for its time, rather than falling
// through the floor out of sight.
TEST_F(LevelPropLooksTest, TheThrownFireBallLandsOnTheGroundThenGoes) {
  GameObject* floor = engine.GetScene().CreateObject("Floor");
  floor->layer = 10;  // "Ground"
  floor->transform().SetPosition({0, -0.5f, 0});
  auto* ground = floor->AddComponent<BoxCollider2D>();
  ground->size = {20, 1};
  ground->Refresh();
  std::string error;
  auto prefab = Assets::Load<Template>("templates/hazards/FireBallThrown.json", error);
  ASSERT_TRUE(prefab) << error;
  GameObject* ball = Instantiate(prefab.get(), {0, 3, 0});
  const std::string name = ball->name;
  engine.RunFrames(120);
  ASSERT_TRUE(ball->ActiveInHierarchy());
  const float y = ball->transform().Position().y;
  EXPECT_GT(y, 0.0f) << "fell through the floor: " << y;
  EXPECT_LT(y, 0.5f) << "it rests on the floor: " << y;
  engine.RunFrames(90);
  int left = 0;
  for (auto& o : engine.GetScene().Objects()) left += o->name == name && !o->IsDestroying();
  EXPECT_EQ(left, 0) << "it goes after its time";
}

TEST_F(LevelPropLooksTest, TheTreasureBlockBumpsThriceThenStaysUsedUntilARespawn) {
  GameObject* block = Place("templates/level/TreasureBlock.json");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Shown(block), "art/level/block_treasure_bump.svg#3");
  for (int bump = 1; bump <= 3; ++bump) {
    SCOPED_TRACE("bump " + std::to_string(bump));
    std::string seen = LooksAfter(block, "hit");
    EXPECT_NE(seen.find(bump < 3 ? "block_treasure_bump.svg#1" : "block_treasure_used_bump.svg#1"),
              std::string::npos)
        << seen;
  }
  EXPECT_EQ(Shown(block), "art/level/block_treasure_used_bump.svg#3");
  block->GetComponent<game::Block>()->OnPlayerRespawnInThisCheckPoint(nullptr, nullptr);
  engine.Frame();
  EXPECT_EQ(Shown(block), "art/level/block_treasure_bump.svg#3")
      << "whole again, and counting anew";
  EXPECT_EQ(Log::Lines().size(), 0u) << Log::Lines().front().text;
}

TEST_F(LevelPropLooksTest, ABumpedBrickAndALaunchingSpringMoveThenSettle) {
  const struct {
    const char* templatePath;
    const char* trigger;
    const char* moving;  // a frame of the motion
    const char* still;
  } cases[] = {
      {"templates/level/BrickBlock.json", "hit", "block_brick_bump.svg#1",
       "art/level/block_brick_bump.svg#3"},
      {"templates/level/Spring.json", "push", "spring_push.svg#1", "art/level/spring_push.svg#3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templatePath);
    GameObject* prop = Place(c.templatePath);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(Shown(prop), c.still);
    EXPECT_NE(LooksAfter(prop, c.trigger).find(c.moving), std::string::npos);
    EXPECT_EQ(Shown(prop), c.still);
  }
}

TEST_F(LevelPropLooksTest, EveryKindOfLitterHasACollectedLook) {
  GameObject* litter = Place("templates/level/Litter.json");
  ASSERT_NE(litter, nullptr);
  const auto& waste = *litter->GetComponent<game::ToxicWaste>();
  ASSERT_EQ(waste.destroyedState.size(), waste.stableState.size());
  for (const std::string& look : waste.destroyedState) {
    EXPECT_FALSE(look.empty());
    EXPECT_TRUE(std::filesystem::exists(Assets::Resolve(look))) << look;
  }
}

}  // namespace
