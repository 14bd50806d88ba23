/*
 * Checks blocks that are bumped from below, the pieces and loot that fly out, and springs. Tests
 * build objects from JSON, move the hero with physics steps and then read velocities, counts,
 * sounds and sprites. For blocks the hero's upward speed tells the outcome: 0 after a bump that
 * counted, still 8 after one that was ignored. The hero must leave the trigger area between bumps,
 * because a bump is taken when he enters it. Pieces and loot destroy themselves, so the tests
 * watch them through Ref, which turns empty when the object goes.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/components/Animator.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SpriteRenderer.h"
#include "game/pickups/Block.h"
#include "game/pickups/BlockDestroyEffect.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {
namespace {

// A block at (5, 3) with its trigger area just below it and its top at y = 3.7.
std::string BlockJson(const std::string& fields,
                      const std::string& trigger = R"("offset": [0, -0.4], "size": [1, 0.4])") {
  // The default trigger is centred at y = 2.6 and 0.4 high, so it spans 2.4 to 2.8. Extra fields
  // go in behind a comma that is added only when there are some, which keeps the JSON valid.
  return R"({"name": "Block", "position": [5, 3], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, )" +
         trigger + R"(}},
    {"type": "SpriteRenderer", "fields": {"sprite": "block_whole"}},
    {"type": "Animator", "fields": {"controller": "../tests/fixtures/pickups/bump.anim.json"}},
    {"type": "Block", "fields": {"spawnPoint": "/Block/Top", "imageBlockStatic": "block_used",
      "soundDestroy": "BlockBreak", "soundSpawn": "Coin",
      "DestroyEffect": "../tests/fixtures/pickups/Shard.json")" +
         (fields.empty() ? "" : ", " + fields) + R"(}}],
   "children": [{"name": "Top", "position": [0, 0.7]}]})";
}

constexpr const char* kTreasure = R"("Treasure": ["../tests/fixtures/pickups/Gem.json"])";

class BlockTest : public PickupTest {
 protected:
  // `more` is pasted behind the block inside the same JSON array, so it must start with a comma.
  void LoadBlock(const std::string& fields, const std::string& more = "") {
    LoadLevel("[" + BlockJson(fields) + more + "]");
    block = Find("Block");
    comp = block->GetComponent<Block>();
  }
  // The hero jumps against the block from right below.
  void Bump(float heroX = 5, float heroY = 2.2f) {
    // Leaving comes first so that the move below is a new entry, even when the hero already stands
    // under the block. The velocity is set before that move because the physics step inside
    // MoveHero is what sets off the bump.
    HeroAway();
    Hero().velocity = {3, 8, 0};
    MoveHero(heroX, heroY);
  }
  const std::string& Sprite() { return block->GetComponent<SpriteRenderer>()->sprite; }
  // Dying and returning to the checkpoint is what brings a broken or used-up block back with its
  // full count.
  void Respawn() {
    Lm().KillPlayer();
    Gm().GotoCheckPoint();
    Gm().State = GameState::Menu;  // keep the hero where the test puts him
  }
  GameObject* block = nullptr;
  Block* comp = nullptr;
};

struct BlockCase {
  const char* what;
  const char* kind;
  int maxHit;
  bool treasure;
};

class BlockKindTest : public BlockTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockKindTest, TakesItsBumpsThenBreaksOrIsUsedUpAndComesBackOnRespawn) {
  const BlockCase& c = GetParam();
  const bool rocky = std::string(c.kind) == "Rocky";
  // A maxHit of 0 still allows one bump: max(1, 0) is 1.
  const int hits = std::max(1, c.maxHit);
  LoadBlock(std::string(R"("blockTyle": ")") + c.kind + R"(", "maxHit": )" +
            std::to_string(c.maxHit) + (c.treasure ? std::string(", ") + kTreasure : ""));
  // A broken block must be switched off, not destroyed, or it could not return. This reference
  // shows that the object is still there before the raw pointer is used again after the respawn.
  Ref<GameObject> blockRef = block;

  for (int bump = 1; bump <= hits; ++bump) {
    SCOPED_TRACE("bump " + std::to_string(bump));
    Bump();
    EXPECT_EQ(Hero().velocity.x, 3);
    EXPECT_EQ(Hero().velocity.y, 0) << "the bump stops the jump";
    // A treasure comes out on each bump, not just on the last, so a maxHit of 3 gives 1, 2 and
    // then 3 gems.
    EXPECT_EQ(CountNamed("Gem(Clone)"), c.treasure ? bump : 0);
    EXPECT_EQ(CountSounds("Coin") > 0, c.treasure);
    EXPECT_EQ(comp->currentHitLeft, hits - bump);
    if (bump < hits) {
      EXPECT_TRUE(block->ActiveSelf());
      EXPECT_EQ(Sprite(), "block_whole");
    }
  }
  engine.Frame();
  if (rocky) {
    EXPECT_EQ(block->GetComponent<Animator>()->CurrentState(), "Hit");
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(Sprite(), "block_used");
    EXPECT_TRUE(FloatingTexts().empty());
    EXPECT_EQ(CountNamed("Shard(Clone)"), 0);
  } else {
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"100"});
    EXPECT_EQ(Gm().Point, 0) << "the number is only shown";
    EXPECT_EQ(CountNamed("Shard(Clone)"), 1);
    EXPECT_EQ(CountSounds("BlockBreak"), c.treasure ? 0 : 1)
        << "the break sounds only when nothing came out";
  }

  // One bump too many: the count of gems must stay and the hero must keep his upward speed of 8.
  Bump();
  EXPECT_EQ(CountNamed("Gem(Clone)"), c.treasure ? hits : 0) << "a used-up block ignores bumps";
  EXPECT_EQ(Hero().velocity.y, 8);

  Respawn();
  ASSERT_TRUE(blockRef);
  EXPECT_TRUE(block->ActiveSelf());
  EXPECT_EQ(Sprite(), "block_whole");
  EXPECT_EQ(comp->currentHitLeft, hits);
  // The block must work again, not just look whole: with a maxHit of 3 the count goes from 3 to 2.
  Bump();
  EXPECT_EQ(comp->currentHitLeft, hits - 1);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockKindTest,
                         ::testing::Values(BlockCase{"DestroyableMaxHit0", "Destroyable", 0, false},
                                           BlockCase{"DestroyableMaxHit3", "Destroyable", 3, true},
                                           BlockCase{"RockyMaxHit0", "Rocky", 0, true},
                                           BlockCase{"RockyMaxHit3", "Rocky", 3, false}),
                         [](const auto& info) { return std::string(info.param.what); });

struct MissCase {
  const char* what;
  const char* trigger;
  float heroX, heroY;
};

class BlockMissTest : public BlockTest, public ::testing::WithParamInterface<MissCase> {};

// The hero is in the trigger area, but not right under the block.
TEST_P(BlockMissTest, IgnoresTouchesFromTheSideFromAboveAndFromFarBelow) {
  const MissCase& c = GetParam();
  LoadLevel("[" + BlockJson(kTreasure, c.trigger) + "]");
  block = Find("Block");
  comp = block->GetComponent<Block>();
  Bump(c.heroX, c.heroY);
  // No maxHit is given, so an untouched block has 1 hit left. The treasure is there so that a bump
  // taken by mistake would also leave a gem.
  EXPECT_EQ(comp->currentHitLeft, 1);
  EXPECT_EQ(CountNamed("Gem(Clone)"), 0);
  EXPECT_EQ(Hero().velocity.y, 8);
}

// The default area lies wholly below the block, so "Above" gets a taller one, from y = 2.2 to 3.8,
// which a hero coming from on top can touch.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockMissTest,
    ::testing::Values(MissCase{"Side", R"("offset": [0, -0.4], "size": [1, 0.4])", 5.8f, 2.2f},
                      // The hero's top at 2.45: in the area, out of the half-unit ray's reach.
                      MissCase{"FarBelow", R"("offset": [0, -0.4], "size": [1, 0.4])", 5, 1.95f},
                      MissCase{"Above", R"("offset": [0, 0], "size": [1.2, 1.6])", 5, 4.1f}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BlockTest, ABumpFinishesEnemiesOnTopAndNothingElse) {
  // `extra` follows the collider inside the component list, so it must be empty or start with a
  // comma.
  auto probe = [](const char* name, const char* layer, float x, float y, const char* extra) {
    return std::string(R"(, {"name": ")") + name + R"(", "layer": ")" + layer +
           R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(], "components": [{"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}})" +
           extra + "]}";
  };
  const char* hurtable = R"(, {"type": "DamageProbe", "fields": {"health": 250}})";
  // Each neighbour differs from Walker in one way that matters: Friend is on another layer, Stone
  // has nothing that takes damage, and FarWalker stands three units away. With a maxHit of 2 the
  // block outlasts the bump, so the enemy is hurt without the block having to break.
  LoadBlock(R"("maxHit": 2, "pushEnemyUp": 4)",
            probe("Walker", "Enemies", 5, 3.9f, hurtable) +
                probe("Friend", "Player", 5.1f, 3.9f, hurtable) +
                probe("Stone", "Enemies", 4.9f, 3.9f, "") +
                probe("FarWalker", "Enemies", 8, 3.9f, hurtable));
  auto* walker = Find("Walker")->GetComponent<DamageProbe>();
  Bump();
  EXPECT_EQ(walker->hits, 1);
  EXPECT_EQ(walker->lastDamage, 10000);
  EXPECT_EQ(walker->lastForce, Vec2(0, 4));
  EXPECT_EQ(walker->lastInstigator, block);
  // The probe switches itself off once its health is used up: 250 - 10000 is far below zero.
  EXPECT_FALSE(Find("Walker")->ActiveSelf()) << "dead, whatever its health";
  EXPECT_EQ(Find("Friend")->GetComponent<DamageProbe>()->hits, 0);
  EXPECT_EQ(Find("FarWalker")->GetComponent<DamageProbe>()->hits, 0);
  EXPECT_TRUE(Find("Stone")->ActiveSelf());
}

// --- Flying pieces and released items ---

TEST_F(PickupTest, APieceFliesTurnsSolidThenFadesAndGoesOnItsFiftyNinthFadingFrame) {
  LoadLevel();
  // Equal forceMin and forceMax leave the random draw a single result, so the velocity can be
  // compared exactly.
  GameObject* piece = Add(R"([{"name": "Piece", "position": [20, 5], "components": [
    {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
    {"type": "BoxCollider2D", "fields": {"size": [0.2, 0.2]}},
    {"type": "SpriteRenderer", "fields": {"color": [1, 0.5, 0.25, 1]}},
    {"type": "BlockDestroyEffect", "fields": {"forceMin": [2, 4], "forceMax": [2, 4]}}]}])")[0];
  Ref<GameObject> ref = piece;
  const uint64_t startFrame = Time::FrameCount() + 1;  // its first frame wakes and starts it
  auto* collider = piece->GetComponent<BoxCollider2D>();
  auto* sprite = piece->GetComponent<SpriteRenderer>();
  StepPhysics();
  EXPECT_FALSE(collider->Enabled());
  EXPECT_EQ(piece->GetComponent<Rigidbody2D>()->Velocity(), Vec2(2, 4));
  RunSeconds(0.3);
  EXPECT_TRUE(collider->Enabled()) << "solid after 0.3 s";

  while (sprite->color.a == 1 && Time::FrameCount() < startFrame + 200) engine.Frame();
  // 120 frames of 1/60 s make 2 s; summed in floats they may fall short by a hair.
  const uint64_t framesToFade = Time::FrameCount() - startFrame + 1;
  EXPECT_GE(framesToFade, 120u);
  EXPECT_LE(framesToFade, 121u);
  // The wait above ends on the frame that first lowers the alpha, so one fading step is already
  // done and the alpha is 0.95.
  int fadingFrame = 1;
  // The reference is tested first because `sprite` dangles once the piece is destroyed. The last
  // alpha read is 0.95^58, about 0.051; the next frame would bring about 0.048, and the piece is
  // gone after it. The limit of 100 ends the loop if the piece never goes.
  while (ref && fadingFrame < 100) {
    EXPECT_NEAR(sprite->color.a, std::pow(0.95f, float(fadingFrame)), 1e-4f);
    EXPECT_EQ(sprite->color.g, 0.5f);
    engine.Frame();
    ++fadingFrame;
  }
  EXPECT_EQ(fadingFrame, 59) << "destroyed at the end of the 59th fading frame";
}

TEST_F(PickupTest, AReleasedItemPopsOutWithinItsBoundsAndVanishes) {
  LoadLevel();
  std::vector<Ref<GameObject>> items;
  for (int i = 0; i < 8; ++i)
    items.push_back(Add(R"([{"name": "Loot", "position": [20, 5], "components": [
      {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
      {"type": "SpawnItem", "fields": {"timeToLive": 1, "minForce": [-2, 3], "maxForce": [2, 6]}}]}])")
                        [0]);
  StepPhysics();
  std::vector<float> xs;
  for (auto& item : items) {
    Vec2 v = item->GetComponent<Rigidbody2D>()->Velocity();
    EXPECT_GE(v.x, -2);
    EXPECT_LE(v.x, 2);
    EXPECT_GE(v.y, 3);
    EXPECT_LE(v.y, 6);
    xs.push_back(v.x);
  }
  // Eight draws from the range -2 to 2 are practically never all equal, so a shared value would
  // show up here.
  EXPECT_NE(*std::min_element(xs.begin(), xs.end()), *std::max_element(xs.begin(), xs.end()))
      << "each draws its own";
  // The two waits enclose the timeToLive of 1 s: the loot is still there after about 0.9 s and
  // gone after about 1.1 s.
  RunSeconds(0.9);
  EXPECT_TRUE(items[0]);
  RunSeconds(0.2);
  for (auto& item : items) EXPECT_FALSE(item);
}

// --- Springs ---

struct SpringCase {
  const char* what;
  float heroY;  // the spring stands at y = 1
  bool launched;
};

class SpringTest : public PickupTest, public ::testing::WithParamInterface<SpringCase> {};

// The push replaces the falling speed and is not added to it: -6 becomes 12, not 6. A hero who is
// too low keeps his -6, and the sideways speed of 2 stays in both cases.
TEST_P(SpringTest, LaunchesOnlyAHeroAboveItsCentreOffset) {
  const SpringCase& c = GetParam();
  LoadLevel(R"([{"name": "Spring", "position": [15, 1], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 1.2]}},
    {"type": "Animator", "fields": {"controller": "../tests/fixtures/pickups/bump.anim.json"}},
    {"type": "Spring", "fields": {"pushUp": 12, "soundEffect": "Spring"}}]}])");
  Hero().velocity = {2, -6, 0};
  MoveHero(15, c.heroY);
  engine.Frame();
  EXPECT_EQ(Hero().velocity.x, 2);
  EXPECT_EQ(Hero().velocity.y, c.launched ? 12 : -6);
  EXPECT_EQ(CountSounds("Spring"), c.launched ? 1 : 0);
  EXPECT_EQ(Find("Spring")->GetComponent<Animator>()->CurrentState(), c.launched ? "Push" : "Idle");
}

// The spring stands at y = 1, so the cases put the hero 0.3 and 0.1 above it and 0.3 below. The
// launch must begin somewhere between 0.1 and 0.3; being merely above the centre is not enough.
INSTANTIATE_TEST_SUITE_P(Springs, SpringTest,
                         ::testing::Values(SpringCase{"PointThreeAbove", 1.3f, true},
                                           SpringCase{"PointOneAbove", 1.1f, false},
                                           SpringCase{"Below", 0.7f, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace fen::game::testing
