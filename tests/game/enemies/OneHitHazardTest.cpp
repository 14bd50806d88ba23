/*
 * Loads small levels written as JSON strings, then hits, alerts and respawns the hazards in them
 * and checks what is left in the scene. A shared table test puts four hazard kinds through death
 * and return at a checkpoint; the tests after it take up what is special to each kind. Scenes are
 * put together from component lists that several tests share, so a changed number in a list can
 * move the expected values further down. Time passes only when a test steps frames or physics,
 * which is why the order of load, state change, hero move and step matters.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/components/LineRenderer.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SpringJoint2D.h"
#include "game/enemies/hazards/FireBallAI.h"
#include "game/enemies/hazards/FireEvil.h"
#include "game/enemies/hazards/FishAI.h"
#include "game/enemies/hazards/MonsterFish.h"
#include "game/enemies/hazards/MonsterIV.h"
#include "tests/game/enemies/HazardFixture.h"

namespace fen::game::testing {
namespace {

// Writes one scene object as JSON text. `components` goes inside the array brackets, so it is a
// comma-separated list without brackets of its own; an empty string gives an object without
// components. `more` follows the closed array and therefore has to begin with a comma, as in `,
// "scale": [-1, 1, 1]`.
std::string At(const std::string& name, float x, float y, const std::string& components,
               const std::string& more = "") {
  // Nothing is escaped, so the arguments must already be valid JSON text. std::to_string prints
  // six decimals: 4.5 becomes 4.500000, which loses nothing for the halves used here.
  return R"({"name": ")" + name + R"(", "layer": "Enemies", "position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(], "components": [)" + components + "]" + more + "}";
}

// Has no Rigidbody2D; the test about rising and falling appends one. Leaving the array brackets
// out is what lets it extend the list.
const std::string kFireBall = R"({"type": "CircleCollider2D", "fields": {"isTrigger": true}},
  {"type": "FireBallAI"})";
const std::string kFish = R"({"type": "CircleCollider2D", "fields": {"isTrigger": true}},
  {"type": "FishAI", "fields": {"DestroyEffect": "../tests/fixtures/enemies/hazards/Burst.json",
   "deadSound": "EnemyDie"}})";
// Starts kinematic, and the tests read the change to dynamic as the leap. Attackdirection up and
// left is only a starting value, replaced in the test that goes through the directions.
const std::string kLeaper = R"({"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
  {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 0.5]}},
  {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.2}},
  {"type": "MonsterFish", "fields": {"Attackdirection": [-1, 1], "soundAttack": "Jump",
   "soundDead": "EnemyDie", "deadFx": "../tests/fixtures/enemies/hazards/Burst.json"}})";
// linePoint names an object by path, so a level using this list also needs an object called
// Anchor. Its position is repeated in connectedAnchor; move both together, or thread and spring
// part ways.
const std::string kHanger = R"({"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
  {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.4}},
  {"type": "SpringJoint2D", "fields": {"connectedAnchor": [30, 6], "distance": 3,
   "frequency": 2, "dampingRatio": 0.3}},
  {"type": "LineRenderer"},
  {"type": "MonsterIV", "fields": {"linePoint": "/Anchor", "soundDead": "EnemyDie",
   "deadFx": "../tests/fixtures/enemies/hazards/Burst.json"}})";

// `kind` doubles as the start of the object names: kind plus Near or Far is written into the level
// and later passed to Find, so both places have to build the name alike.
struct OneHitCase {
  const char* kind;
  std::string components;
  int points;
  bool backAtStart;  // the fire ball is moved by the level, not put back
  // Whether it still takes part: active, and for the monsters that stay on screen, touchable.
  bool (*alive)(GameObject*);
};

bool ActiveOne(GameObject* o) {
  return o->ActiveSelf();
}
bool TouchableOne(GameObject* o) {
  return o->ActiveSelf() && CollidersOn(o);
}

// One of each kind between the first two checkpoints and one beyond the second; all are hit,
// the hero continues at the first checkpoint: only the first ones come back, where they began.
TEST_F(HazardTest, OneHitHazardsDieAndComeBackOnlyAtTheirOwnCheckpoint) {
  // The fire ball gives no points and the fish none either, while both monsters give 200. A new
  // kind needs only a row here, apart from the count of bursts below.
  const std::vector<OneHitCase> cases = {
      {"FireBallAI", kFireBall, 0, false, ActiveOne},
      {"FishAI", kFish, 0, true, ActiveOne},
      {"MonsterFish", kLeaper, 200, true, TouchableOne},
      {"MonsterIV", kHanger, 200, true, TouchableOne},
  };
  // Anchor opens the array without a comma, so that each object added in the loop can put a comma
  // before itself; the closing bracket comes with LoadLevel.
  std::string objects = R"([{"name": "Anchor", "position": [30, 6]})";
  for (size_t i = 0; i < cases.size(); ++i) {
    // The four near objects stand at x 3, 4.5, 6 and 7.5, the far ones at 13, 14.5, 16 and 17.5.
    // The two groups must stay on their own sides of the second checkpoint.
    objects +=
        "," + At(std::string(cases[i].kind) + "Near", 3 + 1.5f * float(i), 4, cases[i].components);
    objects +=
        "," + At(std::string(cases[i].kind) + "Far", 13 + 1.5f * float(i), 4, cases[i].components);
  }
  LoadLevel(objects + "]");
  // Every kind is hit with a bullet because the fire ball ignores anything that is not a
  // projectile. It is created far from the hazards and serves only as the instigator handed to
  // TakeDamage.
  GameObject* bullet = HeroBullet({-20, 8, 0});
  for (const OneHitCase& c : cases)
    for (const char* where : {"Near", "Far"}) {
      GameObject* o = Find((std::string(c.kind) + where).c_str());
      ASSERT_TRUE(c.alive(o)) << c.kind << where;
      // The score runs on through the loop, so each hit is measured as a difference.
      int before = Gm().Point;
      o->GetComponent<ICanTakeDamage>()->TakeDamage(25, {0, 0}, bullet);
      EXPECT_FALSE(c.alive(o)) << c.kind << where << " died from one hit";
      EXPECT_EQ(Gm().Point - before, c.points) << c.kind;
      // Without this move the later position check could pass for an object that was never put
      // back.
      o->transform().SetPosition({40, -8, 0});  // wherever its fall took it
    }
  // Three kinds with two objects each make the six.
  EXPECT_EQ(CountNamed("Burst(Clone)"), 6) << "every kind but the fire ball shows its effect";

  Lm().KillPlayer();
  Gm().GotoCheckPoint();
  engine.Frame();
  for (size_t i = 0; i < cases.size(); ++i) {
    // The lookup has to find switched-off objects as well, since the far fire ball and fish are
    // still inactive here.
    GameObject* near = Find((std::string(cases[i].kind) + "Near").c_str());
    GameObject* far = Find((std::string(cases[i].kind) + "Far").c_str());
    EXPECT_TRUE(cases[i].alive(near)) << cases[i].kind;
    if (cases[i].backAtStart) {
      // Exact comparison works because multiples of 1.5 are represented exactly as floats.
      EXPECT_EQ(near->transform().Position(), Vec3(3 + 1.5f * float(i), 4, 0)) << cases[i].kind;
    }
    EXPECT_EQ(near->transform().Rotation(), 0) << cases[i].kind;
    EXPECT_FALSE(cases[i].alive(far)) << cases[i].kind << " of the other checkpoint";
  }
}

// `byBullet` chooses between a bullet and the hero's own object as instigator; the latter stands
// for a melee swing.
struct FireBallHitCase {
  const char* what;
  bool isKillByProjectile;
  bool byBullet;
  bool dies;
};

// Each case loads its own level, so a ball killed in one case cannot affect the next.
TEST_F(HazardTest, AFireBallDiesOnlyFromAProjectileAndOnlyWhenSetTo) {
  const std::vector<FireBallHitCase> cases = {
      {.what = "a bullet", .isKillByProjectile = true, .byBullet = true, .dies = true},
      {.what = "a melee swing", .isKillByProjectile = true, .byBullet = false, .dies = false},
      {.what = "a bullet, not set to",
       .isKillByProjectile = false,
       .byBullet = true,
       .dies = false},
  };
  for (const FireBallHitCase& c : cases) {
    LoadLevel("[" + At("Ball", 5, 3, kFireBall) + "]");
    GameObject* ball = Find("Ball");
    ball->GetComponent<FireBallAI>()->isKillByProjectile = c.isKillByProjectile;
    GameObject* by = c.byBullet ? HeroBullet({-20, 8, 0}) : Hero().Object();
    // Three hits of 100 show that a surviving ball ignores the damage rather than having health
    // left. For a ball that dies at the first, the other two check that further hits do not bring
    // it back.
    for (int i = 0; i < 3; ++i) ball->GetComponent<FireBallAI>()->TakeDamage(100, {5, 5}, by);
    EXPECT_EQ(ball->ActiveSelf(), !c.dies) << c.what;
  }
}

// The upright sign of the y scale means rising. Each frame's scale is sorted by whether the height
// grew in that frame, and an unchanged height counts as falling.
TEST_F(HazardTest, AFireBallPointsUpWhileRisingAndDownWhileFallingOrStill) {
  LoadLevel("[" + At("Ball", 5, 3, kFireBall + R"(, {"type": "Rigidbody2D"})") + "]");
  GameObject* ball = Find("Ball");
  engine.Frame();
  EXPECT_EQ(ball->transform().LocalScale().y, -1) << "still";
  ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 6});
  std::vector<float> risingScales, fallingScales;
  float lastY = ball->transform().Position().y;
  // Ninety frames are 1.5 s, enough for the ball to rise and come down again.
  for (int i = 0; i < 90; ++i) {
    engine.Frame();
    float y = ball->transform().Position().y;
    (y > lastY ? risingScales : fallingScales).push_back(ball->transform().LocalScale().y);
    lastY = y;
  }
  // Both lists must hold something, otherwise the loops below would pass without checking a single
  // frame.
  ASSERT_FALSE(risingScales.empty());
  ASSERT_FALSE(fallingScales.empty());
  for (float s : risingScales) EXPECT_EQ(s, 1);
  for (float s : fallingScales) EXPECT_EQ(s, -1);
}

// A camera over x -8.9 to 8.9; a spirit facing left at x 2 and one facing right at x -2.
class FireEvilTest : public HazardTest {
 protected:
  // An orthographic size of 5 is half the view's height; at 16:9 that gives 5 * 16 / 9, about 8.9,
  // to each side. The mirrored x scale is what turns Rightward around, and Leftward has no speed
  // of its own so that the default is tested.
  void SetUp() override {
    HazardTest::SetUp();
    // The notice of leaving the view goes to the object that is drawn.
    const std::string look =
        R"({"type": "SpriteRenderer", "fields": {"sprite": "art/hero/hero_idle.svg#0"}},)";
    LoadLevel(R"([{"name": "Main Camera", "tag": "MainCamera", "position": [0, 2, -10],
      "components": [{"type": "Camera", "fields": {"orthographicSize": 5}}]},)" +
              At("Leftward", 2, 2, look + R"({"type": "FireEvil"})") + "," +
              At("Rightward", -2, 2, look + R"({"type": "FireEvil", "fields": {"speed": 2}})",
                 R"(, "scale": [-1, 1, 1])") +
              "]");
  }
};

TEST_F(FireEvilTest, FliesTheWayItFacesAndIsGoneOnceOutOfView) {
  GameObject* left = Find("Leftward");
  GameObject* right = Find("Rightward");
  float startX = left->GetComponent<FireEvil>()->old_position.x;
  EXPECT_EQ(startX, 2);
  // Measured from the present positions, so the distances hold even if loading has already moved
  // the spirits.
  float leftX = left->transform().Position().x, rightX = right->transform().Position().x;
  RunSeconds(0.5);
  // The default speed of 5 covers 2.5 units in half a second.
  EXPECT_NEAR(left->transform().Position().x, leftX - 5 * 0.5f, 1e-3);
  EXPECT_NEAR(right->transform().Position().x, rightX + 2 * 0.5f, 1e-3);
  // After 3 s in all, the left one would have flown 15 units from x 2 to -13, beyond the edge at
  // -8.9. The right one has covered 6 and is near x 4.
  RunSeconds(2.5);
  EXPECT_FALSE(left->ActiveSelf()) << "it left the view";
  EXPECT_TRUE(right->ActiveSelf()) << "still in view";

  Lm().KillPlayer();
  Gm().GotoCheckPoint();
  engine.Frame();
  EXPECT_TRUE(left->ActiveSelf());
  // The one frame since the respawn has already moved it by 5/60, about 0.083.
  EXPECT_NEAR(left->transform().Position().x, startX - 5.f / 60, 1e-3) << "back where it began";
}

// `rotation` is counted from facing straight left, which is 180 degrees: -45 leads to 135, up and
// left, and -135 to 45, up and right. Without a direction the fish behaves as for straight left.
struct LeapCase {
  const char* what;
  Vec2 direction;
  float rotation;
  float pushX;  // sign of the leap's x
};

// A fish over the ground at (20, 3) and its lookout at (18, 0.5).
TEST_F(HazardTest, AFishLeapsAlongItsDirectionAfterItsDelayTurningAtEachAlert) {
  const std::vector<LeapCase> cases = {
      {.what = "up and left", .direction = {-1, 1}, .rotation = -45, .pushX = -1},
      {.what = "up and right", .direction = {1, 1}, .rotation = -135, .pushX = 1},
      {.what = "straight left", .direction = {-1, 0}, .rotation = 0, .pushX = -1},
      {.what = "no direction", .direction = {0, 0}, .rotation = 0, .pushX = -1},
  };
  for (const LeapCase& c : cases) {
    LoadLevel("[" + At("Fish", 20, 3, kLeaper) + "," +
              At("Lookout", 18, 0.5f, R"({"type": "BoxCollider2D", "fields": {"isTrigger": true,
                "size": [2, 2]}}, {"type": "MonsterFishDetect", "fields": {"monster": "/Fish"}})") +
              "]");
    GameObject* fish = Find("Fish");
    auto* leaper = fish->GetComponent<MonsterFish>();
    // Loading has already run Start with the direction from the component list, so a changed
    // direction counts only once Start runs again.
    leaper->Attackdirection = c.direction;
    leaper->Start();  // reads the direction anew
    EXPECT_FLOAT_EQ(leaper->rotation, c.rotation) << c.what;
    auto* body = fish->GetComponent<Rigidbody2D>();

    MoveHero(18, 0.5f);
    EXPECT_NEAR(fish->transform().Rotation(), c.rotation, 1e-3) << c.what << ": turned at once";
    // The checks at 0.3 s and 0.4 s enclose the default delay; a delay outside that span fails one
    // of them.
    RunSeconds(0.3);
    EXPECT_TRUE(body->IsKinematic()) << c.what << ": still waiting";
    RunSeconds(0.1);
    ASSERT_FALSE(body->IsKinematic()) << c.what;
    EXPECT_EQ(CountSounds("Jump"), 1) << c.what;
    // A physics step comes before the reading, so a push given in the last frame shows in the
    // velocity.
    StepPhysics();
    Vec2 v = body->Velocity();
    // Multiplying by the expected sign lets one comparison serve both sides: -4 times -1 is 4,
    // above 1.
    EXPECT_GT(v.x * c.pushX, 1) << c.what;
    if (c.direction.y > 0) {
      // A diagonal leap has equal parts in x and y; the tolerance of 1 leaves room for what
      // gravity has taken since.
      EXPECT_NEAR(v.y, std::fabs(v.x), 1) << c.what;
    }

    // The hero has to leave the lookout before entering counts as a new alert. The turn is added
    // to the present rotation, so -45 becomes -90 and -135 becomes -270, not wrapped round.
    HeroAway();
    MoveHero(18, 0.5f);
    EXPECT_NEAR(fish->transform().Rotation(), 2 * c.rotation, 1e-3) << c.what << ": turned again";
  }
}

// A fish that has leapt is dynamic; back at a respawn it waits in its place for the next alert.
TEST_F(HazardTest, ARespawnedFishWaitsForTheHeroAgain) {
  LoadLevel("[" + At("Fish", 5, 3, kLeaper) + "," +
            At("Lookout", 3, 0.5f, R"({"type": "BoxCollider2D", "fields": {"isTrigger": true,
              "size": [2, 2]}}, {"type": "MonsterFishDetect", "fields": {"monster": "/Fish"}})") +
            "]");
  GameObject* fish = Find("Fish");
  auto* body = fish->GetComponent<Rigidbody2D>();
  Gm().State = GameState::Menu;  // the hero stays where he is put
  MoveHero(3, 0.5f);
  RunSeconds(0.5);
  ASSERT_FALSE(body->IsKinematic()) << "it leapt";
  fish->GetComponent<MonsterFish>()->TakeDamage(50, {0, 0}, Hero().Object());

  Lm().KillPlayer();
  Gm().GotoCheckPoint();
  // Set again after the respawn, so the state it leaves behind does not matter.
  Gm().State = GameState::Menu;
  HeroAway();
  // One second is well beyond the leap delay, so a leap left over from before the respawn would
  // show here.
  RunSeconds(1);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_EQ(fish->transform().Position(), Vec3(5, 3, 0)) << "still in its place";
  EXPECT_EQ(fish->transform().Rotation(), 0);
  EXPECT_TRUE(CollidersOn(fish));
  MoveHero(3, 0.5f);
  RunSeconds(0.5);
  EXPECT_FALSE(body->IsKinematic()) << "and leaps again";
}

// A monster hanging at (30, 4) on a spring from (30, 6), dropped by a lookout at (28, 0.5).
class HangerTest : public HazardTest {
 protected:
  // The monster starts 2 units below the anchor and the spring's length is 3, so once let go it
  // settles near y 3.
  void SetUp() override {
    HazardTest::SetUp();
    LoadPlaying("[" + At("Anchor", 30, 6, "") + "," + At("Hanger", 30, 4, kHanger) + "," +
                At("Lookout", 28, 0.5f, R"({"type": "BoxCollider2D", "fields": {"isTrigger": true,
          "size": [2, 2]}}, {"type": "DetectMonsterFalling", "fields": {"monsterIV": "/Hanger",
          "soundShowUp": "Knock"}})") +
                "]");
    hanger = Find("Hanger");
    body = hanger->GetComponent<Rigidbody2D>();
  }
  float Y() { return hanger->transform().Position().y; }
  // The thread runs from the anchor to the monster.
  void ExpectThread() {
    auto* line = hanger->GetComponent<LineRenderer>();
    // An ASSERT leaves only this helper, not the calling test; here it keeps the two reads below
    // from running without points.
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vec3(30, 6, 0));
    EXPECT_EQ(line->GetPosition(1), hanger->transform().Position());
  }
  // Both pointers are used again after a respawn, which has to revive the same object rather than
  // make a new one.
  GameObject* hanger = nullptr;
  Rigidbody2D* body = nullptr;
};

TEST_F(HangerTest, HangsStillUntilTheHeroComesNearThenDropsOntoItsSpring) {
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Y(), 4);
  ExpectThread();
  Gm().State = GameState::Menu;  // keep the hero in the lookout
  MoveHero(28, 0.5f);
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(CountSounds("Knock"), 1);
  float lowest = Y();
  // The monster bounces, so the lowest height over 3 s is kept instead of the last one. It should
  // pass the resting height near 3 without reaching 1.5, which is 4.5 below the anchor.
  for (int i = 0; i < 180; ++i) {
    engine.Frame();
    lowest = std::min(lowest, Y());
  }
  EXPECT_LT(lowest, 3.5f) << "it dropped";
  EXPECT_GT(lowest, 1.5f) << "the spring held it";
  ExpectThread();
}

TEST_F(HangerTest, AHitFlingsItUpWithoutThreadOrSpringAndARespawnHangsItAgain) {
  Gm().State = GameState::Menu;
  MoveHero(28, 0.5f);
  RunSeconds(1);
  hanger->GetComponent<MonsterIV>()->TakeDamage(10, {0, 0}, Hero().Object());
  // Nothing else has scored in this level, so the total itself can be compared.
  EXPECT_EQ(Gm().Point, 200);
  EXPECT_FALSE(hanger->GetComponent<SpringJoint2D>()->Enabled());
  EXPECT_FALSE(hanger->GetComponent<LineRenderer>()->Enabled());
  EXPECT_FALSE(CollidersOn(hanger));
  StepPhysics();
  EXPECT_GT(body->Velocity().y, 1) << "flung up";
  RunSeconds(3);
  // Ending below y 0 shows that neither the spring nor a collider stops the fall.
  EXPECT_LT(Y(), 0) << "and it falls away";

  Lm().KillPlayer();
  Gm().GotoCheckPoint();
  Gm().State = GameState::Menu;
  HeroAway();
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_TRUE(hanger->GetComponent<LineRenderer>()->Enabled());
  EXPECT_TRUE(CollidersOn(hanger));
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Y(), 4) << "hanging still again";
  ExpectThread();
  MoveHero(28, 0.5f);
  // The spring is checked after the new drop only; nothing is claimed about it while the monster
  // hangs still.
  StepPhysics();
  EXPECT_TRUE(hanger->GetComponent<SpringJoint2D>()->Enabled()) << "its spring holds it again";
  RunSeconds(2);
  EXPECT_GT(Y(), 1.5f);
}

}  // namespace
}  // namespace fen::game::testing
