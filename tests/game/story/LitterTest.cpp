// Litter in a small level: the littering wolf with three runs (homes at x = 10, 20, 30; the
// second run's mark at x = 16, the others far left), five litter triggers far to the left, two
// pieces lying ready (one tagged "sign"), the bin up at x = -10 and the barrier at x = 40,
// which asks for five tasks. The hero stands at x = 0 unless a test moves him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components/Collider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/story/litter/LitterController.h"
#include "game/story/litter/moveToTrashBin.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {
namespace {

// Plays the littering wolf's runs, the collecting of pieces by touch or shot, and the barrier that
// opens on the task count. LoadLevel comes first and sets the state to Playing, without which the
// wolf does not move; the accessors then reach the level through singletons. PutHero and Shoot
// bring about contacts, while FinishRun and Dropped wait for a run and gather what it left. Wolf,
// pieces and barrier meet in the GameManager: its state lets the wolf run, and its trashCount
// grows with each piece collected and is what the barrier compares.
class LitterTest : public GameTest {
 protected:
  void LoadLevel(const std::string& scene = "World 1-1", int buildIndex = 1) {
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/story/litter/level.json";
    ASSERT_TRUE(engine.LoadSceneFileNow(path, scene, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    engine.Frame();
    for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    Gm().State = GameState::Playing;
  }
  GameManager& Gm() { return *GameManager::Instance; }
  LitterController& Litter() { return *LitterController::instance; }
  GameObject& Wolf() { return *Litter().wolf; }
  GameObject& Hero() { return *Player::Instance->Object(); }
  Vec3 HeroAt() { return Hero().transform().Position(); }
  void PutHero(float x) {
    Hero().transform().SetPosition({x, 0.5f, 0});
    StepPhysics();
  }
  // The hero steps into a trigger and back to his place at x = 0.
  void Touch(const char* trigger) {
    // Each PutHero steps physics, so the contact is reported before the hero leaves again. Going
    // back matters as well: the wolf drops its first piece near the hero, and the positions
    // expected by the tests assume that he is at x = 0.
    PutHero(engine.GetScene().Find(std::string("/Triggers/") + trigger)->transform().Position().x);
    PutHero(0);
  }
  bool TriggerUsed(const char* trigger) {
    auto* box =
        engine.GetScene().Find(std::string("/Triggers/") + trigger)->GetComponent<Collider2D>();
    return !box->Enabled();
  }
  // Frames until the current run has ended; false if it did not within 20 s.
  bool FinishRun() {
    // The frame limit turns a run that never ends into a failed check instead of a hanging test.
    for (int i = 0; i < 20 * 60 && Litter().isLittering; ++i) engine.Frame();
    return !Litter().isLittering;
  }
  // Collects by the name given to dropped pieces, so the two lying ready, \"Piece\" and \"Sign\",
  // are left out, as are pieces being destroyed. The result keeps the order of the scene's list,
  // and the tests rely on an earlier drop standing before a later one.
  std::vector<GameObject*> Dropped() {
    std::vector<GameObject*> out;
    for (auto& o : engine.GetScene().Objects())
      if (o->name == "litter" && !o->IsDestroying()) out.push_back(o.get());
    return out;
  }
  void Shoot(Vec3 at) {
    PlaceHeroBullet(at);
    StepPhysics(2);
  }
};

TEST_F(LitterTest, TheWolfRunsOncePerTriggerInOrderAndThenIsGone) {
  LoadLevel();
  EXPECT_EQ(Wolf().transform().Position(), (Vec3{10, 0.4f, 0})) << "waits at its first home";
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Wolf().transform().Position().x, 10) << "no run before a trigger";

  Touch("T0");
  EXPECT_TRUE(Litter().isLittering);
  EXPECT_TRUE(TriggerUsed("T0"));
  // Taken out of play in the middle of a run, the wolf has to stop where it is and keep the run
  // open, so that it goes on once the state is Playing again.
  Gm().State = GameState::Dead;
  float frozenAt = Wolf().transform().Position().x;
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Wolf().transform().Position().x, frozenAt) << "only play moves the wolf";
  Gm().State = GameState::Playing;
  RunSeconds(0.2);
  EXPECT_TRUE(Litter().animator->GetBool("run"));
  EXPECT_FALSE(Wolf().GetComponent<SpriteRenderer>()->flipX) << "faces left coming in";

