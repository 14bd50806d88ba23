/*
 * Loads small JSON levels, moves the hero or another body onto pickups and litter, and checks the
 * totals, floating texts, sounds and effects that follow. Item and With put the JSON together as
 * plain text, and the tests look the objects up again by name. Objects that may be destroyed are
 * held through Ref, which turns false once its object is gone, where a plain pointer would dangle.
 * The level manager notices a checkpoint only in an engine frame, so the order of moves and frames
 * matters. The last tests cover timed removal and the choice of a camera.
 */
#include <string>
#include <vector>

#include "engine/components/Camera.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/components/Collider2D.h"
#include "engine/components/SpriteRenderer.h"
#include "game/pickups/Coin.h"
#include "game/pickups/CoinCollectionEffect.h"
#include "game/pickups/ToxicWaste.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {
namespace {

// A pickup named "Pickup" with a small trigger box.
std::string Item(const std::string& component, float x = 3, const std::string& name = "Pickup") {
  // The component is pasted in unquoted, so it must be one complete JSON object. The height is
  // fixed at 0.5, which is why the tests move the hero to y = 0.5 to touch an item.
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
         R"(, 0.5], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.2, 0.2]}}, )" +
         component + "]}";
}

// Gains, not totals. The cases fill it by position, so {1, 25} is one coin and 25 points, and
// Reward{0, 0, 0, 0, 20} is 20 health; a new field belongs at the end.
struct Reward {
  int coin = 0, point = 0, bullet = 0, powers = 0, health = 0;
};

struct CollectCase {
  const char* what;
  std::string component;
  Reward reward;
  std::vector<std::string> texts;
  // Null means that no sound may play at all, and the volume is then not looked at.
  const char* sound;
  float volume;
  // What the effect copy saw when it woke: the reward given, the sound started, the pickup
  // still there.
  bool rewardBeforeEffect;
  // False for pickups whose effect is created first and whose sound starts after it.
  bool soundBeforeEffect;
  bool destroyed;  // gone for good rather than switched off
};

class CollectTest : public PickupTest, public ::testing::WithParamInterface<CollectCase> {};

// Each pickup once, by a hero with two colliders: both touch in the same physics step, and the
// pickup still counts once.
TEST_P(CollectTest, GivesItsRewardInOrderAndOnlyOnce) {
  const CollectCase& c = GetParam();
  LoadLevel("[" + Item(c.component) + "]");
  Hero().Object()->AddComponent<CircleCollider2D>()->radius = 0.3f;
  // Health is the one total that does not start from zero here, so gains are measured from 50: a
  // gain of 20 must read 70, both at the end and in the witness.
  Hero().Health = 50;
  GameObject* pickup = Find("Pickup");
  // Taken before the touch, because afterwards the object may no longer exist and the plain
  // pointer could not tell.
  Ref<GameObject> pickupRef = pickup;

  MoveHero(3, 0.5f);

  EXPECT_EQ(Gm().Coin, c.reward.coin);
  EXPECT_EQ(Gm().Point, c.reward.point);
  EXPECT_EQ(Gm().Bullet, c.reward.bullet);
  EXPECT_EQ(Gm().powers, c.reward.powers);
  EXPECT_EQ(Hero().Health, 50 + c.reward.health);
  EXPECT_EQ(FloatingTexts(), c.texts);
  std::vector<PlayedSound> sounds = Sounds();
  if (c.sound) {
    // Exactly one sound: collecting once for each of the hero's colliders would show up here as
    // two.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].clip, c.sound);
    EXPECT_FLOAT_EQ(sounds[0].volume, c.volume);
  } else {
    EXPECT_TRUE(sounds.empty());
  }
  // Stops the test if there is no copy, since the next step reads a component from it.
  ASSERT_EQ(CountNamed("Sparkle(Clone)"), 1);
  const auto* seen = Find("Sparkle(Clone)")->GetComponent<PickupWitness>();
  EXPECT_TRUE(seen->pickupActive) << "the effect comes before the pickup goes";
  EXPECT_EQ(seen->soundsPlaying > 0, c.soundBeforeEffect);
  // Takes the starting 50 off again, so that the witness's numbers compare as gains like the
  // others.
  Reward atEffect{seen->coin, seen->point, seen->bullet, seen->powers, seen->health - 50};
  Reward none;
  // A pickup that rewards after its effect must have given nothing yet when the effect woke, not
  // merely less.
  const Reward& expected = c.rewardBeforeEffect ? c.reward : none;
  EXPECT_EQ(atEffect.coin, expected.coin);
  EXPECT_EQ(atEffect.point, expected.point);
  EXPECT_EQ(atEffect.bullet, expected.bullet);
  EXPECT_EQ(atEffect.powers, expected.powers);
  EXPECT_EQ(atEffect.health, expected.health);

  // The handle is read only after another frame, so a removal that waits for the end of a frame
  // has been carried out by then.
  engine.Frame();
  if (c.destroyed) {
    EXPECT_FALSE(pickupRef) << "destroyed";
  } else {
    // A pickup that is switched off must still exist, since one that can come back at a checkpoint
    // needs its object.
    ASSERT_TRUE(pickupRef);
    EXPECT_FALSE(pickupRef->ActiveSelf());
  }
}

// The quotes are part of the text, so it can be pasted straight in as a JSON value.
const char* kSparkle = R"("../tests/fixtures/pickups/Sparkle.json")";

// Fits components whose effect field is called Effect. The comma is added only when there are more
// fields, since JSON allows none before the closing brace.
std::string With(const std::string& type, const std::string& fields) {
  return R"({"type": ")" + type + R"(", "fields": {"Effect": )" + kSparkle +
         (fields.empty() ? "" : ", " + fields) + "}}";
}

// Fields left out of the JSON test the defaults: the first coin names neither amount and must give
// 1 coin and 25 points at volume 0.5. A coin worth 0 points shows no text, and a bullet gives 5
// points without one. Health and points start their sound after the effect; coin, bullet and power
// start it before.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, CollectTest,
    ::testing::Values(
        CollectCase{"CoinWithDefaults",
                    With("Coin", R"("sound": ["Coin"])"),
                    {1, 25},
                    {"25"},
                    "Coin",
                    0.5f,
                    true,
                    true,
                    false},
        CollectCase{"CoinWithoutPoints",
                    With("Coin", R"("coinToAdd": 3, "pointToAdd": 0, "sound": ["Coin"],
                                    "soundVolume": 0.8)"),
                    {3, 0},
                    {},
                    "Coin",
                    0.8f,
                    true,
                    true,
                    false},
        // No clip to draw from: the coin is silent rather than reading past its list.
        CollectCase{"CoinWithoutSounds",
                    With("Coin", R"("sound": [])"),
                    {1, 25},
                    {"25"},
                    nullptr,
                    0,
                    true,
                    false,
                    false},
        CollectCase{"Bullet",
                    With("GiveBullet", R"("sound": "Bullet", "soundVolume": 0.6)"),
                    Reward{0, 5, 1},
                    {},
                    "Bullet",
                    0.6f,
                    true,
                    true,
                    false},
        CollectCase{"Health",
                    R"({"type": "GiveHealth", "fields": {"healthToGive": 20, "Effect": )" +
                        std::string(kSparkle) + R"(, "soundEffect": "Health"}})",
                    Reward{0, 0, 0, 0, 20},
                    {"+20"},
                    "Health",
                    0.5f,
                    true,
                    false,
                    false},
        CollectCase{"Points",
                    R"({"type": "ItemAddPoint", "fields": {"pointToAdd": 50, "PointEffect": )" +
                        std::string(kSparkle) + R"(, "soundEffect": "Point"}})",
                    Reward{0, 50},
                    {"+50"},
                    "Point",
                    0.5f,
                    true,
                    false,
                    false},
        // The first clip always, and the power only after the effect.
        CollectCase{"Power",
                    With("PowersManager", R"("sound": ["Power", "Coin"])"),
                    Reward{0, 0, 0, 1},
                    {},
                    "Power",
                    0.5f,
                    false,
                    true,
                    true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PickupTest, ACoinDrawsItsSoundFromAllFourAtStart) {
  std::string coins = "[";
  // The coins stand one apart from x = 20 to 59, each with its own name, and the hero is not
  // moved, so only the draw itself is tested.
  for (int i = 0; i < 40; ++i)
    coins += (i ? "," : "") +
             Item(R"({"type": "Coin", "fields": {"sound": ["Coin", "Point", "Bullet", "Power"]}})",
                  20 + i, "Coin" + std::to_string(i));
  LoadLevel(coins + "]");
  // With forty even draws from four clips, the chance that some clip is never drawn is about 4 x
  // 0.75^40, roughly 4 in 100,000, so a zero count points to a clip that cannot be drawn.
  std::vector<int> drawn(4);
  for (Coin* c : engine.GetScene().FindObjectsOfType<Coin>()) {
    // The range is asserted first because the value is used as an index into the counts.
    ASSERT_GE(c->random, 0);
    ASSERT_LT(c->random, 4);
    drawn[c->random] += 1;
  }
  for (int n : drawn) EXPECT_GT(n, 0);
}

// Touches every pickup between the first two checkpoints, dies and continues at the first.
struct RespawnCase {
  const char* component;
  // Whether the item must be active again after the hero continues.
  bool back;
};

TEST_F(PickupTest, PickupsComeBackAtTheirCheckpointAsTheyAreSetUp) {
  // Each kind that can come back is tried with its default, and three of them also with the flag
  // off. The power stays gone even with the flag on, because collecting it destroys the object.
  const std::vector<RespawnCase> cases = {
      {R"({"type": "Coin"})", true},
      {R"({"type": "Coin", "fields": {"isRespawnCheckPoint": false}})", false},
      {R"({"type": "GiveBullet"})", true},
      {R"({"type": "GiveBullet", "fields": {"isRespawnCheckPoint": false}})", false},
      {R"({"type": "GiveHealth"})", true},
      {R"({"type": "GiveHealth", "fields": {"isRespawnCheckPoint": false}})", false},
      {R"({"type": "ItemAddPoint", "fields": {"pointToAdd": 5}})", true},
      {R"({"type": "PowersManager", "fields": {"isRespawnCheckPoint": true}})", false},
  };
  std::string objects = "[";
  // Items stand one apart from x = 1.5 to 8.5, all short of the checkpoint at x = 10, so they
  // share the first checkpoint.
  for (size_t i = 0; i < cases.size(); ++i)
    objects +=
        (i ? "," : "") + Item(cases[i].component, 1.5f + float(i), "Item" + std::to_string(i));
  LoadLevel(objects + "]");
  std::vector<Ref<GameObject>> items;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Each handle is taken before the hero reaches that item, as the power can no longer be found
    // once it is destroyed.
    items.push_back(Find(("Item" + std::to_string(i)).c_str()));
    MoveHero(1.5f + float(i), 0.5f);
  }
  engine.Frame();
  // A destroyed item and one switched off both count as collected; the handle is tested first so
  // that a destroyed one is never read.
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_FALSE(items[i] && items[i]->ActiveSelf()) << cases[i].component << " was collected";

  Lm().KillPlayer();
  Gm().GotoCheckPoint();
  engine.Frame();
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(items[i] && items[i]->ActiveSelf(), cases[i].back) << cases[i].component;
}

// The coin belongs to the checkpoint at x = 10; the copy taken there is what comes back.
TEST_F(PickupTest, ACoinCollectedAgainAfterContinuingGivesTheSameTotal) {
  // First gives 1 coin and 25 points before the checkpoint, and Second gives 2 and 40 after it,
  // for 3 and 65. Continuing must fall back to 1 and 25, and taking Second again must lead to 3
  // and 65 once more, neither losing nor doubling anything.
  LoadLevel(
      "[" + Item(R"({"type": "Coin"})", 5, "First") + "," +
      Item(R"({"type": "Coin", "fields": {"coinToAdd": 2, "pointToAdd": 40}})", 12, "Second") +
      "]");
  MoveHero(5, 0.5f);
  MoveHero(11, 0.5f);
  engine.Frame();  // the level manager notices the checkpoint
  // Without a saved checkpoint the hero would continue from the first one, and the totals below
  // would mean something else.
  ASSERT_EQ(Gm().saveCoinCheckPoint, 1);
  MoveHero(12, 0.5f);
  EXPECT_EQ(Gm().Coin, 3);
  EXPECT_EQ(Gm().Point, 65);

  Lm().KillPlayer();
  Gm().GotoCheckPoint();
  engine.Frame();
  EXPECT_EQ(Gm().Coin, 1);
  EXPECT_EQ(Gm().Point, 25);
  // Only what was collected since the saved checkpoint returns; bringing First back too would let
  // its coin be counted twice.
  EXPECT_TRUE(Find("Second")->ActiveSelf());
  EXPECT_FALSE(Find("First")->ActiveSelf()) << "it belongs to the first checkpoint";

  MoveHero(12, 0.5f);
  EXPECT_EQ(Gm().Coin, 3);
  EXPECT_EQ(Gm().Point, 65);
}

TEST_F(PickupTest, PickupsIgnoreAnythingButTheHero) {
  // The crate has a collider and a body of its own, so it can touch the trigger just as a hero
  // would. It starts far off and is moved in after loading.
  LoadLevel("[" + Item(R"({"type": "Coin"})") + R"(,
    {"name": "Crate", "position": [-10, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]}])");
  Find("Crate")->transform().SetPosition({3, 0.5f, 0});
  // Two steps leave time for the touch to be reported, so the zero below does not come from
  // looking too early.
  StepPhysics(2);
  EXPECT_TRUE(Find("Pickup")->ActiveSelf());
  EXPECT_EQ(Gm().Coin, 0);
}

