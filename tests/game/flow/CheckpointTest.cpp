/*
 * Checks how a level's checkpoints are ordered, passed and respawned at, using the managers of a
 * loaded level. Passing a checkpoint copies timer, points, coins and bullets; going back restores
 * that copy, moves the hero and tells the listeners tied to the checkpoint. Since the hero is set
 * to the first checkpoint shortly after loading, tests that place him themselves let that moment
 * go by first.
 */
#include <algorithm>

#include "game/flow/CheckPoint.h"
#include "game/flow/IPlayerRespawnListener.h"
#include "tests/game/flow/LevelFixture.h"

namespace fen::game::testing {
namespace {

// Records every respawn it is told about.
class RespawnProbe final : public Component, public IPlayerRespawnListener {
 public:
  // Counts the calls, while the two pointers keep only the arguments of the latest one.
  int resets = 0;
  CheckPoint* lastCheckpoint = nullptr;
  Player* lastPlayer = nullptr;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override {
    ++resets;
    lastCheckpoint = checkpoint;
    lastPlayer = player;
  }
};

class CheckpointTest : public LevelTest {
 protected:
  RespawnProbe* Probe(const char* name, float x) {
    GameObject* o = engine.GetScene().CreateObject(name);
    o->transform().SetPosition({x, 0, 0});
    return o->AddComponent<RespawnProbe>();
  }
  CheckPoint* At(int i) { return Lm()._checkpoints.at(i); }
  void PlaceHero(float x) { Hero().transform().SetPosition({x, 0.5f, 0}); }
  // Compares addresses, so it finds this very probe and not just a similar one.
  bool Holds(CheckPoint* c, Component* probe) {
    return std::find(c->listListener.begin(), c->listListener.end(), probe) !=
           c->listListener.end();
  }
};

TEST_F(CheckpointTest, SortedLeftToRightAndTheHeroStartsAtTheFirstAfterATenthOfASecond) {
  LoadLevel();
  ASSERT_EQ(Lm()._checkpoints.size(), 3u);
  EXPECT_EQ(At(0)->Object()->name, "Start");
  EXPECT_EQ(At(1)->Object()->name, "Mid");
  EXPECT_EQ(At(2)->Object()->name, "Late");
  EXPECT_EQ(Lm()._currentCheckpointIndex, 0);
  EXPECT_EQ(Lm().currentTimer, 120);
  // Halfway to the delayed start, so the hero is still where the level put him. The next run
  // brings the total to 0.15 s, past the tenth of a second.
  RunSeconds(0.05);
  EXPECT_FLOAT_EQ(Hero().transform().Position().x, -3);
  RunSeconds(0.1);
  EXPECT_FLOAT_EQ(Hero().transform().Position().x, 0);
  EXPECT_FLOAT_EQ(Hero().transform().Position().y, 0.5f);
}

TEST_F(CheckpointTest, ListenersGoToTheNearestCheckpointOnTheirLeft) {
  LoadLevel();
  RespawnProbe* at15 = Probe("at15", 15);
  RespawnProbe* at10 = Probe("at10", 10);
  RespawnProbe* left = Probe("left", -5);
  RespawnProbe* at25 = Probe("at25", 25);
  GameObject* sleeping = engine.GetScene().CreateObject("sleeping");
  // Switched off before the probe is added, so the probe is never active and must end up in no
  // list.
  sleeping->SetActive(false);
  RespawnProbe* inactive = sleeping->AddComponent<RespawnProbe>();
  // The probes were created after the level was loaded, so a frame has to run before the lists are
  // checked.
  engine.Frame();
  EXPECT_TRUE(Holds(At(1), at15));
  EXPECT_TRUE(Holds(At(1), at10)) << "equal x belongs to that checkpoint";
  EXPECT_TRUE(Holds(At(2), at25));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Holds(At(i), left));
    EXPECT_FALSE(Holds(At(i), inactive));
  }
  // The exact size also rules out a probe that is listed twice.
  EXPECT_EQ(At(1)->listListener.size(), 2u);

  At(1)->SpawnPlayer(&Hero());
  EXPECT_EQ(at15->resets, 1);
  EXPECT_EQ(at10->resets, 1);
  EXPECT_EQ(at15->lastCheckpoint, At(1));
  EXPECT_EQ(at15->lastPlayer, &Hero());
  EXPECT_EQ(at25->resets + left->resets, 0);
  EXPECT_FLOAT_EQ(Hero().transform().Position().x, 10);
}

TEST_F(CheckpointTest, PassingNeedsStrictlyGreaterXAndCopiesTheValuesOnce) {
  LoadLevel();
  // Lets the delayed move to the first checkpoint happen now; later it would pull the hero back
  // from where the test puts him.
  RunSeconds(0.2);
  Gm().Point = 300;
  Gm().Coin = 4;
  Gm().Bullet = 2;
  Lm().currentTimer = 95;
  PlaceHero(10);
  engine.Frame();
  EXPECT_EQ(Lm()._currentCheckpointIndex, 0);
  EXPECT_EQ(CountSounds("Checkpoint"), 0);
  // Mid stands at x 10, so standing exactly on it does not count and the smallest step beyond
  // does.
  PlaceHero(10.01f);
  engine.Frame();
  EXPECT_EQ(Lm()._currentCheckpointIndex, 1);
  EXPECT_EQ(Lm().saveTimerCheckPoint, 95);
  EXPECT_EQ(Gm().savePointCheckPoint, 300);
  EXPECT_EQ(Gm().saveCoinCheckPoint, 4);
  EXPECT_EQ(Gm().saveBulletCheckPoint, 2);
  // The hero is still beyond Mid, yet a second frame must not play the sound again.
  engine.Frame();
  EXPECT_EQ(CountSounds("Checkpoint"), 1);
  EXPECT_EQ(Lm()._currentCheckpointIndex, 1);
}

