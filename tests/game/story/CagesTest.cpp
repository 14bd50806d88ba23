// Cages, the ghost and the cloaked men in a small level: a cage with three animals and hearts
// at x = 20, a bird cage at x = 30 and one with no free birds at x = 33; the ghost waiting at
// x = 9, then at x = -5, with trigger points at x = 1.5, 3 and -12 and a sun that counts its
// faces; the bunny at x = 40 with its cloaked man at x = 48, the spider at x = 60 with its
// cloaked man at x = 67. Both men laugh a 1.5 s line. The hero stands at x = 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Collider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/components/Text.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/story/cages/CloakManCues.h"
#include "game/story/cages/GhostController.h"
#include "game/story/cages/ISunFaces.h"
#include "game/story/cages/cage.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {
namespace {

// Drives the cages, the ghost and the cloaked men through a loaded level and checks the trace they
// leave in the scene, the log and the game's counters. The probes are components of that level:
// one counts the calls it receives, the others answer with a flag the test raises. LoadLevel has
// to come first, because the accessors follow singletons and look-ups without a null check. After
// it, PutHero and Shoot bring about a contact and step physics; the tests then run frames and
// compare what happened with times and distances worked out from the fixture.
class SunProbe final : public Component, public ISunFaces {
 public:
  int shocks = 0;
  int laughs = 0;
  void Shocked() override { ++shocks; }
  void HAppy() override { ++laughs; }
};

// The story moments that call the cloaked men: a flag the test raises.
class BunnySaverProbe final : public Component, public IBunnySaved {
 public:
  bool called = false;
  Ref<GameObject> bunny;
  bool CloakManCalled() const override { return called; }
  GameObject* CalledTo() const override { return bunny.Get(); }
};

class SpiderProbe final : public Component, public ISpiderThanked {
 public:
  bool called = false;
  bool CloakManCalled() const override { return called; }
  GameObject* CalledTo() const override { return Object(); }
};

// Runs the registrations during static initialisation, before main starts a test, since a scene
// file can only name component types that are registered. The constant itself is there for that
// side effect.
const bool kProbesRegistered = [] {
  RegisterType<SunProbe>("SunProbe");
  RegisterType<BunnySaverProbe>("BunnySaverProbe").Field("bunny", &BunnySaverProbe::bunny);
  RegisterType<SpiderProbe>("SpiderProbe");
  return true;
}();

constexpr double kLaughLength = 1.5;

class CagesTest : public GameTest {
 protected:
  // Loads one fixture file under the given scene name and build index, so the same level serves
  // cases that differ only by scene. The frame lets the components start, and an error logged by
  // then fails the test. The state is set only if there is a GameManager; a test that goes through
  // Gm() needs one.
  void LoadLevel(const std::string& scene = "World 1-3", int buildIndex = 3) {
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/story/cages/level.json";
    ASSERT_TRUE(engine.LoadSceneFileNow(path, scene, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    engine.Frame();
    for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    if (GameManager::Instance) GameManager::Instance->State = GameState::Playing;
  }
  GameManager& Gm() { return *GameManager::Instance; }
  GameObject& Obj(const char* path) { return *engine.GetScene().Find(path); }
  template <class T>
  T& On(const char* path) {
    return *Obj(path).GetComponent<T>();
  }
  SunProbe& Sun() { return On<SunProbe>("Sun"); }
  GhostController& Ghosts() { return *GhostController::instance; }
  GameObject& Ghost() { return *Ghosts().ghost; }
  float GhostAlpha() { return Ghost().GetComponent<SpriteRenderer>()->color.a; }
  void PutHero(float x) {
    Player::Instance->transform().SetPosition({x, 0.5f, 0});
    StepPhysics();
  }
  void Shoot(Vec3 at) {
    PlaceHeroBullet(at);
    StepPhysics();
  }
  // Skips objects already marked for destruction, which can still be in the scene's list, so a
  // bullet the cage has just taken counts as gone.
  int CountNamed(const std::string& name) {
    int n = 0;
    for (auto& o : engine.GetScene().Objects()) n += o->name == name && !o->IsDestroying();
    return n;
  }
};

// The hit itself disables the collider, starts the break and sets out the animals; the task, the
// points and the hearts come 1.5 s later. The counters are therefore saved up front and compared
// both before and after the cage vanishes.
TEST_F(CagesTest, AShotBreaksTheCageOnceAndFreeingTheAnimalsCountsATask) {
  LoadLevel();
  auto& theCage = On<cage>("Cage");
  int points = Gm().Point, tasks = Gm().trashCount;

  Shoot({20, 3, 0});
  EXPECT_FALSE(Obj("Cage").GetComponent<Collider2D>()->Enabled());
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 0) << "the cage takes the bullet";
  EXPECT_TRUE(theCage.animator->GetBool("break"));
  EXPECT_EQ(Obj("/Animals/A0").transform().Position(), (Vec3{19.6f, 1.0f, 0}));
  EXPECT_EQ(Obj("/Animals/A1").transform().Position(), (Vec3{20, 1.5f, 0}));
  EXPECT_EQ(Obj("/Animals/A2").transform().Position(), (Vec3{20.4f, 2.0f, 1}));

  Shoot({20, 3, 0});
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 1) << "a broken cage leaves the next shot alone";

