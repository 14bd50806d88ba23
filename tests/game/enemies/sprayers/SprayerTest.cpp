/*
 * Builds small levels from JSON text, steers the hero by hand and runs engine frames to check how
 * a walking enemy and its spray cloud react to him. The enemy and the hero affect each other only
 * through the running engine, so a test sets position, ground state and powers first, then
 * advances time, then reads the result. The fixture keeps a pointer to the enemy that is filled in
 * on loading, so loading comes before any helper that uses it. The closing tests load trigger
 * zones instead and leave that pointer null.
 */
#include <string>
#include <vector>

#include "engine/components/BoxCollider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/SpriteRenderer.h"
#include "game/enemies/sprayers/AttackingEnemy.h"
#include "game/enemies/sprayers/PlayEmoji.h"
#include "game/enemies/sprayers/PysantoMinionsSpray.h"
#include "game/enemies/sprayers/WallnutDestroyer.h"
#include "game/player/Controller2D.h"
#include "game/player/SimpleProjectile.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {
namespace {

// A minion at (20, 0.5) between markers at 14 and 26, with its spray cloud as a child (at
// (-1, 0) facing left, (1.6, 0) facing right), the way its template builds it.
std::string Minion(const std::string& fields = "", const std::string& x = "20") {
  // Both arguments are pasted into the JSON as raw text. Extra fields are written without a
  // leading comma, since the comma is added only when the text is not empty; a stray one would
  // break the JSON.
  return R"([{"name": "Markers", "children": [
      {"name": "Left", "position": [14, 0.5]}, {"name": "Right", "position": [26, 0.5]}]},
    {"name": "Minion", "layer": "Enemies", "position": [)" +
         x + R"(, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 1]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
      {"type": "SpriteRenderer"},
      {"type": "Animator", "fields": {"controller": "anim/minion.anim.json"}},
      {"type": "AttackingEnemy", "fields": {"leftWall": "/Markers/Left",
        "rightWall": "/Markers/Right", "sprayObj": "/Minion/Spray", "points": 100,
        "originalClip": "anim/minion_clips/walk.override.json",
        "effectClip": "anim/minion_clips/toxic_walk.override.json",
        "deadClip": "anim/minion_clips/dead.override.json",
        "killedMonsterSound": "audio/Stomp.wav", "DamageSound": "audio/EnemyHit.wav")" +
         (fields.empty() ? "" : ", " + fields) + R"(}}],
     "children": [{"name": "Spray", "active": false, "components": [
       {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1.6, 1]}},
       {"type": "ParticleSystem", "fields": {"rateOverTime": 30}},
       {"type": "PysantoMinionsSpray"}]}]}])";
}

class SprayerTest : public PickupTest {
 protected:
  // The two direction flags are separate fields, so both are written to keep exactly one of them
  // true. The hero is grounded here, so a test that wants him in the air must say so after this
  // call.
  void LoadMinion(bool facesLeft = true, const std::string& fields = "",
                  const std::string& more = "") {
    std::string objects = Minion(fields);
    // The minion's text ends with the closing bracket of the object list. Dropping that character
    // and adding it again after the extra text puts more objects in the same list, so the extra
    // text must come without brackets of its own.
    if (!more.empty()) objects = objects.substr(0, objects.size() - 1) + ", " + more + "]";
    LoadLevel(objects);
    minion = Find("Minion")->GetComponent<AttackingEnemy>();
    minion->left = facesLeft;
    minion->right = !facesLeft;
    Hero().Health = 1000;
    OnGround(true);
  }
  // The hero's mover reports what he stands on; in this level the test says so.
  void OnGround(bool grounded) { Hero().controller->collisions.below = grounded; }
  void PutHero(float x, float y = 0.5f) { Hero().transform().SetPosition({x, y, 0}); }
  GameObject* Spray() { return Find("/Minion/Spray"); }
  float X() const { return minion->transform().Position().x; }
  // A copy of the hero's bullet flying into the minion from `x`.
  GameObject* Bullet(float x) {
    // The raw string needs its own delimiter because the bullet's name ends in a parenthesis
    // followed by a quote, which would close a plain raw string. Speed 0 leaves the bullet where
    // it is placed, so the overlap does not depend on flight time.
    return Add(R"json([{"name": "P Bullet(Clone)", "layer": "Projectile", "position": [)json" +
               std::to_string(x) + R"json(, 0.5], "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.3, 0.3]}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
        {"type": "SimpleProjectile", "fields": {"Speed": 0, "timeToLive": 5,
          "LayerCollision": ["Ground"]}}]}])json")[0];
  }
  // Not owned. It dangles once the minion's object is destroyed, so later checks have to look the
  // object up by name.
  AttackingEnemy* minion = nullptr;
};