TEST_F(CheckpointTest, AJumpPastSeveralCheckpointsCatchesUpOnePerFrame) {
  LoadLevel();
  RunSeconds(0.2);
  // Beyond both remaining checkpoints. The index goes from 0 to 1 to 2 in separate frames and then
  // stays, as 2 is the last.
  PlaceHero(30);
  engine.Frame();
  EXPECT_EQ(Lm()._currentCheckpointIndex, 1);
  engine.Frame();
  EXPECT_EQ(Lm()._currentCheckpointIndex, 2);
  engine.Frame();
  EXPECT_EQ(Lm()._currentCheckpointIndex, 2);
}

TEST_F(CheckpointTest, RespawnBringsBackTheCheckpointCopyTimerAndListeners) {
  LoadLevel();
  auto* camera = AddFake<FakeCameraRig>("Camera");
  RespawnProbe* probe = Probe("probe", 12);
  RunSeconds(0.2);
  Gm().StartGame();
  Gm().Point = 800;
  Gm().Coin = 6;
  Gm().Bullet = 3;
  Lm().currentTimer = 80;
  PlaceHero(11);
  engine.Frame();
  ASSERT_EQ(Lm()._currentCheckpointIndex, 1);
  // Changed after the copy was made, so the respawn has to throw these values away and bring back
  // 800, 6 and 3.
  Gm().Point = 950;
  Gm().Coin = 9;
  Gm().Bullet = 0;
  Lm().currentTimer = 45;

  Lm().KillPlayer();
  EXPECT_FALSE(camera->isFollowing);
  EXPECT_FALSE(Hero().isPlaying);
  RunSeconds(1.05);  // the game-over screen comes after a second; the old countdown ends
  // The timer stands still while the hero is dead. The respawn then sets it to the 80 saved at
  // Mid, not to this 45.
  EXPECT_EQ(Lm().currentTimer, 45);
  Gm().GotoCheckPoint();
  EXPECT_EQ(Gm().State, GameState::Playing);
  EXPECT_EQ(Gm().Point, 800);
  EXPECT_EQ(Gm().Coin, 6);
  EXPECT_EQ(Gm().Bullet, 3);
  EXPECT_EQ(Lm().currentTimer, 80);
  EXPECT_TRUE(camera->isFollowing);
  EXPECT_TRUE(Hero().isPlaying);
  EXPECT_FLOAT_EQ(Hero().transform().Position().x, 10);
  EXPECT_EQ(probe->resets, 1);
  EXPECT_NE(Find("Marker(Clone)"), nullptr) << "the fade-in copy";
  RunSeconds(1.05);
  EXPECT_EQ(Lm().currentTimer, 79) << "the countdown runs again";
}

TEST_F(CheckpointTest, ACopyWithZeroPointsMeansTheLevelStartValues) {
  // Stored before loading, because the level takes its start values from here.
  Prefs::SetInt("Coins", 9);
  Prefs::SetInt("Points", 0);
  LoadLevel();
  RunSeconds(0.2);
  Gm().Coin = 4;
  PlaceHero(11);
  engine.Frame();
  // The copy does hold 4 coins, but its points are 0. The return therefore ignores it and gives
  // the start values, 9 coins and 5 bullets.
  ASSERT_EQ(Gm().saveCoinCheckPoint, 4);
  Gm().Coin = 1;
  Gm().Bullet = 0;
  Gm().GotoCheckPoint();
  EXPECT_EQ(Gm().Coin, 9);
  EXPECT_EQ(Gm().Bullet, 5);
  EXPECT_EQ(Gm().Point, 0);
}

TEST_F(CheckpointTest, WithoutCheckpointsRespawnStillRestoresTheTimer) {
  LoadLevel();
  for (const char* name : {"/Checkpoints/Start", "/Checkpoints/Mid", "/Checkpoints/Late"})
    Find(name)->SetActive(false);
  // A fresh level manager sees no active checkpoint.
  GameObject* other = engine.GetScene().CreateObject("Other level manager");
  // The first manager already holds the three checkpoints, so a new one is needed to get an empty
  // list, shown by the index -1.
  auto* lm = other->AddComponent<LevelManager>();
  EXPECT_EQ(lm->_currentCheckpointIndex, -1);
  RunSeconds(0.2);
  lm->currentTimer = 30;
  // Called on the new manager itself. With no checkpoint passed there is no saved time, and the
  // timer goes from 30 back to the level's full 120.
  lm->GotoCheckPoint();
  EXPECT_EQ(lm->currentTimer, 120);
}

}  // namespace
}  // namespace fen::game::testing