  // The blink starts half a second after the shot: five times half faded, 0.2 s each.
  auto* look = Obj("Cage").GetComponent<SpriteRenderer>();
  // Takes the time of each change from unfaded to faded, not of each faded frame. The blinks begin
  // at 0.5, 0.7, 0.9, 1.1 and 1.3 s: five entries, with 1.3 - 0.5 = 0.8 s from first to last.
  std::vector<double> fadedAt;
  bool wasFaded = false;
  // t counts from the first shot, so it begins at two frames instead of zero. It stops short of
  // 1.5 s so that the checks after the loop still see the cage.
  for (double t = 2 * kFrame; t < 1.45; t += kFrame) {
    engine.Frame();
    bool faded = look->color.a == 0.5f;
    if (faded && !wasFaded) fadedAt.push_back(t);
    wasFaded = faded;
  }
  ASSERT_EQ(fadedAt.size(), 5u);
  EXPECT_NEAR(fadedAt[0], 0.5, 2 * kFrame);
  EXPECT_NEAR(fadedAt[4] - fadedAt[0], 0.8, 2 * kFrame);
  EXPECT_TRUE(look->Enabled());
  EXPECT_EQ(Gm().trashCount, tasks) << "counted when it vanishes";

  RunSeconds(0.1);
  EXPECT_FALSE(look->Enabled()) << "gone 1.5 s after the shot";
  EXPECT_EQ(theCage.blinkCount, 5);
  EXPECT_EQ(Gm().trashCount, tasks + 1);
  EXPECT_EQ(Gm().Point, points + 500);
  EXPECT_TRUE(Obj("Hearts").ActiveSelf());
  EXPECT_TRUE(On<ParticleSystem>("Hearts").IsPlaying());
  EXPECT_TRUE(Log::Contains("Not null Open HEart"));
  GameObject* floating = engine.GetScene().Find("FloatingText(Clone)");
  ASSERT_NE(floating, nullptr);
  auto* label = floating->transform().GetChild(0)->gameObject().GetComponent<ui::Text>();
  EXPECT_EQ(label->text, "+500");
  EXPECT_EQ(label->color, (Color{1, 0.92156863f, 0.015686275f, 1}));

  RunSeconds(2);
  EXPECT_EQ(Gm().trashCount, tasks + 1) << "freed once";
}

// Calls SpreadHeart directly, without a shot, to reach the branch for a cage with no hearts set:
// it has to log and return.
TEST_F(CagesTest, ACageWithoutHeartsSaysSo) {
  LoadLevel();
  On<cage>("PlainCage").SpreadHeart();
  EXPECT_TRUE(Log::Contains("Is null"));
}

// No shot is fired: the change of state alone opens the cages, within one frame.
TEST_F(CagesTest, TheBirdsAreSetFreeWhenTheLevelIsFinished) {
  LoadLevel();
  RunSeconds(0.5);
  EXPECT_TRUE(Obj("/BirdCage/In0").ActiveSelf()) << "caged while the level is played";
  Gm().State = GameState::Finish;
  engine.Frame();
  for (const char* caged : {"/BirdCage/In0", "/BirdCage/In1", "/EmptyBirdCage/In"})
    EXPECT_FALSE(Obj(caged).ActiveSelf()) << caged;
  for (const char* free : {"Free0", "Free1"}) {
    GameObject* bird = nullptr;
    for (auto& o : engine.GetScene().Objects())
      if (o->name == free) bird = o.get();
    EXPECT_TRUE(bird->ActiveSelf()) << free;
  }
  EXPECT_FALSE(Obj("BirdCage").GetComponent<SpriteRenderer>()->Enabled());
  EXPECT_TRUE(Obj("EmptyBirdCage").GetComponent<SpriteRenderer>()->Enabled())
      << "a cage with no free birds to show stays";
}

struct GhostCase {
  const char* scene;
  int buildIndex;
  bool sunReacts;
};

// Adds only the parameter interface, because CagesTest already brings the gtest base class;
// TestWithParam would bring it in a second time and make it ambiguous.
class GhostTest : public CagesTest, public ::testing::WithParamInterface<GhostCase> {};

// Takes the ghost through a full glide from x = 9, one from x = -5 that ends at once, and one
// after both start points are used. number becomes 1, then 2, and stays there, as no third start
// point is left.
TEST_P(GhostTest, GlidesFadingToTheHeroVanishesAndWaitsAtItsNextPoint) {
  const GhostCase& c = GetParam();
  LoadLevel(c.scene, c.buildIndex);
  int sun = c.sunReacts ? 1 : 0;
  EXPECT_EQ(Ghost().transform().Position(), (Vec3{9, 0.9f, 0}));
  EXPECT_FALSE(Ghost().ActiveSelf()) << "hidden until a trigger point";
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Ghost().transform().Position().x, 9);