// ---------------------------------------------------------------- reach

struct ReachCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
  const char* what;
  bool facesLeft;
  float heroDx;  // from the minion
  bool grounded;
  bool sprays;
};

class ReachTest : public SprayerTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTest, StopsAndSpraysOnlyAtAHeroOnTheGroundCloseInFront) {
  const ReachCase& c = GetParam();
  LoadMinion(c.facesLeft);
  PutHero(X() + c.heroDx);
  // Has to follow the loading, which puts the hero on the ground.
  OnGround(c.grounded);
  float x = X();
  engine.RunFrames(6);
  EXPECT_EQ(minion->attacking, c.sprays);
  EXPECT_EQ(Spray()->ActiveSelf(), c.sprays);
  if (c.sprays) {
    // Exact equality works here because an attacking minion must not take even one step in the six
    // frames.
    EXPECT_FLOAT_EQ(X(), x) << "stands still";
  } else {
    EXPECT_NEAR(X() - x, (c.facesLeft ? -1 : 1) * 0.1f, 0.01f) << "walks on at its speed";
  }
}

// The reach ends somewhere between 1.5 and 2.1: a hero at 18.5 is sprayed by a minion at 20, one
// at 17.9 is not. The cases behind use the same 1.5, so only the facing can make the difference.
INSTANTIATE_TEST_SUITE_P(Reach, ReachTest,
                         ::testing::Values(ReachCase{"InFrontFacingLeft", true, -1.5f, true, true},
                                           ReachCase{"InFrontFacingRight", false, 1.5f, true, true},
                                           ReachCase{"Behind", true, 1.5f, true, false},
                                           ReachCase{"BehindFacingRight", false, -1.5f, true,
                                                     false},
                                           ReachCase{"Jumping", true, -1.5f, false, false},
                                           ReachCase{"TooFar", true, -2.1f, true, false}),
                         [](const auto& info) { return info.param.what; });

TEST_F(SprayerTest, WalksBetweenItsMarkersAndAimsItsSprayTheWayItWalks) {
  // At speed 4 the 6 units to the left marker take 1.5 s. After 0.5 s the minion is near 18, after
  // 2 s it has turned and is near 16, and after 5.5 s it has turned again at 26 and is near 22.
  LoadMinion(true, R"("moveSpeed": 4)");
  HeroAway();
  OnGround(true);
  auto* sprite = minion->Object()->GetComponent<SpriteRenderer>();
  auto* spray = Spray()->GetComponent<ParticleSystem>();
  RunSeconds(0.5);
  EXPECT_FALSE(sprite->flipX) << "authored facing left";
  EXPECT_EQ(spray->startSpeed, -60);
  EXPECT_EQ(spray->shapeRotation, Vec3(180, 0, 0));
  // Flipping the sprite does not move child objects, so the cloud's offset has to change with the
  // direction as well.
  EXPECT_EQ(Spray()->transform().LocalPosition(), Vec3(-1, 0, 0));
  RunSeconds(1.5);  // past the left marker at 14
  EXPECT_TRUE(minion->right);
  EXPECT_FALSE(minion->left);
  // Leaves 0.2 for overshoot, as a step can carry the minion past the marker before it turns.
  EXPECT_GE(X(), 13.8f);
  EXPECT_TRUE(sprite->flipX);
  EXPECT_EQ(spray->startSpeed, 60);
  EXPECT_EQ(spray->shapeRotation, Vec3(360, 0, 0));
  EXPECT_EQ(Spray()->transform().LocalPosition(), Vec3(1.6f, 0, 0));
  RunSeconds(3.5);  // on to the right marker at 26 and back
  EXPECT_TRUE(minion->left);
  EXPECT_LE(X(), 26.2f);
  EXPECT_TRUE(minion->SpraysLeft());
}

