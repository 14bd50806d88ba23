// The farm's scripted actors: the crop-spraying helicopters with their launcher, and the
// cloaked man who ends the level.
#include <gtest/gtest.h>

#include <string>

#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Collider2D.h"
#include "game/farm/ending/CloakManLevel4.h"
#include "game/farm/ending/Helicopter.h"
#include "game/farm/ending/HelicopterHandler.h"
#include "game/flow/GlobalValue.h"
#include "game/flow/SceneLookup.h"
#include "game/pickups/FinishFlagActors.h"
#include "tests/game/story/farm/FarmyardFixture.h"

namespace fen::game::testing {
namespace {

// The shipped flight: a helicopter 10 units from either mark, three hits in its template.
constexpr const char* kLauncher = R"({"name": "Launcher", "position": [0, 4], "components": [
    {"type": "HelicopterHandler", "fields": {"heliPrefab": "templates/farm/Helicopter.json"}}]})";

class HelicopterTest : public FarmyardTest {
 protected:
  // A launched flight is an object HelicopterFlight(Clone) with a child named Helicopter, and it
  // is that child which is counted.
  int Flying() { return CountNamed("Helicopter"); }
  Helicopter& Heli() {
    // Helicopters already marked for destruction are skipped, since they can still be in the
    // object list. A reference cannot be null, so finding none is reported by throwing.
    for (auto& o : engine.GetScene().Objects())
      if (auto* h = o->GetComponent<Helicopter>(); h && !o->IsDestroying()) return *h;
    throw std::runtime_error("no helicopter");
  }
  void Launch() {
    LoadFarm(kLauncher);
    // Just past the first launch at 5 seconds and well before the second at 20, so exactly one is
    // in the air. The assertion below leaves this helper and not the calling test; should it fail
    // for want of a helicopter, Heli() throws next.
    RunSeconds(5.1);
    ASSERT_EQ(Flying(), 1);
  }
};

TEST_F(HelicopterTest, ThreeAreLaunchedAtFiveTwentyAndFortyFiveSeconds) {
  LoadFarm(kLauncher);
  // Times are counted from the loaded farm and must rise, as the loop runs the difference between
  // neighbours. Each launch has a check shortly before and shortly after it, and the entry at 90
  // seconds shows that no fourth follows. Counts add up because nobody shoots here.
  std::vector<std::pair<double, int>> schedule = {{4.9, 0},  {5.2, 1},  {19.9, 1}, {20.2, 2},
                                                  {44.9, 2}, {45.2, 3}, {90, 3}};
  double at = 0;
  for (auto [time, count] : schedule) {
    RunSeconds(time - at);
    at = time;
    EXPECT_EQ(Flying(), count) << "at " << time << " s";
  }
}

TEST_F(HelicopterTest, ALaunchedOneIsArmedForOneShotAndFliesBetweenItsMarks) {
  Launch();
  Helicopter& heli = Heli();
  EXPECT_EQ(heli.health, 1) << "whatever its template says";
  EXPECT_TRUE(heli.Object()->GetComponent<Collider2D>()->Enabled());
  // Both flags are set as a pair to fix the heading, whichever way it set off after launch.
  heli.moveLeft = true;
  heli.moveRight = false;
  float x = heli.transform().Position().x;
  RunSeconds(1);
  EXPECT_NEAR(heli.transform().Position().x - x, -3, 0.1) << "three units a second";
  EXPECT_FLOAT_EQ(heli.transform().LocalScale().x, -1);
  // Four seconds at 3 units a second would be 12 units, and the mark is about 10 away, so it has
  // turned and is heading back.
  RunSeconds(3);  // past the left mark at -10
  EXPECT_TRUE(heli.moveRight);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(heli.transform().LocalScale().x, 1);
  EXPECT_GT(heli.transform().Position().x, -10.2f);
  EXPECT_TRUE(Find("HelicopterFlight(Clone)/Helicopter/Spray")->ActiveSelf());
  heli.Stopspraying = true;
  // The flag is acted on in the helicopter's next update, so a frame has to pass before the spray
  // is seen to stop.
  engine.Frame();
  EXPECT_FALSE(Find("HelicopterFlight(Clone)/Helicopter/Spray")->ActiveSelf());
}

