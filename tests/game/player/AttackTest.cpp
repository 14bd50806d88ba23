/*
 * Tests the hero's melee and range attacks and the projectiles they send out. BeforeStart hangs
 * both attack components on the hero, StartArmed starts the level and permits their use, and the
 * tests then trigger attacks through the hero or directly on the components. Effects come after a
 * delay, so time is run in steps chosen to fall before or after the delays and cooldowns set in
 * the fixture. Hits are read from Target components, other results from sounds, bullet count,
 * score and the objects in the scene.
 */
#include "engine/components/Rigidbody2D.h"
#include "game/player/MeleeAttack.h"
#include "game/player/RangeAttack.h"
#include "game/player/SimpleProjectile.h"
#include "tests/game/player/HeroFixture.h"

namespace fen::game::testing {
namespace {

// Something to hurt: records every hit it takes.
class Target final : public Component, public ICanTakeDamage {
 public:
  struct Hit {
    float damage;
    Vec2 force;
    std::string instigator;
  };
  // Hits in the order they came; the size also shows that a single attack did not hurt twice.
  std::vector<Hit> hits;
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override {
    // The name is copied because the instigator may be a projectile that is gone when the test
    // looks. A null instigator is recorded as an empty name.
    hits.push_back({damage, force, instigator ? instigator->name : ""});
  }
};

class AttackTest : public HeroTest {
 protected:
  // Both delays are shorter than their cooldowns (0.2 against 0.5 s, 0.1 against 0.3 s), so a test
  // can see the effect of one attack while a second is still refused. The melee point is the hero
  // himself, which puts enemies on both sides of him in reach.
  void BeforeStart() override {
    GameObject* hero = Find("Hero");
    melee = hero->AddComponent<MeleeAttack>();
    melee->CollisionMask = Layers::GetMask({"Enemies"});
    melee->MeleePoint = hero;
    melee->areaSize = 1.5f;
    melee->attackRate = 0.5f;
    melee->attackAfterTime = 0.2f;
    melee->damageToGive = 30;
    melee->pushObject = {3, 1};
    range = hero->AddComponent<RangeAttack>();
    range->FirePoint = hero;
    range->Projectile = Bullet();
    range->fireDelay = 0.1f;
    range->fireRate = 0.3f;
  }
  // The attack pointers are null before the level is started, so tests call this first and only
  // then touch melee or range.
  void StartArmed() {
    StartLevel();
    Hero().allowMeleeAttack = true;
    Hero().allowRangeAttack = true;
    Hero().meleeAttackSound = Resources::LoadAudioClip("Melee");
    Hero().rangeAttackSound = Resources::LoadAudioClip("Shoot");
  }
  static Prefab Bullet() { return Assets::Load<Template>("../tests/fixtures/game/PBullet.json"); }
  // The box on its layer makes it findable and the Target makes it hurtable; a bare Wall on the
  // same layer is only the former.
  Target* Enemy(const char* name, Vec2 at, const char* layer = "Enemies") {
    GameObject* o = Wall(name, at, {0.5f, 0.5f}, layer);
    return o->AddComponent<Target>();
  }
  // A copy of the bullet template, fired by `owner`.
  SimpleProjectile* Shot(Vec2 at, Vec2 direction, GameObject* owner) {
    GameObject* copy = Instantiate(Bullet(), Vec3(at.x, at.y, 0), 0);
    auto* p = copy->GetComponent<SimpleProjectile>();
    // The last argument is the shooter's velocity, zero here so that the shot moves by its own
    // Speed alone.
    p->Initialize(owner, direction, {0, 0});
    return p;
  }
  MeleeAttack* melee = nullptr;
  RangeAttack* range = nullptr;
};

TEST_F(AttackTest, AStrikeLandsAfterItsDelayAndTheCooldownRefusesAnother) {
  StartArmed();
  Target* enemy = Enemy("enemy", {1, 0.5f});
  Hero().MeleeAttack();
  EXPECT_EQ(CountSounds("Melee"), 1);
  RunSeconds(0.1);
  Hero().MeleeAttack();  // 0.1 s later: refused
  EXPECT_EQ(CountSounds("Melee"), 1);
  EXPECT_TRUE(enemy->hits.empty()) << "the hitting frame is not reached yet";
  // Now 0.25 s after the strike: past the 0.2 s delay, yet within the 0.5 s cooldown.
  RunSeconds(0.15);
  ASSERT_EQ(enemy->hits.size(), 1u);
  EXPECT_FLOAT_EQ(enemy->hits[0].damage, 30);
  EXPECT_EQ(enemy->hits[0].force, Vec2(3, 1));
  EXPECT_EQ(enemy->hits[0].instigator, "Hero");
  EXPECT_TRUE(Hero().anim->IsInState("Melee"));
  // This brings the clock to 0.65 s, beyond the cooldown counted from the first strike.
  RunSeconds(0.4);
  EXPECT_TRUE(melee->Attack()) << "the cooldown has run out";
}

struct MultiCase {
  bool multiDamage;
  size_t hurt;
};

class MeleeTargetsTest : public AttackTest, public ::testing::WithParamInterface<MultiCase> {};

// Single mode must pass over the rock, which is built before the targets and has nothing to hurt,
// and still reach the first target. The box on the "Item" layer stands nearest of all but is
// outside the collision mask, and the far one is outside the area.
TEST_P(MeleeTargetsTest, OneOrEveryTargetInReach) {
  StartArmed();
  melee->multiDamage = GetParam().multiDamage;
  Wall("rock", {0.8f, 0.5f}, {0.3f, 0.3f}, "Enemies");  // in reach, cannot be hurt
  Target* first = Enemy("first", {1, 0.5f});
  Target* second = Enemy("second", {-1, 0.5f});
  Target* far = Enemy("far", {5, 0.5f});
  Target* other = Enemy("other layer", {0.5f, 0.5f}, "Item");
  ASSERT_TRUE(melee->Attack());
  RunSeconds(0.25);
  // The sum leaves open which target is hurt; the next line then pins single mode to the first
  // one.
  EXPECT_EQ(first->hits.size() + second->hits.size(), GetParam().hurt);
  EXPECT_EQ(first->hits.size(), 1u) << "the first the engine reports";
  EXPECT_TRUE(far->hits.empty());
  EXPECT_TRUE(other->hits.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, MeleeTargetsTest,
                         ::testing::Values(MultiCase{false, 1}, MultiCase{true, 2}));

TEST_F(AttackTest, NoMeleeWithoutPermission) {
  StartArmed();
  Hero().allowMeleeAttack = false;
  Hero().MeleeAttack();
  EXPECT_EQ(CountSounds("Melee"), 0);
  // Still zero: a refused attack starts no cooldown.
  EXPECT_EQ(melee->nextAttack, 0);
}

// The bullet is paid for and the sound played when the trigger is pulled, while the projectile
// itself is created 0.1 s later. Between the two there is no object to find in the scene.
TEST_F(AttackTest, AShotSpendsABulletAtOnceAndFliesAfterItsDelay) {
  StartArmed();
  ASSERT_EQ(Gm().Bullet, 5);
  Hero().RangeAttack();
  EXPECT_EQ(Gm().Bullet, 4);
  EXPECT_EQ(CountSounds("Shoot"), 1);
  EXPECT_EQ(Find("P Bullet(Clone)"), nullptr);
  Hero().RangeAttack();
  EXPECT_EQ(Gm().Bullet, 4) << "the cooldown refuses the second shot";
  // 0.12 s is just over the fire delay; the further 0.3 s below make 0.42 s, which is past the 0.3
  // s cooldown.
  RunSeconds(0.12);
  GameObject* shot = Find("P Bullet(Clone)");
  ASSERT_NE(shot, nullptr);
  auto* p = shot->GetComponent<SimpleProjectile>();
  EXPECT_EQ(p->Owner.Get(), Find("Hero"));
  EXPECT_EQ(p->Direction, Vec2(1, 0));
  EXPECT_FLOAT_EQ(shot->transform().Rotation(), 0);
  RunSeconds(0.3);
  EXPECT_TRUE(range->Fire());
}

TEST_F(AttackTest, WithoutBulletsNothingIsFired) {
  StartArmed();
  Gm().Bullet = 0;
  Hero().RangeAttack();
  EXPECT_FALSE(range->Fire());
  EXPECT_EQ(Gm().Bullet, 0);
  // An empty magazine starts no cooldown, so the next shot need not wait once bullets are there.
  EXPECT_EQ(range->nextFire, 0);
  // Twice the fire delay, so a shot wrongly scheduled above would have appeared by now.
  RunSeconds(0.2);
  EXPECT_EQ(Find("P Bullet(Clone)"), nullptr);
}

// The defaults describe a plain shot to the right; each case names just what differs.
struct FacingCase {
  const char* name;
  bool turnDuringDelay = false;
  bool inverse = false;
  float directionX = 1;
};

class FacingTest : public AttackTest, public ::testing::WithParamInterface<FacingCase> {};

// Turning and inverting each flip the sign of the direction, so both together give 1 again: -1 *
// -1. The turn is made after Fire has accepted the shot but before it appears, which shows that
// the direction is not fixed at the trigger.
TEST_P(FacingTest, TheFacingIsReadWhenTheShotAppears) {
  const FacingCase& c = GetParam();
  StartArmed();
  range->inverseDirection = c.inverse;
  ASSERT_TRUE(range->Fire());
  if (c.turnDuringDelay) Hero().MoveLeft();
  RunSeconds(0.12);
  GameObject* shot = Find("P Bullet(Clone)");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->GetComponent<SimpleProjectile>()->Direction, Vec2(c.directionX, 0));
  // 180 and -180 degrees are the same half turn, so the sign is dropped.
  EXPECT_NEAR(std::fabs(shot->transform().Rotation()), c.directionX > 0 ? 0 : 180, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, FacingTest,
    ::testing::Values(FacingCase{.name = "Ahead", .directionX = 1},
                      FacingCase{
                          .name = "TurnedMeanwhile", .turnDuringDelay = true, .directionX = -1},
                      FacingCase{.name = "Backwards", .inverse = true, .directionX = -1},
                      FacingCase{.name = "TurnedAndBackwards",
                                 .turnDuringDelay = true,
                                 .inverse = true,
                                 .directionX = 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttackTest, ProjectilesFlyStraightAndEndWhenTheirTimeIsUp) {
  StartArmed();
  GameObject* copy = Instantiate(Bullet(), Vec3(0, 5, 0), 0);
  auto* p = copy->GetComponent<SimpleProjectile>();
  p->Initialize(nullptr, {1, 0}, {1, 5});  // the shooter's y speed is not used
  RunSeconds(0.5);
  // Ten units in half a second are 20 units a second, with the shooter's x speed of 1 handed over
  // at the start. The tolerance of 0.2 leaves room for about half a frame of flight.
  EXPECT_NEAR(copy->transform().Position().x, 10, 0.2f);
  EXPECT_FLOAT_EQ(copy->transform().Position().y, 5);

  GameObject* brief = Instantiate(Bullet(), Vec3(0, 8, 0), 0);
  // With no time left it ends in its first frame, before it has moved, so its marker lies exactly
  // where it was created.
  brief->GetComponent<SimpleProjectile>()->timeToLive = 0;
  engine.Frame();
  EXPECT_EQ(Find("P Bullet(Clone)"), copy);
  EXPECT_EQ(Copies("Marker(Clone)"), 1) << "its end effect";
  EXPECT_EQ(Find("Marker(Clone)")->transform().Position(), Vec3(0, 8, 0));
}

// What the shot meets and what should come of it. A null sound means that no sound is checked, and
// layer is used only where the thing is a plain box.
struct ContactCase {
  const char* name;
  const char* layer;
  bool damageable = false;
  bool projectile = false;  // the thing hit is itself a projectile
  bool ownerHit = false;
  bool ends = false;
  const char* sound = nullptr;
};

class ContactTest : public AttackTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactTest, EveryContactFallsIntoOneCase) {
  const ContactCase& c = GetParam();
  StartArmed();
  // The shooter stands 11 units ahead of the shot, which covers at most 2.5 in the time given, so
  // he is met only in the case that moves him into the path.
  GameObject* shooter = Wall("shooter", {20, 5}, {0.5f, 0.5f}, "Enemies");
  GameObject* thing = nullptr;
  Target* target = nullptr;
  SimpleProjectile* other = nullptr;
  if (c.projectile) {
    other = Shot({10, 5}, {0, 1}, nullptr);
    // With an empty mask and no speed the second projectile stays passive, so whatever happens
    // comes from the contact handling of the shot under test.
    other->LayerCollision = {};  // it ignores ours
    other->Speed = 0;
    other->pointToGivePlayer = 100;
    thing = other->Object();
  } else if (c.ownerHit) {
    thing = shooter;
    shooter->transform().SetPosition({10, 5, 0});
  } else {
    thing = Wall("thing", {10, 5}, {0.5f, 0.5f}, c.layer);
    if (c.damageable) target = thing->AddComponent<Target>();
  }
  SimpleProjectile* shot = Shot({9, 5}, {1, 0}, shooter);
  shot->Speed = 5;
  // Once the shot has ended the raw pointer dangles; the Ref turns false instead and can be asked
  // every frame.
  Ref<GameObject> shotRef = shot->Object();
  // The shot starts one unit from the thing at 5 units a second, so contact comes within 0.2 s and
  // half a second is ample to tell that nothing ended it.
  bool ended = RunUntil([&] { return !shotRef; }, 0.5);
  EXPECT_EQ(ended, c.ends);
  if (target) {
    ASSERT_EQ(target->hits.size(), c.ends ? 1u : 0u);
  }
  if (target && c.ends) {
    EXPECT_FLOAT_EQ(target->hits[0].damage, 25);
    EXPECT_EQ(target->hits[0].force, Vec2(0, 0)) << "projectiles never push";
    // The victim is told of the projectile, not of its shooter.
    EXPECT_EQ(target->hits[0].instigator, "P Bullet(Clone)");
  }
  if (c.sound) {
    EXPECT_EQ(CountSounds(c.sound), 1);
  }
  if (other) {
    EXPECT_TRUE(Ref<GameObject>(thing)) << "the other projectile is not hurt";
    // The 100 points set on it are not paid out, as it took no damage.
    EXPECT_EQ(Gm().Point, 0);
  }
  EXPECT_EQ(Copies("Marker(Clone)"), c.ends ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactTest,
    ::testing::Values(
        ContactCase{.name = "IgnoredLayer", .layer = "Item", .damageable = true},
        ContactCase{.name = "Owner", .layer = "Enemies", .damageable = true, .ownerHit = true},
        ContactCase{.name = "Damageable",
                    .layer = "Enemies",
                    .damageable = true,
                    .ends = true,
                    .sound = "EnemyHit"},
        ContactCase{.name = "AnotherProjectile",
                    .layer = "Projectile",
                    .damageable = true,
                    .projectile = true,
                    .ends = true,
                    .sound = "BlockBump"},
        ContactCase{.name = "Wall", .layer = "Ground", .ends = true, .sound = "BlockBump"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttackTest, ShootingDownAnEnemyProjectileScoresForTheHero) {
  StartArmed();
  Gm().FloatingText = Assets::Load<Template>("../tests/fixtures/game/FloatingText.json");
  SimpleProjectile* enemyShot = Shot({10, 5}, {-1, 0}, nullptr);
  enemyShot->pointToGivePlayer = 100;
  // Both shots are held still so that they cannot touch; the damage is dealt by hand below with
  // the hero's shot as instigator.
  enemyShot->Speed = 0;
  SimpleProjectile* heroShot = Shot({9, 5}, {1, 0}, Find("Hero"));
  heroShot->Speed = 0;
  Ref<GameObject> enemyRef = enemyShot->Object();
  enemyShot->TakeDamage(1, {0, 0}, heroShot->Object());
  EXPECT_EQ(Gm().Point, 100);
  GameObject* text = Find("FloatingText(Clone)");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->transform().Position(), Vec3(10, 5, 0));
  auto* label = text->transform().GetChild(0)->gameObject().GetComponent<FakeFloatingText>();
  EXPECT_EQ(label->text, "+100");
  // Yellow: 235 / 255 is 0.92156863 and 4 / 255 is 0.015686275.
  EXPECT_EQ(label->color, (Color{1, 0.92156863f, 0.015686275f, 1}));
  // Score and text are there at once, while the removal is looked for only after a frame.
  engine.Frame();
  EXPECT_FALSE(enemyRef);

  SimpleProjectile* another = Shot({12, 5}, {-1, 0}, nullptr);
  another->pointToGivePlayer = 100;
  another->Speed = 0;
  Ref<GameObject> anotherRef = another->Object();
  // The hero in person is the instigator here, so the score stays at the earlier 100 although this
  // one also carries 100 points.
  another->TakeDamage(1, {0, 0}, Find("Hero"));  // not a projectile of the hero's
  engine.Frame();
  EXPECT_EQ(Gm().Point, 100);
  EXPECT_FALSE(anotherRef) << "it ends all the same";
}

TEST_F(AttackTest, AnEnemyShotHurtsTheHeroWithoutKnockBack) {
  StartArmed();
  GameObject* shooter = Wall("shooter", {20, 0.5f}, {0.5f, 0.5f}, "Enemies");
  Shot({3, 0.5f}, {-1, 0}, shooter);
  ASSERT_TRUE(RunUntil([&] { return Hero().Health < 100; }, 1));
  // One hit of 25 from the full 100.
  EXPECT_EQ(Hero().Health, 75);
  EXPECT_NEAR(Hero().velocity.x, 0, 1e-3);
}

}  // namespace
}  // namespace fen::game::testing