TEST_F(SprayerTest, PausesWhileTheHelpScreenShowsOrTheHeroIsNotPlaying) {
  LoadMinion(true, R"("helperPanel": "/Help")", R"({"name": "Help"})");
  HeroAway();
  OnGround(true);
  float x = X();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), x) << "help shown";
  Find("Help")->SetActive(false);
  // Set as the help goes away, so that only this flag can be holding the minion in the second half
  // second.
  Hero().isPlaying = false;
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), x) << "hero not playing";
  Hero().isPlaying = true;
  RunSeconds(0.5);
  // Shows that the two standstills came from the pauses and not from a minion that cannot walk.
  EXPECT_LT(X(), x);
}

// ---------------------------------------------------------------- touches and hits

struct SprayerTouchCase {
  const char* what;
  int powers;
  float heroY;  // the minion stands at 0.5
  // What follows
  bool heroKilled;
  bool defeated;
  int powersAfter;
  bool damageEffect;
};

class MinionTouchTest : public SprayerTest,
                        public ::testing::WithParamInterface<SprayerTouchCase> {};

TEST_P(MinionTouchTest, KillsTheHeroUnlessHisShieldLetsHimStompIt) {
  const SprayerTouchCase& c = GetParam();
  LoadMinion();
  Gm().powers = c.powers;
  // The powers are written directly, so the shield's effect object is matched to them by hand.
  Gm().superPowerEffect->SetActive(c.powers >= 2);
  Log::Clear();
  // The hero is 0.3 beside the minion's centre in each case; only his height tells a landing from
  // a touch at the side.
  MoveHero(20.3f, c.heroY);
  EXPECT_EQ(Gm().State == GameState::Dead, c.heroKilled);
  EXPECT_EQ(minion->dead, c.defeated);
  EXPECT_EQ(minion->health, c.defeated ? 0 : 2) << "a landing counts two hits";
  EXPECT_EQ(Gm().powers, c.powersAfter);
  EXPECT_EQ(Gm().Point, c.defeated ? 100 : 0);
  EXPECT_EQ(!Hero().Object()->GetComponent<BoxCollider2D>()->Enabled(), c.damageEffect);
  if (c.powers >= 2) {
    EXPECT_EQ(Gm().superPowerEffect->ActiveSelf(), c.powersAfter >= 2);
  }
  // Both messages together mark a kill. A surviving hero may leave one of them in the log, but not
  // both.
  EXPECT_EQ(Logged("Touched") && Logged("Minion is killer"), c.heroKilled);
}

// Height matters only with the shield: with one power, coming from above is as deadly as walking
// in. With two, a side touch costs both powers and leaves the minion unhurt.
INSTANTIATE_TEST_SUITE_P(
    MinionTouches, MinionTouchTest,
    ::testing::Values(SprayerTouchCase{"OnePower", 1, 0.5f, true, false, 1, false},
                      SprayerTouchCase{"OnePowerFromAbove", 1, 1.3f, true, false, 1, false},
                      SprayerTouchCase{"TwoPowersFromAbove", 2, 1.3f, false, true, 2, false},
                      SprayerTouchCase{"TwoPowersFromTheSide", 2, 0.5f, false, false, 0, true}),
    [](const auto& info) { return info.param.what; });