TEST_F(HelicopterTest, AShotBringsItDownForOneTask) {
  Launch();
  Helicopter& heli = Heli();
  // Held still so that the position read below is still right when the bullet arrives.
  heli.move = false;
  int points = Gm().Point;
  Vec3 at = heli.transform().Position();
  Shoot(at.x, at.y);
  EXPECT_EQ(Flying(), 0);
  // The score rises by 1 while the floating text says 25; the two come from separate values.
  EXPECT_EQ(Gm().Point, points + 1) << "coinToAdd, not the number shown";
  EXPECT_EQ(Gm().trashCount, 1);
  ASSERT_EQ(FloatingTexts().size(), 1u);
  EXPECT_EQ(FloatingTexts()[0].first, "25");
  EXPECT_EQ(CountSounds("Knock"), 1);
  EXPECT_EQ(CountNamed("BrickBurst(Clone)"), 1);
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 0);
}

struct HeliTouchCase {
  const char* name;
  int powers;
  bool kills;
};

class HelicopterTouchTest : public HelicopterTest,
                            public ::testing::WithParamInterface<HeliTouchCase> {};

TEST_P(HelicopterTouchTest, ItKillsOnTouchUnlessTheHeroIsShielded) {
  Launch();
  Helicopter& heli = Heli();
  heli.move = false;
  Gm().powers = GetParam().powers;
  Vec3 at = heli.transform().Position();
  HeroTo(at.x, at.y);
  EXPECT_EQ(HeroDead(), GetParam().kills);
  // Run for the shielded hero alone. It shows that the touch left the helicopter in place and
  // still open to being shot down.
  if (!GetParam().kills) {
    Shoot(at.x, at.y);
    EXPECT_EQ(Flying(), 0) << "the shot still works";
  }
}

INSTANTIATE_TEST_SUITE_P(Touches, HelicopterTouchTest,
                         ::testing::Values(HeliTouchCase{"plain", 1, true},
                                           HeliTouchCase{"shield", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cloaked man waits at `x`; the hero stands at x = -15.
std::string CloakMan(float x) {
  // The message path is absolute and goes through the object's own name, so renaming him here
  // breaks the link. The message starts inactive, which lets the tests see the moment he shows it.
  return R"({"name": "CloakMan", "position": [)" + std::to_string(x) + R"(, 0.5], "components": [
      {"type": "SpriteRenderer"},
      {"type": "Animator", "fields": {"controller": "anim/cloakman_farm.anim.json"}},
      {"type": "AudioSource"},
      {"type": "CloakManLevel4", "fields": {"laughingClip": "VO_CloakLaugh",
        "messageCanvas": "/CloakMan/Message"}}],
    "children": [{"name": "Message", "active": false}]})";
}

class FarmCloakManTest : public FarmyardTest {
 protected:
  // Valid after LoadFarm has created him; before that there is no instance to dereference.
  CloakManLevel4& Man() { return *CloakManLevel4::instance; }
  float X() { return Man().transform().Position().x; }
  void Release() {
    RunSeconds(0.2);  // the hero stands at his checkpoint
    // As the finish flag releases him: by the interface, found in the scene.
    SceneLookup::FindActive<ICloakManLeaves>()->StartMoving();
  }
};