  // The hero stops 0.3 from the trigger point at x = 1.5, near enough to touch it. The later
  // places, 2.7 and -11.7, keep the same 0.3 from the points at 3 and -12.
  PutHero(1.2f);
  EXPECT_TRUE(Ghosts().fadeinOut);
  EXPECT_TRUE(Ghost().ActiveSelf());
  EXPECT_FALSE(On<Collider2D>("/GhostPoints/G0").Enabled());
  EXPECT_EQ(Sun().shocks, sun);
  EXPECT_EQ(Log::Contains("SHOCKED"), c.sunReacts);

  // Gliding at 4 units a second, fading as it nears the hero.
  float x = Ghost().transform().Position().x, alpha = GhostAlpha();
  int frames = 0;
  float lastAlpha = alpha;
  while (Ghosts().fadeinOut && frames < 5 * 60) {
    // Read before the frame, because the frame in which the ghost vanishes also turns its colour
    // back to white and moves it to the next start point. The break below skips the step checks
    // for the same reason.
    lastAlpha = GhostAlpha();
    engine.Frame();
    ++frames;
    if (!Ghosts().fadeinOut) break;
    EXPECT_TRUE(Ghost().ActiveSelf());
    EXPECT_NEAR(x - Ghost().transform().Position().x, 4 * kFrame, 1e-4) << frames;
    EXPECT_LE(GhostAlpha(), alpha + 1e-6f) << frames;
    x = Ghost().transform().Position().x;
    alpha = GhostAlpha();
  }
  // From x = 9 to the hero at 1.2 is 7.8 units, which takes 1.95 s at 4 units a second.
  EXPECT_NEAR(frames * kFrame, (9 - 1.2) / 4, 3 * kFrame) << "vanishes once past the hero";
  EXPECT_LT(lastAlpha, 0.05f) << "all but faded by the time it reaches him";
  EXPECT_FALSE(Ghost().ActiveSelf());
  EXPECT_EQ(Ghosts().number, 1);
  EXPECT_EQ(Ghost().transform().Position(), (Vec3{-5, 0.9f, 0})) << "at its next start point";
  EXPECT_EQ(Ghost().GetComponent<SpriteRenderer>()->color, Color::White());
  EXPECT_EQ(Ghosts().lerpedColor, Color::White());
  EXPECT_EQ(Sun().laughs, sun);
  EXPECT_EQ(Log::Contains("HAPPY"), c.sunReacts);

  // The hero is already past the next start point: the ghost vanishes in its first step.
  PutHero(2.7f);
  EXPECT_FALSE(Ghosts().fadeinOut);
  EXPECT_FALSE(Ghost().ActiveSelf());
  EXPECT_EQ(Ghosts().number, 2);
  EXPECT_EQ(Sun().shocks, 2 * sun);
  EXPECT_EQ(Sun().laughs, 2 * sun);

  // After the last start point it glides again from where it went.
  float from = Ghost().transform().Position().x;
  EXPECT_LT(from, -5);
  PutHero(-11.7f);
  RunSeconds(0.5);
  EXPECT_TRUE(Ghost().ActiveSelf());
  // Half a second of gliding is 2 units, while the hero is some 6.7 units from the start near x =
  // -5, so the ghost is still on its way when checked.
  EXPECT_NEAR(Ghost().transform().Position().x, from - 2, 0.1);
  EXPECT_EQ(Ghosts().number, 2);
}

// Cases are named by build index, since gtest accepts only letters, digits and underscores there
// and the scene names hold spaces and hyphens.
INSTANTIATE_TEST_SUITE_P(
    Scenes, GhostTest,
    ::testing::Values(GhostCase{.scene = "World 1-3", .buildIndex = 3, .sunReacts = false},
                      GhostCase{.scene = "World 1-4", .buildIndex = 6, .sunReacts = true}),
    [](const auto& info) { return std::to_string(info.param.buildIndex); });