TEST_F(SprayerTest, TwoBulletsDefeatItOnceThenItSinksAndIsGone) {
  LoadMinion();
  HeroAway();
  OnGround(true);
  minion->moveSpeed = 1;
  // The reference turns false when the bullet is destroyed, so it can be tested afterwards where a
  // plain pointer would dangle.
  Ref<GameObject> first = Bullet(X());
  StepPhysics();
  engine.Frame();
  EXPECT_FALSE(first) << "the bullet is used up";
  EXPECT_EQ(minion->health, 1);
  EXPECT_FALSE(minion->dead);
  EXPECT_EQ(minion->anim->CurrentState(), "Walk");

  // Placed at the current position, because the minion may have walked since the first bullet.
  Bullet(X());
  StepPhysics();
  engine.Frame();
  EXPECT_TRUE(minion->dead);
  EXPECT_EQ(Gm().Point, 100);
  EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"+100"});
  EXPECT_FALSE(minion->Object()->GetComponent<BoxCollider2D>()->Enabled());
  EXPECT_FALSE(Spray()->ActiveSelf());
  EXPECT_TRUE(minion->anim->GetBool("dead"));

  // A hit on a dead minion must change nothing: health stays at 0 instead of going to -1, and the
  // points stay at 100.
  minion->OnDamage(1);
  EXPECT_EQ(Gm().Point, 100) << "points once";
  EXPECT_EQ(minion->health, 0);

  RunSeconds(0.2);
  EXPECT_EQ(minion->anim->CurrentState(), "Dead");
  RunSeconds(0.8);
  EXPECT_NEAR(minion->transform().Position().y, 0.1f, 0.02f) << "sank 0.4 and stays there";
  EXPECT_NE(Find("Minion"), nullptr);
  // Brings the time since the last hit to 2.1 s, just past the removal. The minion pointer must
  // not be used from here on.
  RunSeconds(1.1);
  EXPECT_EQ(Find("Minion"), nullptr) << "gone 2 s after its last hit";
}

TEST_F(SprayerTest, AHitShowsTheHurtLookForHalfASecond) {
  LoadMinion();
  HeroAway();
  OnGround(true);
  minion->OnDamage(1);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix test
  // and whatever follows the # may vary.
  EXPECT_EQ(minion->anim->CurrentSprite().rfind("art/enemies/sprayers/minion_toxic_walk.svg#", 0),
            0u)
      << minion->anim->CurrentSprite();
  RunSeconds(0.6);
  EXPECT_EQ(minion->anim->CurrentSprite().rfind("art/enemies/sprayers/minion_walk.svg#", 0), 0u)
      << minion->anim->CurrentSprite();
}

TEST_F(SprayerTest, ResetPositionPutsALivingMinionBackAtItsStart) {
  LoadMinion();
  HeroAway();
  OnGround(true);
  RunSeconds(1);
  // Without a real move away from 20, the reset below would prove nothing.
  ASSERT_LT(X(), 19.5f);
  minion->health = 1;
  IResetOnContinue* reset = minion;
  EXPECT_EQ(reset->ContinueGroup(), IResetOnContinue::Group::SprayerMinions);
  reset->ResetPosition();
  EXPECT_EQ(minion->transform().Position(), Vec3(20, 0.5f, 0));
  EXPECT_EQ(minion->health, 1) << "health is not restored";
  EXPECT_TRUE(minion->left) << "nor the direction";
}

TEST_F(SprayerTest, AMinionThatStartedAtXZeroIsNotMovedBack) {
  LoadLevel(Minion("", "0"));
  minion = Find("Minion")->GetComponent<AttackingEnemy>();
  // A start at x 0 is treated as if there were no start to return to, so the minion stays at 3,
  // whereas one that started at 20 is put back.
  minion->transform().SetPosition({3, 0.5f, 0});
  minion->ResetPosition();
  EXPECT_EQ(minion->transform().Position(), Vec3(3, 0.5f, 0));
}

// ---------------------------------------------------------------- the spray cloud