TEST_F(FarmCloakManTest, HeWaitsUntilReleasedThenWalksUpLaughsTalksAndFinishesTheLevel) {
  LoadFarm(CloakMan(0));
  RunSeconds(2);
  EXPECT_FLOAT_EQ(X(), 0) << "waits for the flag";
  Release();
  RunSeconds(1);
  EXPECT_NEAR(X(), -5, 0.1) << "five units a second";
  float heroX = Player::Instance->transform().Position().x;
  double laughedAfter = 0;
  // Counts frames of 1/60 second until he laughs. The limit of 5 seconds ends the loop if he never
  // does, and the check below then fails instead of the test hanging.
  while (!Man().laughed && laughedAfter < 5) {
    engine.Frame();
    laughedAfter += 1.0 / 60;
  }
  // He is at -5 and stops 5 units short of the hero. With the hero at -15 that is (-5 + 15 - 5) /
  // 5 = 1 second of walking.
  EXPECT_NEAR(laughedAfter, (-5 - heroX - 5) / 5, 0.05);
  EXPECT_NEAR(X() - heroX, 5, 0.1) << "stops within 5 units of the hero";
  EXPECT_TRUE(Man().animator->GetBool("LHU"));
  EXPECT_EQ(CountSounds("VO_CloakLaugh"), 1);

  // The waits add up from the laugh: 1.9 seconds is too early for the message, 2.1 is just past
  // it, and the 2.9 that follow reach 5.0, when the finish screen is due.
  RunSeconds(1.9);
  EXPECT_FALSE(Find("CloakMan/Message")->ActiveSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(Find("CloakMan/Message")->ActiveSelf()) << "2 s after the laugh";
  EXPECT_EQ(Man().animator->CurrentState(), "Talk");
  EXPECT_EQ(Screens().finishes, 0);
  RunSeconds(2.9);
  EXPECT_EQ(Screens().finishes, 1) << "5 s after the laugh";
  EXPECT_FALSE(Man().animator->Enabled());
  RunSeconds(2);
  EXPECT_EQ(Screens().finishes, 1) << "asked for once";
}

// His finish screen ends the level: without the game manager's finish the coins, points and
// progress of a won level would never be stored and the world would play on behind the panel.
TEST_F(FarmCloakManTest, HisFinishWinsTheLevelBeforeTheScreenShows) {
  // Level 4 is being played and the stored progress is 4 too, so winning must raise the key "1" to
  // 5. Both are set before the farm loads.
  GlobalValue::levelPlaying = 4;
  Prefs::SetInt("1", 4);
  // Four units from the hero at -15, so he laughs without walking and the 5 seconds run almost
  // from the release. The waits of 4.9 and 0.2 seconds then fall on either side of the finish.
  LoadFarm(CloakMan(-11));
  Gm().Coin = 12;
  Gm().Point = 3456;
  Release();
  RunSeconds(4.9);
  EXPECT_EQ(Gm().State, GameState::Playing) << "not before the screen";
  EXPECT_FALSE(Prefs::HasKey("Points"));
  RunSeconds(0.2);
  ASSERT_EQ(Screens().finishes, 1);
  EXPECT_EQ(Gm().State, GameState::Finish);
  // The default of -1 would show up if the key had not been stored, so a missing value cannot pass
  // for a real one.
  EXPECT_EQ(Prefs::GetInt("Coins", -1), 12);
  EXPECT_EQ(Prefs::GetInt("Points", -1), 3456);
  EXPECT_EQ(Prefs::GetInt("1", -1), 5) << "the world key is raised";
  RunSeconds(2);
  EXPECT_EQ(Screens().finishes, 1) << "the game manager's finish does not show it again";
}

TEST_F(FarmCloakManTest, WithTheHeroAlreadyCloseHeLaughsInTheFirstFrame) {
  LoadFarm(CloakMan(-11));
  Release();
  // Guards the setup: -11 + 15 = 4 is within his stopping distance of 5. If the hero stood
  // elsewhere, the checks below would mean nothing.
  ASSERT_LT(X() - Player::Instance->transform().Position().x, 5);
  engine.Frame();
  EXPECT_TRUE(Man().laughed);
  EXPECT_FLOAT_EQ(X(), -11);
}

}  // namespace
}  // namespace fen::game::testing
