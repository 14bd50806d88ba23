// The cave of the farm level: the falling cones and their spawner, the two doors, the spider
// and the stairs.
#include <string>
#include <vector>

#include "engine/components/BoxCollider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Time.h"
#include "game/farm/cave/CaveCones.h"
#include "game/farm/cave/CaveEntrance.h"
#include "game/farm/cave/CaveExit.h"
#include "game/farm/cave/ConesSpawner.h"
#include "game/farm/cave/SpiderInCave.h"
#include "game/farm/cave/Stair.h"
#include "game/player/ControllerInput.h"
#include "tests/game/story/farm/FarmFixture.h"

namespace fen::game::testing {
namespace {

// ---------------------------------------------------------------- the cones

// A spawner trigger at x = 10 (its mark above it) and three cones hanging at x = 14, 15, 16,
// 4 above the ground; the cones break on the ground.
const char* kConeRow = R"([{"name": "Row", "children": [
    {"name": "Spawner", "position": [10, 1], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 2]}},
      {"type": "ConesSpawner", "fields": {"cones": ["/Row/Cone1", "/Row/Cone2", "/Row/Cone3"]}}],
     "children": [{"name": "Mark", "position": [0, 2]}]},
    {"name": "Cone1", "position": [14, 4], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.4, 1]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
      {"type": "CaveCones", "fields": {"effect": "../tests/fixtures/farm/Burst.json",
                                       "layermask": ["Ground"]}}]},
    {"name": "Cone2", "position": [15, 4], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.4, 1]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
      {"type": "CaveCones", "fields": {"effect": "../tests/fixtures/farm/Burst.json",
                                       "layermask": ["Ground"]}}]},
    {"name": "Cone3", "position": [16, 4], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.4, 1]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
      {"type": "CaveCones", "fields": {"effect": "../tests/fixtures/farm/Burst.json",
                                       "layermask": ["Ground"]}}]}]}])";

// Holds the spawner and the cones as Refs, which the tests also use as a check for life: a Ref
// tests false once its object is destroyed, so a broken cone or a finished spawner shows up as a
// null reference.
class ConesTest : public FarmTest {
 protected:
  // Must run before the other helpers, which read what it fills in. The cones go in from left to
  // right, so index i is the cone at x = 14 + i.
  void LoadRow() {
    LoadFarm(kConeRow);
    spawner = Find("/Row/Spawner")->GetComponent<ConesSpawner>();
    for (const char* name : {"/Row/Cone1", "/Row/Cone2", "/Row/Cone3"})
      cones.push_back(Find(name)->GetComponent<CaveCones>());
  }
  // The spawner's first child. It goes through the spawner without a check, so the caller has to
  // know that the spawner is still there.
  GameObject* Mark() { return &spawner->transform().GetChild(0)->gameObject(); }
  // False before the drop and false again once the cone has broken, so a caller has to catch the
  // moment or allow for a missing cone.
  bool Falls(int i) { return cones[i] && cones[i]->Falling(); }
  // The count is not reset when the shaking ends (it rests at 5), so this stays true through the
  // fall. Only its first true frame marks the start.
  bool Shakes(int i) { return cones[i] && cones[i]->shakeCount > 0; }
  Ref<ConesSpawner> spawner;
  std::vector<Ref<CaveCones>> cones;
};