// --- Litter ---

const char* kLitter = R"({"name": "Litter", "position": [3, 0.5], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.4, 0.4]}},
    {"type": "SpriteRenderer"},
    {"type": "ToxicWaste", "fields": {
      "stableState": ["can", "bottle", "bag"], "destroyedState": ["can_flat", "bottle_flat", "bag_flat"],
      "Effect": "../tests/fixtures/pickups/Gem.json"}}],
   "children": [{"name": "Stars", "active": false}]})";

// Plain pointers are enough for the litter, because collecting it changes its look and turns its
// collider off but leaves the object in place.
class LitterTest : public PickupTest {
 protected:
  // Extra objects are appended inside the same JSON array, so the text must begin with a comma.
  void LoadWithLitter(const std::string& more = "") {
    LoadLevel(std::string("[") + kLitter + more + "]");
    litter = Find("Litter");
    waste = litter->GetComponent<ToxicWaste>();
  }
  // A copy of the hero's bullet, as the ranged attack names it.
  // A weak handle: the bullet may be gone by the time the step is over.
  Ref<GameObject> Shoot() {
    // The bullet appears right on the litter, so a single step makes them touch. The J delimiter
    // is needed because the name ends in a bracket followed by a quote, which would close an
    // ordinary raw string early.
    Ref<GameObject> bullet =
        Add(R"J([{"name": "P Bullet(Clone)", "position": [3, 0.5], "components": [
      {"type": "CircleCollider2D", "fields": {"radius": 0.1}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]}])J")[0];
    StepPhysics();
    return bullet;
  }
  void ExpectCollectedOnce() {
    EXPECT_EQ(Gm().trashCount, 1);
    EXPECT_EQ(Gm().Point, 1) << "the score rises by coinToAdd";
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"25"}) << "the text shows pointToAdd";
    // With its collider off, the litter can no longer be touched, so later hits pass through.
    EXPECT_FALSE(litter->GetComponent<Collider2D>()->Enabled());
    // One index picks both looks: with r = 1 the litter stands as bottle and must end as
    // bottle_flat.
    EXPECT_EQ(litter->GetComponent<SpriteRenderer>()->sprite, waste->destroyedState[waste->r]);
    EXPECT_EQ(CountSounds("Knock"), 1);
    EXPECT_TRUE(Find("Stars")->ActiveSelf());
    EXPECT_EQ(CountNamed("Gem(Clone)"), 1);
  }
  void ExpectUntouched() {
    EXPECT_EQ(Gm().trashCount, 0);
    EXPECT_EQ(Gm().Point, 0);
    EXPECT_TRUE(litter->GetComponent<Collider2D>()->Enabled());
    EXPECT_EQ(litter->GetComponent<SpriteRenderer>()->sprite, waste->stableState[waste->r]);
    EXPECT_FALSE(Find("Stars")->ActiveSelf());
  }
  GameObject* litter = nullptr;
  ToxicWaste* waste = nullptr;
};