TEST_F(SprayerTest, TheSprayHurtsAHeroWithoutTheShieldAndTheMinionStandsThreeSeconds) {
  LoadMinion();
  auto* heroBox = Hero().Object()->GetComponent<BoxCollider2D>();
  // The cloud's centre is at 19 and its box reaches from 18.2 to 19.8, while the minion's body
  // begins at 19.5.
  PutHero(X() - 1);  // in the cloud, clear of the minion's body
  engine.Frame();
  ASSERT_TRUE(Spray()->ActiveSelf());
  RunSeconds(0.25);
  EXPECT_TRUE(heroBox->Enabled()) << "a fresh cloud is harmless for 0.35 s";
  EXPECT_EQ(Hero().maxHealth, 100);
  RunSeconds(0.2);
  EXPECT_EQ(Hero().maxHealth, 40) << "the damage effect";
  EXPECT_FALSE(Spray()->GetComponent<BoxCollider2D>()->Enabled());

  RunSeconds(0.5);
  EXPECT_FALSE(minion->Enabled()) << "frozen";
  EXPECT_FALSE(Spray()->GetComponent<ParticleSystem>()->emissionEnabled);
  float x = X();
  PutHero(-20);  // out of reach: a minion that moved would walk on
  // This ends 3.75 s after the cloud's first frame and the next run ends at 4.05 s. A three-second
  // freeze that was already on at 0.95 s must end between the two.
  RunSeconds(2.8);
  EXPECT_FLOAT_EQ(X(), x);
  RunSeconds(0.3);
  EXPECT_TRUE(minion->Enabled());
  EXPECT_TRUE(Spray()->GetComponent<ParticleSystem>()->emissionEnabled);
  engine.RunFrames(2);
  EXPECT_LT(X(), x) << "walks on";
}

TEST_F(SprayerTest, AHeroWithTheShieldPassesThroughTheSpray) {
  LoadMinion();
  Gm().powers = 2;
  PutHero(X() - 1);
  // Well past the 0.35 s in which a fresh cloud is harmless, so it is the shield that protects
  // him.
  RunSeconds(1);
  EXPECT_EQ(Hero().maxHealth, 100);
  EXPECT_EQ(Gm().powers, 2);
  EXPECT_TRUE(minion->Enabled());
}

// ---------------------------------------------------------------- zones

TEST_F(SprayerTest, AWalnutWallMakesShotsExpire) {
  LoadLevel(R"([{"name": "Wall", "position": [30, 0.5], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 3]}},
    {"type": "WallnutDestroyer"}]}])");
  Ref<SimpleProjectile> shot = Bullet(30)->GetComponent<SimpleProjectile>();
  // Has the same box and body as the shot but no projectile component, so the wall has nothing to
  // expire.
  Add(R"([{"name": "Crate", "position": [30, 0.5], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.3, 0.3]}},
    {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]}])");
  Log::Clear();
  StepPhysics();  // the step sets its time to 0, and the same frame ends it
  EXPECT_TRUE(Logged("Time Changed"));
  EXPECT_FALSE(shot) << "expired at once, with 5 s of its time left";
  EXPECT_NE(Find("Crate"), nullptr) << "anything else is left alone";
}

TEST_F(SprayerTest, AnEmojiZoneShowsTheEmojiOnce) {
  LoadLevel(R"([{"name": "Emoji", "position": [30, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 3]}},
      {"type": "PlayEmoji"}]},
    {"name": "Emoji Face", "components": [
      {"type": "Animator", "fields": {"controller": "../tests/fixtures/enemies/sprayers/emoji.anim.json"}}]}])");
  Hero().EmojiAnim = Find("Emoji Face")->GetComponent<Animator>();
  auto* zone = Find("Emoji")->GetComponent<PlayEmoji>();
  MoveHero(30, 0.5f);
  EXPECT_TRUE(zone->PlayOnce);
  engine.Frame();
  EXPECT_EQ(Hero().EmojiAnim->CurrentState(), "Emoji");
  RunSeconds(1);  // the face is shown and over
  // The face must be hidden again first, or the last check could not tell a replay from the first
  // showing.
  ASSERT_EQ(Hero().EmojiAnim->CurrentState(), "Hidden");
  // Leaving the zone makes the second move a new entry rather than a continued stay.
  HeroAway();
  MoveHero(30, 0.5f);
  engine.Frame();
  EXPECT_EQ(Hero().EmojiAnim->CurrentState(), "Hidden") << "a second entry shows nothing";
}

}  // namespace
}  // namespace fen::game::testing