struct CloakManCase {
  const char* scene;
  int buildIndex;
  const char* man;
  const char* other;  // the other cloaked man, who is not called
  const char* goal;
  float goalX;
  float stopDistance;
  bool endsLevel;  // the laugh's end also ends the level, keeping what was gathered
};

class CloakManTest : public CagesTest, public ::testing::WithParamInterface<CloakManCase> {
 protected:
  void Call() {
    if (std::string(GetParam().goal) == "Bunny")
      On<BunnySaverProbe>("Rescuer").called = true;
    else
      On<SpiderProbe>("Spider").called = true;
  }
  float ManX() { return Obj(GetParam().man).transform().Position().x; }
};

TEST_P(CloakManTest, WalksUpLaughsAndTheLaughEndsTheLevel) {
  const CloakManCase& c = GetParam();
  LoadLevel(c.scene, c.buildIndex);
  GameObject& finish = Obj("/Screens/Finish");
  auto& goalAnim = On<Animator>(c.goal);
  auto& manAnim = On<Animator>(c.man);
  auto& voice = On<AudioSource>(c.man);
  float start = ManX(), otherStart = Obj(c.other).transform().Position().x;
  RunSeconds(1);
  EXPECT_FLOAT_EQ(ManX(), start) << "waits to be called";
  EXPECT_FALSE(finish.ActiveSelf());

  GameManager* game = GameManager::Instance.Get();
  // An amount that can't be mistaken for the -1 read further down when no coins have been stored.
  if (game) game->Coin = 7;
  Call();
  engine.Frame();
  EXPECT_FALSE(goalAnim.Enabled());
  RunSeconds(0.5);
  // He walks from the very first frame after the call, so that frame is added to the half second.
  EXPECT_NEAR(start - ManX(), 2 * (0.5 + kFrame), 1e-3) << "2 units a second";

  // He stops on the first frame closer than the stop distance, and laughs.
  for (int i = 0; i < 20 * 60 && !manAnim.GetBool("Laugh"); ++i) engine.Frame();
  // From x = 48 to within 2 of x = 40 is 6 units, about 3 s; from 67 to within 3 of 60 is 4 units,
  // about 2 s. The loop allows far more, so a man who never laughs fails here.
  ASSERT_TRUE(manAnim.GetBool("Laugh"));
  EXPECT_LT(ManX() - c.goalX, c.stopDistance);
  // One frame's walk is 2 * kFrame, so the first position inside the stop distance lies at most
  // that deep; 2.5 leaves room for rounding.
  EXPECT_GT(ManX() - c.goalX, c.stopDistance - 2.5 * kFrame);
  EXPECT_TRUE(voice.IsPlaying());
  float stoppedAt = ManX();

  RunSeconds(kLaughLength - 0.1);
  EXPECT_FALSE(finish.ActiveSelf()) << "not while he laughs";
  RunSeconds(0.2);
  EXPECT_TRUE(finish.ActiveSelf());
  // Without a GameManager the left side is false, which passes only in a case that does not expect
  // the level to end.
  EXPECT_EQ(game && game->State == GameState::Finish, c.endsLevel);
  EXPECT_EQ(Prefs::GetInt("Coins", -1), c.endsLevel ? 7 : -1) << "the level's coins kept";
  EXPECT_FALSE(manAnim.Enabled());
  EXPECT_FALSE(voice.Enabled());
  EXPECT_FLOAT_EQ(ManX(), stoppedAt);
  EXPECT_FLOAT_EQ(Obj(c.other).transform().Position().x, otherStart) << "the other man stays";

  // Hidden by hand, the screen would come up again within the half second if he kept asking for
  // it.
  finish.SetActive(false);
  RunSeconds(0.5);
  EXPECT_FALSE(finish.ActiveSelf()) << "the finish screen is asked for once";
}

INSTANTIATE_TEST_SUITE_P(Scenes, CloakManTest,
                         ::testing::Values(CloakManCase{.scene = "BunnyScene",
                                                        .buildIndex = 5,
                                                        .man = "CloakMan",
                                                        .other = "CloakManAgain",
                                                        .goal = "Bunny",
                                                        .goalX = 40,
                                                        .stopDistance = 2,
                                                        .endsLevel = false},
                                           CloakManCase{.scene = "World 1-3",
                                                        .buildIndex = 3,
                                                        .man = "CloakManAgain",
                                                        .other = "CloakMan",
                                                        .goal = "Spider",
                                                        .goalX = 60,
                                                        .stopDistance = 3,
                                                        .endsLevel = true}),
                         [](const auto& info) { return std::string(info.param.goal); });

}  // namespace
}  // namespace fen::game::testing