TEST_F(LitterTest, ShowsOneOfItsLooksAndTheMatchingCollectedLook) {
  LoadWithLitter();
  // Checked before ExpectUntouched, which uses the index to read stableState.
  ASSERT_GE(waste->r, 0);
  ASSERT_LT(waste->r, 3);
  ExpectUntouched();
}

TEST_F(LitterTest, TheHerosBulletCollectsItOnceAndASecondBulletPassesThrough) {
  LoadWithLitter();
  Ref<GameObject> first = Shoot();
  engine.Frame();
  EXPECT_FALSE(first) << "the bullet is destroyed";
  ExpectCollectedOnce();
  EXPECT_TRUE(Logged("Collided Object Name  P Bullet(Clone)"));

  // Same name, place and shape as the first bullet, so only the litter's own state can make the
  // outcome differ.
  Ref<GameObject> second = Shoot();
  engine.Frame();
  EXPECT_TRUE(second) << "collected litter leaves the bullet alone";
  EXPECT_EQ(Gm().trashCount, 1);
  EXPECT_EQ(Gm().Point, 1);
}

TEST_F(LitterTest, OtherObjectsDoNotCollectIt) {
  // Shape and body match the hero's bullet; the name without the leading P is what must keep it
  // from collecting.
  LoadWithLitter(R"J(, {"name": "Bullet(Clone)", "position": [-10, 0], "components": [
      {"type": "CircleCollider2D", "fields": {"radius": 0.1}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})J");
  Ref<GameObject> enemyShot = Find("Bullet(Clone)");
  enemyShot->transform().SetPosition({3, 0.5f, 0});
  StepPhysics(2);
  EXPECT_TRUE(enemyShot);
  ExpectUntouched();
}