TEST_F(ConesTest, TheHeroSetsOffTheMarkAndTheConesOneAfterAnother) {
  LoadRow();
  EXPECT_FALSE(Mark()->ActiveSelf()) << "hidden at start";
  // The spawner's box covers x 9.5 to 10.5 and y 0 to 2, so this point lies inside it.
  MoveHero(10, 0.5f);
  EXPECT_FALSE(spawner->collider->Enabled()) << "fires once";
  // The mark blinks five times in half a second, then stays hidden.
  int blinks = 0;
  bool was = false;
  // -1 stands for "not seen yet"; the loop writes each entry once, on the first frame that shows
  // the event.
  std::vector<double> shakeAt(3, -1), fallAt(3, -1);
  // Three seconds at 60 frames each. The last cone starts at 1.5 s and the spawner goes a second
  // later, at about 2.5 s, so the whole sequence fits.
  for (int frame = 1; frame <= 3 * 60; ++frame) {
    engine.Frame();
    // The spawner is asked first because it disappears before the loop ends, and Mark() would then
    // reach through an empty reference.
    bool shown = spawner && Mark()->ActiveSelf();
    // Counts only the change from hidden to shown, so a mark that stays visible for several frames
    // is still one blink.
    blinks += shown && !was;
    was = shown;
    for (int i = 0; i < 3; ++i) {
      if (shakeAt[i] < 0 && Shakes(i)) shakeAt[i] = frame / 60.0;
      if (fallAt[i] < 0 && Falls(i)) fallAt[i] = frame / 60.0;
    }
    // Frame 33 is 0.55 s, just past the half second of blinking.
    if (frame == 33) {
      EXPECT_FALSE(Mark()->ActiveSelf()) << "done blinking";
    }
  }
  EXPECT_EQ(blinks, 5);
  for (int i = 0; i < 3; ++i) {
    // Cones 0, 1 and 2 start at 0.5, 1.0 and 1.5 s. The tolerance is a little over one frame,
    // which lasts about 0.017 s.
    EXPECT_NEAR(shakeAt[i], 0.5 * (i + 1), 0.02) << "cone " << i;
    // Five tilts each way fill half a second before the drop. Both times are rounded to whole
    // frames, hence the wider tolerance of about two frames.
    EXPECT_NEAR(fallAt[i] - shakeAt[i], 0.5, 0.04) << "cone " << i;
  }
  EXPECT_FALSE(spawner) << "gone a second after the last cone started";
}

TEST_F(ConesTest, AShakingConeTiltsFiveTimesEachWay) {
  LoadRow();
  // Called directly, so the spawner's half second of waiting does not apply and the shaking begins
  // at once.
  cones[0]->MakeConeFall();
  std::vector<float> angles;
  // 33 frames cover the half second of shaking but stop early in the fall, while the cone still
  // exists to be read here and below.
  for (int frame = 0; frame < 33; ++frame) {
    engine.Frame();
    float a = cones[0]->transform().Rotation();
    // A tilt is held for several frames, so only changes are recorded; otherwise the list would
    // depend on the frame rate.
    if (angles.empty() || angles.back() != a) angles.push_back(a);
  }
  // The last tilt to the right is set straight back to 0 within the same step.
  const std::vector<float> expected{0, -5, 5, -5, 5, -5, 5, -5, 5, -5, 0};
  // Eleven entries: the starting 0, five times -5, four times 5 and the closing 0. The fifth 5
  // never lasts to the end of a frame, although shakeCount includes it.
  EXPECT_EQ(angles, expected);
  EXPECT_EQ(cones[0]->shakeCount, 5);
  EXPECT_TRUE(Falls(0));
  RunSeconds(1.5);
  EXPECT_FALSE(cones[0]) << "broke on the ground";
  EXPECT_EQ(CountNamed("Burst(Clone)"), 1);
}

TEST_F(ConesTest, APauseDoesNotHoldBackTheDropButFreezesTheShakes) {
  LoadRow();
  MoveHero(10, 0.5f);
  // Stopped only after the hero has touched the spawner, so the sequence is already under way.
  Time::SetTimeScale(0);
  RunSeconds(1.6);  // wall-clock: every cone has been set off ...
  for (int i = 0; i < 3; ++i) {
    // The third cone is set off at 1.5 s, just inside the 1.6 s. Each count stops at 1 because the
    // wait between tilts follows the time scale, while the spawner's waits do not. The count goes
    // up before the first tilt, so the angle is still 0.
    EXPECT_EQ(cones[i]->shakeCount, 1) << "cone " << i;
    EXPECT_EQ(cones[i]->transform().Rotation(), 0) << "... but none has moved";
  }
  Time::SetTimeScale(1);
  // All three resume from their first shake together, so 0.6 s is enough for the half second of
  // shaking in each.
  RunSeconds(0.6);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Falls(i) || !cones[i]) << "cone " << i;
}