  ASSERT_TRUE(FinishRun());
  std::vector<GameObject*> pieces = Dropped();
  ASSERT_EQ(pieces.size(), 2u) << "one coming in, one going home";
  Vec3 first = pieces[0]->transform().Position();
  EXPECT_GT(first.x, 0);
  EXPECT_LT(first.x, 1) << "dropped just in front of the hero";
  EXPECT_NEAR(first.y, -0.1f, 1e-4f);
  EXPECT_GT(pieces[1]->transform().Position().x, 10) << "dropped past its home";
  EXPECT_EQ(Litter().number, 1);
  EXPECT_EQ(Wolf().transform().Position(), (Vec3{20, 0.4f, 0})) << "waits at the next home";
  EXPECT_FALSE(Litter().animator->GetBool("run"));
  EXPECT_TRUE(Wolf().GetComponent<SpriteRenderer>()->flipX) << "still facing home";
  int tasks = Gm().trashCount;
  // Puts the hero on the piece dropped near him, which removes it from the scene; the indices and
  // counts of later Dropped calls build on that.
  PutHero(first.x);
  EXPECT_EQ(Gm().trashCount, tasks + 1) << "a dropped piece is collected like any other";
  PutHero(0);

  Touch("T0");
  RunSeconds(1);
  EXPECT_FALSE(Litter().isLittering) << "a used trigger does nothing";
  EXPECT_FLOAT_EQ(Wolf().transform().Position().x, 20);

  // Any trigger starts the next run. This one has its mark at x = 16, short of the hero:
  // the wolf drops there and turns back. A trigger touched during the run is used up.
  Touch("T2");
  RunSeconds(0.2);
  Touch("T3");
  EXPECT_TRUE(TriggerUsed("T3"));
  ASSERT_TRUE(FinishRun());
  pieces = Dropped();
  ASSERT_EQ(pieces.size(), 3u) << "the collected one is gone";
  // With the first piece collected, index 0 is the one dropped on the way home in the first run
  // and index 1 is this run's drop at the mark. The wolf comes from x = 20, so it passes 16 by
  // less than one frame's step, hence the narrow range from 15.8 to 16.
  EXPECT_LE(pieces[1]->transform().Position().x, 16);
  EXPECT_GT(pieces[1]->transform().Position().x, 15.8f);
  RunSeconds(1);
  EXPECT_EQ(Litter().number, 2) << "no run for the trigger touched during one";

  Touch("T1");
  ASSERT_TRUE(FinishRun());
  EXPECT_EQ(Litter().number, 3);
  EXPECT_FALSE(Wolf().ActiveSelf());
  EXPECT_TRUE(Log::Contains("Littering Wolf is Deactivated"));

