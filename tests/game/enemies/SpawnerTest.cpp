/*
 * Checks hazards that act on a timer: a random spawner, a launcher with its flying shots, and a
 * bursting flame. The tests step the engine frame by frame, note the game time of frames in which
 * a count or the hero's health changed, and compare the gaps with the configured intervals. A
 * frame is 1/60 s, so an event is seen up to a frame late and the tolerances are written in
 * frames. Copies are recognised by their template name followed by "(Clone)", so renaming a
 * template breaks the counts.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/enemies/hazards/AutoSpawn.h"
#include "game/enemies/hazards/FlameFire.h"
#include "game/enemies/hazards/PathedProjectile.h"
#include "game/enemies/hazards/PathedProjectileSpawner.h"
#include "tests/game/enemies/HazardFixture.h"

namespace fen::game::testing {
namespace {

// A spawner of minions and crates at (30, 2), waiting 0.1 to 0.4 s between copies.
std::string Spawner(const std::string& fields) {
  // `fields` is pasted behind the last field, so it has to begin with a comma; an empty string
  // keeps the component's defaults for the rest.
  return R"([{"name": "Spawner", "position": [30, 2], "components": [
    {"type": "AutoSpawn", "fields": {"SpawnObjects": [")" +
         HazardTemplate("Minion.json") + R"(", ")" + HazardTemplate("Crate.json") +
         R"("], "TimeMin": 0.1, "TimeMax": 0.4, "spawnSound": "Spring")" + fields + "}}]}]";
}

class AutoSpawnTest : public HazardTest {
 protected:
  // The returned reference belongs to the level just loaded. Each call loads a new one, so fetch
  // the spawner again instead of keeping it across loads.
  AutoSpawn& Load(const std::string& fields = "") {
    LoadPlaying(Spawner(fields));
    return *Find("Spawner")->GetComponent<AutoSpawn>();
  }
  // Which template is drawn is random, so both names are added up.
  int Copies() { return CountNamed("Minion(Clone)") + CountNamed("Crate(Clone)"); }
  // Frame by frame for `seconds`: the game time of each frame in which copies appeared.
  std::vector<double> SpawnTimes(double seconds) {
    std::vector<double> times;
    for (int i = 0; i < int(seconds * 60); ++i) {
      int before = Copies();
      engine.Frame();
      // Records one time per frame however many copies appeared. The shortest wait of 0.1 s is six
      // frames, so one spawner cannot make two in the same frame.
      if (Copies() > before) times.push_back(Time::Get().time);
    }
    return times;
  }
};

// `plays` is how often Play is called, with 4 s between the calls; `copies` is the total after all
// of them.
struct CountCase {
  const char* what;
  int maxItemsSpawned;
  int plays;
  int copies;
};

TEST_F(AutoSpawnTest, SpawnsUpToItsCountAndOneWithoutACount) {
  // The limit acts as if tested after a copy is made, not before, which is why 0 and -2 still give
  // one copy.
  const std::vector<CountCase> cases = {
      {.what = "seven", .maxItemsSpawned = 7, .plays = 1, .copies = 7},
      {.what = "no count", .maxItemsSpawned = 0, .plays = 1, .copies = 1},
      {.what = "a negative count", .maxItemsSpawned = -2, .plays = 1, .copies = 1},
      // The count is reset only at start: a second start adds one and stops.
      {.what = "played again", .maxItemsSpawned = 7, .plays = 2, .copies = 8},
  };
  for (const CountCase& c : cases) {
    AutoSpawn& spawner = Load(R"(, "maxItemsSpawned": )" + std::to_string(c.maxItemsSpawned));
    for (int i = 0; i < c.plays; ++i) {
      spawner.Play();
      // Seven waits of at most 0.4 s take 2.8 s plus a little frame rounding, so 4 s lets the
      // longest case finish.
      RunSeconds(4);
    }
    EXPECT_EQ(Copies(), c.copies) << c.what;
    EXPECT_EQ(spawner.counter, c.copies) << c.what;
  }
}

TEST_F(AutoSpawnTest, WaitsARandomTimeBetweenItsBoundsTheSameForTheSameSeed) {
  std::vector<std::vector<double>> runs;
  for (int run = 0; run < 2; ++run) {
    // Seeded before loading, so random draws made during the load would repeat in the second run
    // too.
    Random::Seed(99);
    AutoSpawn& spawner = Load(R"(, "maxItemsSpawned": 20)");
    double started = Time::Get().time;
    spawner.Play();
    // Twenty waits of 0.4 s are 8 s, and up to a frame of rounding on each adds a third of a
    // second; 10 s is enough even then.
    std::vector<double> times = SpawnTimes(10);
    ASSERT_EQ(times.size(), 20u);
    double last = started;
    for (double& t : times) {
      // A wait ends at the first frame at or past it.
      EXPECT_GE(t - last, 0.1 - 1e-6);
      EXPECT_LE(t - last, 0.4 + 1.0 / 60 + 1e-6);
      // `last` must take the absolute time before `t` is made relative in the next statement. The
      // other way round, the next gap would mix the two kinds of time.
      std::exchange(last, t);
      t -= started;
    }
    runs.push_back(times);
    EXPECT_GT(CountNamed("Minion(Clone)"), 0) << "both templates are drawn";
    EXPECT_GT(CountNamed("Crate(Clone)"), 0) << "both templates are drawn";
  }
  // Times are counted from each run's own Play, so the runs compare equal even if the clock stood
  // elsewhere at the start. Equality is exact because the same seed must give the same frames.
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(AutoSpawnTest, CopiesAppearAtTheSpawnerWithItsSound) {
  AutoSpawn& spawner = Load(R"(, "maxItemsSpawned": 3, "spawnSoundVolume": 0.8)");
  spawner.Play();
  // The longest wait is 0.4 s, so half a second is sure to contain a copy.
  std::vector<double> times = SpawnTimes(0.5);
  ASSERT_FALSE(times.empty());
  for (auto& o : engine.GetScene().Objects())
    if (o->name == "Minion(Clone)" || o->name == "Crate(Clone)") {
      EXPECT_EQ(o->transform().Position(), Vec3(30, 2, 0));
      EXPECT_EQ(o->transform().Rotation(), 0);
    }
  std::vector<PlayedSound> sounds = Sounds();
  // Calling back() on an empty vector is undefined, so the test stops here if no sound was played.
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back().clip, "Spring");
  EXPECT_FLOAT_EQ(sounds.back().volume, 0.8f);
}

// The first level never calls Play, so its two copies can only come from autoSpawn. The second
// checks that the same level stays empty with the flag off.
TEST_F(AutoSpawnTest, StartsByItselfOnlyWhenSetTo) {
  Load(R"(, "autoSpawn": true, "maxItemsSpawned": 2)");
  RunSeconds(2);
  EXPECT_EQ(Copies(), 2);
  Load(R"(, "autoSpawn": false)");
  RunSeconds(2);
  EXPECT_EQ(Copies(), 0);
}

TEST_F(AutoSpawnTest, StopsOnceTheGameLeavesPlaying) {
  AutoSpawn& spawner = Load(R"(, "maxItemsSpawned": 7)");
  spawner.Play();
  while (Copies() < 2) engine.Frame();
  Gm().State = GameState::Dead;
  // Long enough for all seven copies, had the spawner gone on.
  RunSeconds(4);
  // The wait already begun still ends in a copy; no new wait is begun.
  EXPECT_EQ(Copies(), 3);
}

TEST_F(AutoSpawnTest, AnEmptyListSpawnsNothingButStillCounts) {
  // Equal bounds fix the wait at 0.1 s, so three rounds fit easily into the second that follows.
  LoadPlaying(R"([{"name": "Spawner", "components": [{"type": "AutoSpawn", "fields": {
    "SpawnObjects": [], "maxItemsSpawned": 3, "TimeMin": 0.1, "TimeMax": 0.1}}]}])");
  auto& spawner = *Find("Spawner")->GetComponent<AutoSpawn>();
  spawner.Play();
  RunSeconds(1);
  // The counter counts rounds and not copies, which lets a spawner with nothing to spawn still
  // reach its limit.
  EXPECT_EQ(spawner.counter, 3);
}

// A launcher at (30, 3) firing shots at a target at (36, 3), 6 units away at 3 units a second.
class LauncherTest : public HazardTest {
 protected:
  // A crate serves as the spawn effect because it stays in the scene: the number of crates tells
  // how many shots were fired, even after shots have burst. `fields` comes last and begins with a
  // comma.
  void LoadLauncher(const std::string& fields = "") {
    LoadPlaying(R"([{"name": "Target", "position": [36, 3]},
      {"name": "Launcher", "position": [30, 3], "components": [
        {"type": "PathedProjectileSpawner", "fields": {"Destination": "/Target",
         "Projectile": ")" +
                HazardTemplate("Shot.json") + R"(", "SpawnEffect": ")" +
                HazardTemplate("Crate.json") +
                R"(", "spawnSound": "Shoot", "speed": 3, "fireRate": 1)" + fields + "}}]}]");
  }
  // Leaves out shots already marked for destruction that are still in the scene's list. The scene
  // owns the objects, so the pointers are for immediate use and not for keeping over a frame.
  std::vector<GameObject*> Shots() {
    std::vector<GameObject*> out;
    for (auto& o : engine.GetScene().Objects())
      if (o->name == "Shot(Clone)" && !o->IsDestroying()) out.push_back(o.get());
    return out;
  }
};

TEST_F(LauncherTest, FiresEveryIntervalAndEachShotBurstsAtTheDestination) {
  LoadLauncher();
  // The clock reading of its start is where the first interval begins.
  double start = Find("Launcher")->GetComponent<PathedProjectileSpawner>()->nextFireRate;
  std::vector<double> fired, burst;
  float furthest = 0;
  bool soundWithShot = true;
  // Within 4.5 s shots leave at about 1, 2, 3 and 4 s. With 2 s of flight the first two burst at
  // about 3 and 4 s, and the last two are still in the air at the end.
  for (int i = 0; i < int(4.5 * 60); ++i) {
    int bursts = CountNamed("Burst(Clone)");
    engine.Frame();
    for (GameObject* s : Shots()) furthest = std::max(furthest, s->transform().Position().x);
    if (CountNamed("Burst(Clone)") > bursts) burst.push_back(Time::Get().time - start);
    if (CountNamed("Crate(Clone)") > int(fired.size())) {
      fired.push_back(Time::Get().time - start);
      // The count has to be exactly 1 in every firing frame, so it must not add up over the four
      // shots.
      soundWithShot = soundWithShot && CountSounds("Shoot") == 1;
    }
  }
  ASSERT_EQ(fired.size(), 4u) << "one shot a second";
  // The tolerance is one and a half frames, 0.025 s, for the frame in which the interval is
  // noticed.
  for (size_t i = 0; i < fired.size(); ++i) EXPECT_NEAR(fired[i], double(i + 1), 1.5 / 60);
  EXPECT_TRUE(soundWithShot);
  ASSERT_EQ(burst.size(), 2u) << "each shot flies two seconds";
  for (size_t i = 0; i < burst.size(); ++i) EXPECT_NEAR(burst[i], fired[i] + 2, 1.5 / 60);
  EXPECT_LE(furthest, 36.f) << "a shot never flies past its destination";
  EXPECT_EQ(Shots().size(), 2u);
  for (auto& o : engine.GetScene().Objects())
    if (o->name == "Burst(Clone)") {
      // A shot moves 3/60, or 0.05 units, per frame, so 0.1 allows it to burst up to two frames
      // short of the target.
      EXPECT_NEAR(o->transform().Position().x, 36, 0.1);
      EXPECT_NEAR(o->transform().Position().y, 3, 1e-4);
    }
}

TEST_F(LauncherTest, HoldsFireWhileTheGameIsNotPlaying) {
  LoadLauncher();
  Gm().State = GameState::Menu;
  // Three intervals pass unused. The single frame after play resumes must bring one shot and not
  // three, so missed shots do not pile up.
  RunSeconds(3);
  EXPECT_TRUE(Shots().empty());
  Gm().State = GameState::Playing;
  engine.Frame();
  EXPECT_EQ(Shots().size(), 1u) << "the time since the last shot is long past";
}

TEST_F(LauncherTest, AShotWithoutADestinationStaysWhereItIs) {
  // This writes Destination a second time in the same JSON object; the test relies on the later
  // value replacing the earlier one.
  LoadLauncher(R"(, "Destination": null)");
  // The shot leaves at about 1 s and has half a second in which it would have moved if it could.
  RunSeconds(1.5);
  ASSERT_EQ(Shots().size(), 1u);
  EXPECT_EQ(Shots()[0]->transform().Position(), Vec3(30, 3, 0));
}

// `by` is compared as text in the test. A string matching none of the branches, such as "nothing",
// leaves the instigator null.
struct ShotDownCase {
  const char* what;
  bool canBeKill;
  const char* by;  // "hero bullet", "stranger bullet", "hero melee", "nothing"
  bool destroyed;
  int points;
};

// Any hit may destroy a killable shot, but points need an instigator that is a projectile and is
// owned by the hero.
TEST_F(HazardTest, AShotDownShotGivesPointsOnlyForTheHerosBullet) {
  const std::vector<ShotDownCase> cases = {
      {.what = "hero's bullet",
       .canBeKill = true,
       .by = "hero bullet",
       .destroyed = true,
       .points = 30},
      {.what = "another's bullet",
       .canBeKill = true,
       .by = "stranger bullet",
       .destroyed = true,
       .points = 0},
      {.what = "a melee swing",
       .canBeKill = true,
       .by = "hero melee",
       .destroyed = true,
       .points = 0},
      {.what = "no instigator", .canBeKill = true, .by = "nothing", .destroyed = true, .points = 0},
      {.what = "cannot be killed",
       .canBeKill = false,
       .by = "hero bullet",
       .destroyed = false,
       .points = 0},
  };
  for (const ShotDownCase& c : cases) {
    // The turret does nothing here except serve as a foreign owner for the stranger's bullet.
    LoadLevel(R"([{"name": "Turret", "position": [40, 5]}])");
    GameObject* shot =
        Instantiate(Assets::Load<Template>(HazardTemplate("Shot.json")), {25, 4, 0}, 0);
    auto* pathed = shot->GetComponent<PathedProjectile>();
    pathed->canBeKill = c.canBeKill;
    GameObject* instigator = nullptr;
    std::string by = c.by;
    if (by == "hero bullet" || by == "stranger bullet") {
      instigator = HeroBullet({-20, 8, 0});
      // The stranger's bullet is a hero's bullet with the owner replaced, so ownership is the only
      // difference between the two cases.
      if (by == "stranger bullet") instigator->GetComponent<Projectile>()->Owner = Find("Turret");
    } else if (by == "hero melee") {
      instigator = Hero().Object();
    }
    int before = Gm().Point;
    pathed->TakeDamage(25, {0, 0}, instigator);
    // The shot is still there until the frame runs, so the second call reaches it. Burst, sound
    // and the 30 points must nevertheless come once, not twice.
    pathed->TakeDamage(25, {0, 0}, instigator);  // a second hit in the same frame
    // Destruction takes effect with the frame, so the objects are counted after it.
    engine.Frame();
    EXPECT_EQ(CountNamed("Shot(Clone)") == 0, c.destroyed) << c.what;
    EXPECT_EQ(CountNamed("Burst(Clone)"), c.destroyed ? 1 : 0) << c.what;
    EXPECT_EQ(CountSounds("EnemyDie"), c.destroyed ? 1 : 0) << c.what;
    EXPECT_EQ(Gm().Point - before, c.points) << c.what;
    std::vector<std::string> texts = FloatingTexts();
    EXPECT_EQ(texts, c.points ? std::vector<std::string>{"+30"} : std::vector<std::string>{})
        << c.what;
  }
}

// Here the hit comes from the bullet meeting the shot 2 units ahead of it, not from calling
// TakeDamage directly, so the way from collision to score is covered too.
TEST_F(HazardTest, TheHerosBulletShootsAShotDownInFlight) {
  LoadLevel();
  Instantiate(Assets::Load<Template>(HazardTemplate("Shot.json")), {25, 4, 0}, 0);
  HeroBullet({23, 4, 0});
  RunSeconds(0.5);
  EXPECT_EQ(CountNamed("Shot(Clone)"), 0);
  EXPECT_EQ(Gm().Point, 30);
  ASSERT_EQ(FloatingTexts(), std::vector<std::string>{"+30"});
}

// A flame at (20, 0.5) bursting every 3 s; the hero stands in it.
class FlameTest : public HazardTest {
 protected:
  // Here `fields` is the whole content of the object, so unlike in the other loaders it takes no
  // leading comma. The hero stands 0.3 to the right of the flame's centre, inside its 1.6 wide
  // box, which also settles the direction of the push. His health of 1000 outlasts the bursts.
  void LoadFlame(const std::string& fields = "") {
    LoadLevel(R"([{"name": "Flame", "position": [20, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1.6, 1.6]}},
      {"type": "FlameFire", "fields": {)" +
              fields + "}}]}]");
    flame = Find("Flame")->GetComponent<FlameFire>();
    Hero().Health = 1000;
    Hero().transform().SetPosition({20.3f, 0.5f, 0});
  }
  // Frame by frame: the game time of each frame in which the hero was hurt.
  std::vector<double> HurtTimes(double seconds) {
    std::vector<double> times;
    for (int i = 0; i < int(seconds * 60); ++i) {
      int before = Hero().Health;
      engine.Frame();
      if (Hero().Health < before) times.push_back(Time::Get().time);
    }
    return times;
  }
  FlameFire* flame = nullptr;
};

// With a burst every 3 s, 7 s contain those at about 3 and 6 s. Two burns of the default 50 leave
// 900.
TEST_F(FlameTest, BurnsAHeroStandingInItOncePerBurstWithAPush) {
  LoadFlame();
  std::vector<double> times = HurtTimes(7);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[1] - times[0], 3, 1.5 / 60);
  EXPECT_EQ(Hero().Health, 1000 - 2 * 50);
  EXPECT_FLOAT_EQ(Hero().velocity.x, 10) << "pushed away from the flame";
  // This flame has no Animator whose clip could end the burst, yet it is no longer firing.
  EXPECT_FALSE(flame->isFiring);
}

TEST_F(FlameTest, AnEndedBurstBurnsNobodyAndANewRateCountsFromTheNextCycle) {
  LoadFlame(R"("fireRate": 1, "damageToPlayer": 20)");
  // The hero is kept outside, so the first burst finds nobody and is still firing when the loop
  // ends. Stopped is then called by hand, before he is put into the flame.
  Hero().transform().SetPosition({-20, 0.5f, 0});
  while (!flame->isFiring) engine.Frame();
  double fired = Time::Get().time;
  flame->Stopped();
  flame->fireRate = 2;
  Hero().transform().SetPosition({20.3f, 0.5f, 0});
  // The burst after this comes 1 s later, on the old rate, and the next after 2 s on the new one.
  // Burns are therefore expected at about 1 and 3 s, both inside the 3.5 s.
  std::vector<double> times = HurtTimes(3.5);
  ASSERT_EQ(times.size(), 2u) << "the ended burst left him alone";
  EXPECT_NEAR(times[0] - fired, 1, 1.5 / 60) << "the wait under way had read 1 s";
  EXPECT_NEAR(times[1] - times[0], 2, 1.5 / 60);
  EXPECT_EQ(Hero().Health, 1000 - 2 * 20);
}

// The burst's clip ends the burst: a hero walking in after it is not burnt.
TEST_F(FlameTest, ItsAnimationShowsTheBurstAndEndsIt) {
  LoadLevel(R"([{"name": "Flame", "position": [20, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1.6, 1.6]}},
      {"type": "Animator", "fields": {"controller": ")" +
            HazardTemplate("flame.anim.json") + R"("}},
      {"type": "FlameFire", "fields": {"fireRate": 1}}]}])");
  flame = Find("Flame")->GetComponent<FlameFire>();
  auto* anim = Find("Flame")->GetComponent<Animator>();
  EXPECT_TRUE(anim->IsInState("Idle"));
  // Just past the first burst at 1 s, while its clip is still playing.
  RunSeconds(1.1);
  EXPECT_TRUE(anim->IsInState("Burn")) << anim->CurrentState();
  EXPECT_TRUE(flame->isFiring);
  RunSeconds(0.5);
  EXPECT_FALSE(flame->isFiring) << "the clip's event ended the burst";
  int health = Hero().Health;
  Hero().transform().SetPosition({20.3f, 0.5f, 0});
  // The run now stands at about 1.6 s and ends near 1.8 s, before the next burst at 2 s. Waiting
  // longer would let that burst burn him and fail the test for the wrong reason.
  RunSeconds(0.2);
  EXPECT_EQ(Hero().Health, health);
}

}  // namespace
}  // namespace fen::game::testing