TEST_F(ConesTest, ASecondEntryDoesNothing) {
  LoadRow();
  MoveHero(10, 0.5f);
  // The second entry comes while the mark is still blinking; the two waits add up to 0.6 s, past
  // the end of the first five blinks.
  RunSeconds(0.3);
  HeroAway();
  MoveHero(10, 0.5f);
  RunSeconds(0.3);
  EXPECT_EQ(spawner->exclamationcount, 5) << "no second blinking";
}

TEST_F(ConesTest, AConeKillsTheHeroItTouchesAndBreaks) {
  LoadRow();
  Log::Clear();
  // The cone's box spans y 3.5 to 4.5. The hero is put just under it so that his body reaches in,
  // which shows that a cone still hanging kills as well as a falling one.
  MoveHero(14, 3.2f);
  engine.Frame();
  EXPECT_TRUE(Dead());
  EXPECT_TRUE(Logged("Kill Player"));
  EXPECT_FALSE(cones[0]);
  ASSERT_EQ(CountNamed("Burst(Clone)"), 1);
  EXPECT_EQ(Find("Burst(Clone)")->transform().Position(), Vec3(14, 3.2f, 0)) << "on the hero";
  // A dead hero touching a cone neither dies again nor breaks it.
  MoveHero(15, 3.2f);
  engine.Frame();
  EXPECT_TRUE(cones[1]);
  EXPECT_EQ(CountNamed("Burst(Clone)"), 1);
}

// ---------------------------------------------------------------- the doors

// The cave lies between the entrance at x = 20 and the exit at x = 40.
const char* kDoors = R"([
    {"name": "Entrance", "position": [20, 1], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.5, 2]}},
      {"type": "CaveEntrance", "fields": {"outerPosition": [17, 0.5, 0],
        "innerPosition": [23, 0.5, 0], "exitCameraBoundX": 22, "enteranceCameraBoundX": 45}}]},
    {"name": "Exit", "position": [40, 1], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.5, 2]}},
      {"type": "CaveExit", "fields": {"outerPosition": [43, 0.5, 0],
        "innerPosition": [37, 0.5, 0], "exitCameraBoundX": 106, "enteranceCameraBoundX": 38}}]}])";

// One touch of a door and what it must lead to: the hero's new place, the camera's limits, the
// music and a log line. The `what` text becomes part of the test's name, so it has to be unique
// and free of spaces.
struct DoorCase {
  const char* what;
  float heroX;  // touching the door from here
  Vec3 putAt;
  float minX, maxX;
  const char* music;
  const char* line;
};

class DoorTest : public FarmTest, public ::testing::WithParamInterface<DoorCase> {};

// The side from which the hero touches decides the direction. At the entrance, x = 19.8 is left of
// 20 and leads to the inner position at 23; x = 20.3 leads to the outer one at 17. The exit
// mirrors this around x = 40.
TEST_P(DoorTest, MovesTheHeroThroughAndSwitchesLimitsAndMusic) {
  const DoorCase& c = GetParam();
  LoadFarm(kDoors);
  Log::Clear();
  MoveHero(c.heroX, 0.5f);
  // Checked straight after the move, before a frame can shift him, so the position can be compared
  // exactly. The target is also clear of the door's box, which is only 0.5 wide.
  EXPECT_EQ(Hero().transform().Position(), c.putAt);
  EXPECT_EQ(Camera()._min.x, c.minX);
  EXPECT_EQ(Camera()._max.x, c.maxX);
  EXPECT_EQ(Music(), c.music);
  EXPECT_TRUE(Logged(c.line));
}