  Touch("T4");
  RunSeconds(2);
  EXPECT_EQ(Litter().number, 3) << "three homes, three runs";
  EXPECT_FALSE(Wolf().ActiveSelf());
  // Three runs with two drops each make 6 pieces, less the one collected; the fourth trigger adds
  // none.
  EXPECT_EQ(Dropped().size(), 5u);
}

// The level is loaded first because LoadLevel fails on any logged error, whereas this test wants
// errors. Two faulty controllers are then added: Broken has nothing set, and NoRun has a run point
// but no litter points and a wolf whose animator lacks the \"run\" bool.
TEST_F(LitterTest, ABrokenSetUpIsReportedAndNothingRuns) {
  LoadLevel();
  auto doc = nlohmann::json::parse(R"js({"scene": "Extra", "objects": [
      {"name": "Broken", "components": [{"type": "LitterController"}]},
      {"name": "Still", "components": [{"type": "Animator"}]},
      {"name": "NoRun", "components": [{"type": "LitterController", "fields": {
        "wolf": "/Still", "speed": 5, "runPoints": ["/Broken"]}}]}]})js");
  SceneFileResult built = BuildSceneJson(engine.GetScene(), doc, "broken.json");
  ASSERT_TRUE(built.ok);
  // Building alone is not enough: the new objects are activated and given a frame, and the
  // messages about the set-up are checked after that.
  engine.GetScene().Activate(built.roots);
  engine.Frame();
  EXPECT_TRUE(Log::ContainsError("Broken: no wolf"));
  EXPECT_TRUE(Log::ContainsError("Broken: no runPoints"));
  EXPECT_TRUE(Log::ContainsError("NoRun: fewer litterPoints than runPoints"));
  // The last controller woken is the scene's: its wolf has no "run" to run with.
  Touch("T0");
  RunSeconds(1);
  EXPECT_TRUE(Log::ContainsError("has no bool \"run\""));
  // The touch still opens a run, but it stays at its start, so no piece is dropped and isLittering
  // stays true.
  EXPECT_TRUE(LitterController::instance->isLittering) << "the run waits for a wolf that runs";
  EXPECT_TRUE(Dropped().empty());
}

// Covers the piece's whole way: the touch counts the task and 10 points at once and sets it
// flying, and half a second later the object is gone.
TEST_F(LitterTest, APieceCountsOnceAndFliesIntoTheBin) {
  LoadLevel();
  int points = Gm().Point, tasks = Gm().trashCount;
  GameObject* piece = engine.GetScene().Find("Piece");
  auto& litter = *piece->GetComponent<moveToTrashBin>();
  EXPECT_EQ(litter.target.Get(), engine.GetScene().Find("Bin"));
  ASSERT_TRUE(litter.DustBinEffect);
  EXPECT_FALSE(litter.DustBinEffect->IsPlaying());

  PutHero(-80);
  EXPECT_TRUE(litter.moveCoin);
  EXPECT_EQ(Gm().trashCount, tasks + 1);
  EXPECT_EQ(Gm().Point, points + 10);
  EXPECT_FALSE(piece->GetComponent<Collider2D>()->Enabled());
  float before = (piece->transform().Position() - Vec3{-10, 3, 0}).Length();
  // Leaves and comes back to make a second contact possible. The piece's collider is already off,
  // so the count stays, while the frames stepped meanwhile bring it nearer to the bin at (-10, 3).
  PutHero(-60);
  PutHero(-80);
  EXPECT_EQ(Gm().trashCount, tasks + 1) << "a second touch while it flies";
  EXPECT_LT((piece->transform().Position() - Vec3{-10, 3, 0}).Length(), before);
  EXPECT_TRUE(litter.DustBinEffect->IsPlaying());
  RunSeconds(0.5);
  // Looked up anew, because piece and litter refer to an object that no longer exists by now.
  EXPECT_EQ(engine.GetScene().Find("Piece"), nullptr) << "gone half a second after";
}

// One way of collecting and its expected result in one scene. In World 1-1 a touch collects, even
// a piece tagged \"sign\", and a shot does not; in World 1-3 a shot collects the plain piece but
// not the sign, and a touch does not collect it.
struct CollectCase {
  const char* scene;
  int buildIndex;
  const char* piece;
  bool shot;  // a shot of the hero, else his touch
  bool collected;
};