struct StompCase {
  const char* what;
  int powers;
  float heroY;  // the litter stands at 0.5
  float velocityY;
  bool collects;
};

class StompTest : public LitterTest, public ::testing::WithParamInterface<StompCase> {};

// Only a falling hero above the litter with full power collects it. A hero with two
// colliders touches with both in one step; it still counts once.
TEST_P(StompTest, OnlyAFallingHeroAboveWithFullPowerCollectsIt) {
  const StompCase& c = GetParam();
  LoadWithLitter();
  Hero().Object()->AddComponent<CircleCollider2D>()->radius = 0.3f;
  // Power and speed are set before the move, because the touch happens during MoveHero and is
  // judged by the values of that moment.
  Gm().powers = c.powers;
  Hero().velocity = {0, c.velocityY, 0};
  MoveHero(3, c.heroY);
  if (c.collects)
    ExpectCollectedOnce();
  else
    ExpectUntouched();
  // The message depends on power alone: Rising logs it yet collects nothing, while OnePower must
  // not log it.
  EXPECT_EQ(Logged("Player collided with sign at super power Velocity y is 0"), c.powers >= 2);
}

INSTANTIATE_TEST_SUITE_P(Litter, StompTest,
                         ::testing::Values(StompCase{"OnePower", 1, 1.1f, -5, false},
                                           StompCase{"TwoPowers", 2, 1.1f, -5, true},
                                           StompCase{"ThreePowers", 3, 1.1f, -5, true},
                                           StompCase{"Resting", 2, 1.1f, 0, false},
                                           StompCase{"Rising", 2, 1.1f, 4, false},
                                           StompCase{"SameHeight", 2, 0.5f, -5, false},
                                           StompCase{"Below", 2, 0.2f, -5, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// --- Short-lived helpers ---

TEST_F(PickupTest, AutoDestroyRemovesItsObjectAfterItsTime) {
  // By the first check 0.2 s have already passed in loading, so the checks fall at 0.9, 1.1, 3.8
  // and 4.2 s after waking, just either side of 1 s and of the default 4 s.
  LoadLevel(R"([{"name": "Puff", "components": [
    {"type": "AutoDestroy", "fields": {"destroyAfterTime": 1}}]}, {"name": "Smoke", "components": [
    {"type": "AutoDestroy"}]}])");
  Ref<GameObject> puff = Find("Puff");
  Ref<GameObject> smoke = Find("Smoke");
  RunSeconds(0.7);  // 0.9 s after waking
  EXPECT_TRUE(puff);
  RunSeconds(0.2);
  EXPECT_FALSE(puff);
  RunSeconds(2.7);  // 3.8 s
  EXPECT_TRUE(smoke);
  RunSeconds(0.4);
  EXPECT_FALSE(smoke) << "4 s by default";
}

TEST_F(PickupTest, TheCoinFlightTakesTheMainCameraUnlessGivenOne) {
  // The untagged camera comes first, so simply taking the first camera in the level would fail;
  // the tag has to decide.
  LoadLevel(R"([{"name": "Side", "components": [{"type": "Camera"}]},
    {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"name": "Flight", "components": [{"type": "CoinCollectionEffect"}]},
    {"name": "Given", "components": [{"type": "CoinCollectionEffect", "fields": {"cam": "/Side"}}]}])");
  EXPECT_EQ(Find("Flight")->GetComponent<CoinCollectionEffect>()->cam.Get(),
            Find("Main")->GetComponent<Camera>());
  // A camera set in the level must be kept, not replaced by the main one.
  EXPECT_EQ(Find("Given")->GetComponent<CoinCollectionEffect>()->cam.Get(),
            Find("Side")->GetComponent<Camera>());
}

}  // namespace
}  // namespace fen::game::testing