// The two cases exactly on a door pin down the comparison: only a smaller x counts as left of it.
// So 20 at the entrance is treated as inside and leads out to 17, while 40 at the exit is treated
// as outside and leads in to 37.
INSTANTIATE_TEST_SUITE_P(
    Doors, DoorTest,
    ::testing::Values(DoorCase{"IntoTheEntrance",
                               19.8f,
                               {23, 0.5f, 0},
                               26,
                               45,
                               "MusicCave",
                               "Player is outside of Cave hence setting innner transforms"},
                      DoorCase{"OutOfTheEntrance",
                               20.3f,
                               {17, 0.5f, 0},
                               -20,
                               22,
                               "MusicPark",
                               "Player is In Cave hence setting outer transforms"},
                      DoorCase{"OnTheEntranceCountsInside",
                               20,
                               {17, 0.5f, 0},
                               -20,
                               22,
                               "MusicPark",
                               "Player X 20 Door X 20"},
                      DoorCase{"OutOfTheExit",
                               39.8f,
                               {43, 0.5f, 0},
                               38,
                               106,
                               "MusicPark",
                               "Player is In Cave hence setting outer transforms"},
                      DoorCase{"IntoTheExit",
                               40.3f,
                               {37, 0.5f, 0},
                               22,
                               38,
                               "MusicCave",
                               "Player is Outside Cave hence setting inner transforms"},
                      DoorCase{"OnTheExitCountsOutside",
                               40,
                               {37, 0.5f, 0},
                               22,
                               38,
                               "MusicCave",
                               "Player is Outside Cave hence setting inner transforms"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FarmTest, ADoorIgnoresADeadHero) {
  LoadFarm(kDoors);
  // This flag alone makes the door ignore him; from the same x = 19.8 a playing hero is moved to
  // 23.
  Hero().isPlaying = false;
  float before = Camera()._min.x;
  MoveHero(19.8f, 0.5f);
  EXPECT_EQ(Hero().transform().Position().x, 19.8f);
  EXPECT_EQ(Camera()._min.x, before);
}

// A checkpoint to come back to and the limits, music and log line that belong to that part of the
// level.
struct ContinueCase {
  const char* what;
  float checkpointX;  // the checkpoint passed before the death
  float minX, maxX;
  const char* music;
  const char* line;
};

class ContinueTest : public FarmTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueTest, AContinuePutsBackTheLimitsAndMusicOfWhereTheHeroComesBack) {
  const ContinueCase& c = GetParam();
  LoadFarm(kDoors);
  MoveHero(c.checkpointX + 0.5f, 0.5f);  // passes the checkpoint there
  // Somewhere else the limits and the music changed; then the hero dies.
  Camera()._min.x = 60;
  // 60 and 90 are the limits of no case, so the values expected below can only come from the
  // continue.
  Camera()._max.x = 90;
  SoundManager::Instance->PlayMusic(SoundManager::Instance->musicsGame);
  // The track playing before the death must differ from the expected one, or the music check would
  // pass without any switch.
  if (c.music == std::string("MusicPark"))
    SoundManager::Instance->PlayMusic(SoundManager::Instance->musicsCave);
  Lm().KillPlayer();
  RunSeconds(1.5);
  ASSERT_TRUE(CallOperation(*Find("Screens")->GetComponent<Component>(), "GotoCheckPoint"));
  RunSeconds(0.2);
  EXPECT_EQ(Camera()._min.x, 60) << "the limits are put back 0.3 s after the continue";
  // Brings the wait to 0.4 s, past the 0.3 s at which the limits are put back.
  RunSeconds(0.2);
  EXPECT_NEAR(Hero().transform().Position().x, c.checkpointX, 0.01);
  EXPECT_EQ(Camera()._min.x, c.minX);
  EXPECT_EQ(Camera()._max.x, c.maxX);
  EXPECT_EQ(Music(), c.music);
  EXPECT_TRUE(Logged(c.line));
}

// The checkpoint at 30 lies between the doors at 20 and 40 and gets the limits of walking in
// through the entrance, 26 to 45. The one at 0 lies before both and gets those of walking out of
// it, -20 to 22.
INSTANTIATE_TEST_SUITE_P(Continues, ContinueTest,
                         ::testing::Values(ContinueCase{"InsideTheCave", 30, 26, 45, "MusicCave",
                                                        "Second Condition Met"},
                                           ContinueCase{"BeforeTheCave", 0, -20, 22, "MusicPark",
                                                        "First Condition Met"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(FarmTest, TheExitsInsideLimitsKeepTheLeftOneWithoutAnEntrance) {
  LoadFarm(R"([{"name": "Exit", "position": [40, 1], "components": [
      {"type": "CaveExit", "fields": {"exitCameraBoundX": 106, "enteranceCameraBoundX": 38}}]}])");
  Camera()._min.x = 5;
  // With an entrance in the scene the left limit would become that door's 22, as in the
  // IntoTheExit case. Without one, only the right limit changes, to the exit's own 38.
  CaveExit::instance->InCave();
  EXPECT_EQ(Camera()._min.x, 5);
  EXPECT_EQ(Camera()._max.x, 38);
  // The outside limits both come from the exit's own fields, so no entrance is needed here.
  CaveExit::instance->OutSideCave();
  EXPECT_EQ(Camera()._min.x, 38);
  EXPECT_EQ(Camera()._max.x, 106);
}

// ---------------------------------------------------------------- the spider

// A spider at (50, 3) with its gun just below it; its shots (harmless pellets here: the net's
// catch is tested on its own) fly at 4 units per second.
const char* kSpider = R"([{"name": "Spider", "position": [50, 3], "components": [
      {"type": "SpiderInCave", "fields": {"netPrefab": "../tests/fixtures/farm/Pellet.json",
        "gunPosition": "/Spider/Gun", "speed": 4, "voiceOver": "VO_WolfThreat"}}],
    "children": [{"name": "Gun", "position": [0, -0.5]}]}])";

