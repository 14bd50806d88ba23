/*
 * Checks two trigger areas that the hero sets off by walking in: one wakes a list of sleeping
 * monsters, the other calls an operation by name on a list of targets. Both are built by the same
 * helper at x = 6, and the tests move the hero or a crate into them. The message tests count calls
 * with two small components, which must be registered before a level that names them is loaded.
 */
#include <string>
#include <vector>

#include "game/enemies/hazards/AutoSpawn.h"
#include "game/enemies/hazards/DetectPlayerAndSendMessage.h"
#include "game/enemies/hazards/MonsterTriggerHelper.h"
#include "tests/game/enemies/HazardFixture.h"

namespace fen::game::testing {
namespace {

// Two things that answer "Play" on one object, as a boss and its helper might.
template <int Kind>
class PlayCounter final : public Component {
 public:
  // Counts calls per instance. The template parameter serves only to make distinct component
  // types, so that one object can carry two receivers that are looked up separately.
  int calls = 0;
  void Play() { ++calls; }
};
using BossStandIn = PlayCounter<0>;
using BossPartStandIn = PlayCounter<1>;

// Builds an area 2 wide and 2 high, so at x = 6 it reaches from 5 to 7. The component is passed as
// finished JSON.
std::string Area(const std::string& name, float x, const std::string& component) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
         R"(, 0.5], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 2]}}, )" +
         component + "]}";
}

// A bat and a fish behind a trigger area at x 6; an empty slot is skipped.
TEST_F(HazardTest, MonstersStayInactiveUntilTheHeroEntersAndAgainAfterARespawn) {
  LoadLevel(R"([{"name": "Bat", "position": [8, 3]},
    {"name": "Fish", "position": [9, 3], "components": [
      {"type": "CircleCollider2D", "fields": {"isTrigger": true}}, {"type": "FishAI"}]},)" +
            Area("Gate", 6,
                 R"({"type": "MonsterTriggerHelper", "fields": {
                   "Monsters": ["/Bat", null, "/Fish"]}})") +
            "]");
  GameObject* bat = Find("Bat");
  GameObject* fish = Find("Fish");
  EXPECT_FALSE(bat->ActiveSelf());
  EXPECT_FALSE(fish->ActiveSelf());

  Gm().State = GameState::Menu;  // keep the hero in the area
  MoveHero(6, 0.5f);
  EXPECT_TRUE(bat->ActiveSelf());
  EXPECT_TRUE(fish->ActiveSelf());

  Lm().KillPlayer();
  Gm().GotoCheckPoint();
  Gm().State = GameState::Menu;
  engine.Frame();
  EXPECT_TRUE(bat->ActiveSelf()) << "for a tenth of a second";
  // The return to the checkpoint wakes the monsters, and the helper puts them back to sleep after
  // 0.1 s. Waiting 0.15 s gets past that moment.
  RunSeconds(0.15);
  EXPECT_FALSE(bat->ActiveSelf());
  EXPECT_FALSE(fish->ActiveSelf()) << "its own respawn woke it, the helper put it away again";
}

class MessageTest : public HazardTest {
 protected:
  // The base set-up runs first; the registration binds the name "Play" to the method, which is how
  // the message finds it.
  void SetUp() override {
    HazardTest::SetUp();
    RegisterTestType<BossStandIn>("HazardTestBoss",
                                  [](auto& t) { t.Op("Play", &BossStandIn::Play); });
    RegisterTestType<BossPartStandIn>("HazardTestBossPart",
                                      [](auto& t) { t.Op("Play", &BossPartStandIn::Play); });
  }
  void LoadTrigger(const std::string& targets) {
    LoadLevel(R"([{"name": "Boss", "components": [
        {"type": "HazardTestBoss"}, {"type": "HazardTestBossPart"}]},
      {"name": "Spawner", "position": [30, 2], "components": [{"type": "AutoSpawn", "fields": {
        "SpawnObjects": [")" +
              HazardTemplate("Minion.json") + R"("], "maxItemsSpawned": 2,
        "TimeMin": 0.1, "TimeMax": 0.1}}]},
      {"name": "Plain"},)" +
              Area("Alarm", 6,
                   R"({"type": "DetectPlayerAndSendMessage", "fields": {
                "detectSound": "Checkpoint", "detectSoundVolume": 0.7, "message": "Play",
                "Targets": )" +
                       targets + "}}") +
              "]");
    Gm().State = GameState::Playing;
  }
  // Any name other than "boss" reads the second component.
  int Calls(const char* name) {
    GameObject* boss = Find("Boss");
    return name == std::string("boss") ? boss->GetComponent<BossStandIn>()->calls
                                       : boss->GetComponent<BossPartStandIn>()->calls;
  }
};

TEST_F(MessageTest, TheHeroEnteringCallsTheOperationOnEveryTargetOnce) {
  LoadTrigger(R"(["/Boss", "/Plain", null, "/Spawner"])");
  Log::Clear();
  MoveHero(6, 0.5f);
  EXPECT_EQ(Calls("boss"), 1);
  EXPECT_EQ(Calls("part"), 1) << "every component with the operation";
  EXPECT_TRUE(Logged("SendMessage Play has no receiver on /Plain"));
  EXPECT_EQ(CountSounds("Checkpoint"), 1);
  EXPECT_FLOAT_EQ(Sounds().back().volume, 0.7f);
  EXPECT_FALSE(Find("Alarm")->ActiveSelf());
  // At one minion each 0.1 s, a second would be enough for far more than two, so the count also
  // shows that the limit holds.
  RunSeconds(1);
  EXPECT_EQ(CountNamed("Minion(Clone)"), 2) << "the spawner was started";

  // The hero has to leave first, since a second call needs a fresh entry. The area is inactive by
  // then, so the count stays at 1.
  HeroAway();
  MoveHero(6, 0.5f);
  EXPECT_EQ(Calls("boss"), 1) << "it fires once";
}

// With an empty list the area stays active and silent, so it is not used up by the hero's entry.
TEST_F(MessageTest, WithoutTargetsNothingHappensAtAll) {
  LoadTrigger("[]");
  MoveHero(6, 0.5f);
  EXPECT_EQ(CountSounds("Checkpoint"), 0);
  EXPECT_TRUE(Find("Alarm")->ActiveSelf());
}

TEST_F(MessageTest, OnlyTheHeroSetsItOff) {
  LoadTrigger(R"(["/Boss"])");
  // The crate has a collider and a kinematic body and starts outside, so moving it in is a real
  // entry. What keeps the alarm quiet is that it is not the hero.
  Add(R"([{"name": "Crate", "position": [-10, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]}])");
  Find("Crate")->transform().SetPosition({6, 0.5f, 0});
  StepPhysics(2);
  EXPECT_EQ(Calls("boss"), 0);
  EXPECT_TRUE(Find("Alarm")->ActiveSelf());
}

}  // namespace
}  // namespace fen::game::testing