class LitterCollectTest : public LitterTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(LitterCollectTest, TouchOrShotByScene) {
  const CollectCase& c = GetParam();
  LoadLevel(c.scene, c.buildIndex);
  GameObject* piece = engine.GetScene().Find(c.piece);
  int tasks = Gm().trashCount;
  if (c.shot)
    Shoot(piece->transform().Position());
  else
    PutHero(piece->transform().Position().x);
  EXPECT_EQ(Gm().trashCount, tasks + (c.collected ? 1 : 0));
  // Can still be read after a collection, since the piece flies for a while before it is
  // destroyed.
  EXPECT_EQ(piece->GetComponent<moveToTrashBin>()->moveCoin, c.collected);
  if (c.shot) {
    // Holds whether or not the shot collected the piece: the bullet stays in the scene either way.
    EXPECT_NE(engine.GetScene().Find("P Bullet(Clone)"), nullptr) << "not spent here";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LitterCollectTest,
                         ::testing::Values(CollectCase{.scene = "World 1-1",
                                                       .buildIndex = 1,
                                                       .piece = "Piece",
                                                       .shot = false,
                                                       .collected = true},
                                           CollectCase{.scene = "World 1-1",
                                                       .buildIndex = 1,
                                                       .piece = "Piece",
                                                       .shot = true,
                                                       .collected = false},
                                           CollectCase{.scene = "World 1-3",
                                                       .buildIndex = 3,
                                                       .piece = "Piece",
                                                       .shot = false,
                                                       .collected = false},
                                           CollectCase{.scene = "World 1-3",
                                                       .buildIndex = 3,
                                                       .piece = "Piece",
                                                       .shot = true,
                                                       .collected = true},
                                           CollectCase{.scene = "World 1-3",
                                                       .buildIndex = 3,
                                                       .piece = "Sign",
                                                       .shot = true,
                                                       .collected = false},
                                           CollectCase{.scene = "World 1-1",
                                                       .buildIndex = 1,
                                                       .piece = "Sign",
                                                       .shot = false,
                                                       .collected = true}),
                         [](const auto& info) {
                           // Build index, piece and way together keep the names unique, for
                           // example \"1PieceTouched\" and \"3SignShot\"; no single one of them
                           // would.
                           const CollectCase& c = info.param;
                           return std::to_string(c.buildIndex) + c.piece +
                                  (c.shot ? "Shot" : "Touched");
                         });

struct BarrierCase {
  const char* name;
  int toCollect;
  int done;
  bool opens;
};

class BarrierTest : public LitterTest, public ::testing::WithParamInterface<BarrierCase> {};

TEST_P(BarrierTest, OpensWithEnoughTasksAndOtherwisePutsTheHeroBack) {
  const BarrierCase& c = GetParam();
  LoadLevel();
  // Set after loading, to replace the fixture's own number, and before the hero touches the
  // barrier, which compares the two counts at that moment.
  Gm().trashToCollect = c.toCollect;
  Gm().trashCount = c.done;
  GameObject* barrier = engine.GetScene().Find("Barrier");
  PutHero(40);
  EXPECT_EQ(barrier->ActiveSelf(), !c.opens);
  EXPECT_EQ(engine.GetScene().Find("/Screens/Reminder")->ActiveSelf(), !c.opens);
  // The barrier opens when the tasks done reach the number asked: 5 of 5 lets him stay at x = 40,
  // 4 of 5 puts him back one unit to 39. With none asked, 0 of 0 is enough.
  EXPECT_FLOAT_EQ(HeroAt().x, c.opens ? 40 : 39);
  EXPECT_FLOAT_EQ(HeroAt().y, 0.5f);
  if (c.opens) return;
  // He steps clear of the barrier first, so that the next move is a new contact and not the old
  // one going on.
  PutHero(38);
  PutHero(40);
  EXPECT_FLOAT_EQ(HeroAt().x, 39) << "every time he touches it";
}

INSTANTIATE_TEST_SUITE_P(Tasks, BarrierTest,
                         ::testing::Values(BarrierCase{"OneShort", 5, 4, false},
                                           BarrierCase{"Enough", 5, 5, true},
                                           BarrierCase{"MoreThanEnough", 5, 7, true},
                                           BarrierCase{"NoneAsked", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fen::game::testing