class SpiderTest : public FarmTest {
 protected:
  void LoadSpider() {
    LoadFarm(kSpider);
    spider = Find("Spider")->GetComponent<SpiderInCave>();
    // Drops any waiting time counted during loading, so the seconds in the tests run from here.
    spider->attackAftertime = 0;
  }
  int Nets() { return CountNamed("Pellet(Clone)"); }
  Ref<SpiderInCave> spider;
};

TEST_F(SpiderTest, ThrowsNetsOnlyWithTheHeroNearAndAtOnceWhenHeComes) {
  LoadSpider();
  Hero().transform().SetPosition({53, 0.5f, 0});  // 3 across: too far
  RunSeconds(2);
  EXPECT_EQ(Nets(), 0);
  EXPECT_NEAR(spider->attackAftertime, 2, 0.02) << "the wait keeps growing";
  // Two across is near enough, and the two seconds already waited exceed the delay of one. He is
  // level with the spider, so the aim taken from the spider is flat, (4, 0); a line from the gun,
  // half a unit lower, would rise.
  Hero().transform().SetPosition({52, 3, 0});
  engine.Frame();
  ASSERT_EQ(Nets(), 1) << "at once";
  GameObject* net = Find("Pellet(Clone)");
  // The gun's place, 3 - 0.5 = 2.5: the net has not moved yet in the frame that makes it.
  EXPECT_EQ(net->transform().Position(), Vec3(50, 2.5f, 0));
  Vec2 v = net->GetComponent<Rigidbody2D>()->Velocity();
  EXPECT_NEAR(v.x, 4, 1e-4) << "towards the hero";
  EXPECT_NEAR(v.y, 0, 1e-4);
  EXPECT_EQ(Voice().spiderVOCount, 1);
  EXPECT_EQ(CountSounds("VO_WolfThreat"), 1);
}

TEST_F(SpiderTest, WaitsItsDelayBetweenNetsAndRestsWhileTheHelpShows) {
  LoadSpider();
  Hero().transform().SetPosition({48, 0.5f, 0});
  RunSeconds(1);
  EXPECT_EQ(Nets(), 0) << "the first comes after one second";
  // One second is not quite enough: the net comes on the next frame.
  engine.Frame();
  EXPECT_EQ(Nets(), 1);
  Find("Canvas")->transform().Find("Help")->gameObject().SetActive(true);
  // Longer than the one-second delay, so a net would have come if the help did not hold it back.
  RunSeconds(1.5);
  EXPECT_EQ(Nets(), 1);
  Find("Canvas")->transform().Find("Help")->gameObject().SetActive(false);
  RunSeconds(1.05);
  EXPECT_EQ(Nets(), 2);
}

// ---------------------------------------------------------------- the stairs

// A stair from the ground up to y = 8 at x = 60.
const char* kStair = R"([{"name": "Stair", "position": [60, 4], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1.5, 8]}},
      {"type": "Stair"}]}])";

class StairTest : public FarmTest {
 protected:
  // The stair's box spans x 59.25 to 60.75 and y 0 to 8, so the hero starts at its foot. The log
  // is cleared after loading, so the line the test looks for comes from this contact.
  void OnTheStair() {
    LoadFarm(kStair);
    Log::Clear();
    MoveHero(60.3f, 0.5f);
  }
  float Y() { return Hero().transform().Position().y; }
  ControllerInput& Buttons() { return *ControllerInput::instance; }
};

TEST_F(StairTest, InsideGravityLetsGoAndTheKeysClimbUpAndDown) {
  OnTheStair();
  EXPECT_TRUE(Hero().climbStair);
  EXPECT_EQ(Hero().gravity, 0);
  EXPECT_EQ(Hero().velocity.y, 0);
  EXPECT_TRUE(Logged("Collided with stair"));
  Press(Key::T);
  RunSeconds(1);
  // From 0.5, one second at 2 units per second gives 2.5.
  EXPECT_NEAR(Y(), 2.5f, 0.1) << "up at 2 units per second";
  Release(Key::T);
  // One frame for the release to take effect before the height is noted.
  engine.Frame();
  float y = Y();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Y(), y) << "holds on";
  Press(Key::G);
  RunSeconds(1);
  EXPECT_NEAR(Y(), y - 1, 0.1) << "down at 1 unit per second";
  Release(Key::G);
  engine.Frame();
  EXPECT_TRUE(Hero().climbStair) << "the stay keeps it so";
}

TEST_F(StairTest, LeavingGivesGravityBack) {
  OnTheStair();
  Log::Clear();
  // Beside the stair and 3 up, so that the returning gravity has a fall to show.
  MoveHero(65, 3);
  EXPECT_FALSE(Hero().climbStair);
  EXPECT_EQ(Hero().gravity, Hero().initialgravity);
  EXPECT_TRUE(Logged("Exited from stair"));
  RunSeconds(1);
  EXPECT_NEAR(Y(), 0.5f, 0.05) << "falls back to the ground";
}

// A height and a facing on the stair, and whether the jump button may climb from there.
struct ButtonClimbCase {
  const char* what;
  float y;
  bool facesRight;
  bool climbs;
};

class StairButtonTest : public StairTest, public ::testing::WithParamInterface<ButtonClimbCase> {};

TEST_P(StairButtonTest, TheJumpButtonClimbsUpToTheTopFacingRight) {
  const ButtonClimbCase& c = GetParam();
  OnTheStair();
  Hero().transform().SetPosition({60.3f, c.y, 0});
  if (!c.facesRight) Hero().MoveLeft();
  // Ends the walk but leaves him facing the way he turned, which is what the FacingLeft case
  // depends on.
  Hero().StopMove();
  StepPhysics();
  // Cleared so that the speed read below comes from the button alone.
  Hero().velocity.y = 0;
  Buttons().Jump();
  EXPECT_EQ(Hero().velocity.y, c.climbs ? 2 : 0);
  Buttons().JumpOff();
  EXPECT_EQ(Hero().velocity.y, 0) << "letting go stops the climb";
}

// The highest point that still climbs is 6.5; 6.6 is refused although it is inside the stair's
// box, which ends at y = 8. FacingLeft uses the same height as Low, so only the facing makes the
// difference.
INSTANTIATE_TEST_SUITE_P(Buttons, StairButtonTest,
                         ::testing::Values(ButtonClimbCase{"Low", 1, true, true},
                                           ButtonClimbCase{"AtTheTop", 6.5f, true, true},
                                           ButtonClimbCase{"AboveTheTop", 6.6f, true, false},
                                           ButtonClimbCase{"FacingLeft", 1, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace fen::game::testing
