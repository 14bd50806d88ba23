/*
 * Checks what happens when something enters a killing trigger: the hero dies, is shielded by his
 * powers or jumps on the monster, and other objects are removed or left alone depending on two
 * flags. The first table moves the hero in with a given number of powers and height, then compares
 * game state, powers, monster, effects and log. The second sends in an enemy and a plain crate
 * without the hero. Powers and their effect must be set before he is moved, since the touch is
 * handled during that move.
 */
#include <string>
#include <vector>

#include "engine/components/BoxCollider2D.h"
#include "game/enemies/KillPlayerOnTouch.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {
namespace {

// The defaults describe a hero without powers who comes from the side and an outcome in which
// nothing happens, so a case names only what differs.
struct TouchCase {
  const char* what;
  const char* name = "Spikes";
  int powers = 0;
  // His feet are half a unit below this, so the default puts them at 0, well under the killer's
  // height.
  float heroY = 0.5f;  // the killer stands at 0.5; the hero's look is 1 high
  const char* flags = "";
  float lookScale = 1;
  // What follows
  bool killed = false;
  int powersAfter = 0;
  int monsterDeaths = 0;  // of the stompable monster on the killer's object
  bool damageEffect = false;
  bool heroActive = true;
  // The expected lines in the order in which they must appear.
  std::vector<std::string> logs = {};
};

class TouchTest : public PickupTest, public ::testing::WithParamInterface<TouchCase> {};

// Two powers are the price of surviving a touch, and they are spent together. Coming from above
// spends none and kills the monster instead. The object's name matters too: one called "Kill Zone"
// kills regardless of powers and takes none of them.
TEST_P(TouchTest, KillsTheHeroUnlessHisPowersShieldHim) {
  const TouchCase& c = GetParam();
  LoadLevel(std::string(R"([{"name": ")") + c.name + R"(", "position": [20, 0.5], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 1]}},
    {"type": "FakeStompable"},
    {"type": "KillPlayerOnTouch", "fields": {)" +
            c.flags + "}}]}]");
  // Scales the child that carries the look and leaves the hero's root, and so his collider, as it
  // is.
  Hero().transform().GetChild(0)->SetLocalScale({c.lookScale, c.lookScale, 1});
  Gm().powers = c.powers;
  // The game would have this effect on with two powers or more; setting the number directly does
  // not switch it, so the test does.
  Gm().superPowerEffect->SetActive(c.powers >= 2);
  Log::Clear();
  MoveHero(20.3f, c.heroY);

  GameObject* killer = Find(c.name);
  EXPECT_EQ(Gm().State == GameState::Dead, c.killed);
  EXPECT_EQ(!Hero().isPlaying, c.killed);
  EXPECT_EQ(Gm().powers, c.powersAfter);
  EXPECT_EQ(killer->GetComponent<FakeStompable>()->deaths, c.monsterDeaths);
  EXPECT_EQ(!Hero().Object()->GetComponent<BoxCollider2D>()->Enabled(), c.damageEffect)
      << "the damage effect switches the hero's box off for a while";
  if (c.powers >= 2) {
    EXPECT_EQ(Gm().superPowerEffect->ActiveSelf(), c.powersAfter >= 2);
  }
  EXPECT_EQ(Hero().Object()->ActiveSelf(), c.heroActive);
  std::vector<std::string> logged;
  // Picks the expected texts out of the whole log and ignores other lines. As the picked lines
  // keep their order and repeats are kept, the comparison fails on a missing line, a wrong order
  // or a line logged twice.
  for (const auto& line : Log::Lines())
    for (const std::string& expected : c.logs)
      if (line.text == expected) logged.push_back(line.text);
  EXPECT_EQ(logged, c.logs);
}

// The feet decide what counts as from above. At height 1 they are at 1 - 0.5 = 0.5, level with the
// killer, so the powers are lost; at 1.05 they are at 0.55 and the jump counts. With the look
// scaled to 2, a scaled height would put the feet at 0.05 and make it a touch from the side.
INSTANTIATE_TEST_SUITE_P(
    Touches, TouchTest,
    ::testing::Values(
        TouchCase{.what = "NoPowers", .killed = true, .logs = {"Touched", "Spikes is killer"}},
        TouchCase{.what = "OnePower",
                  .powers = 1,
                  .killed = true,
                  .powersAfter = 1,
                  .logs = {"Touched", "Spikes is killer"}},
        TouchCase{.what = "TwoPowersFromTheSide",
                  .powers = 2,
                  .damageEffect = true,
                  .logs = {"Touched", "Touched Enemy with 2 bones"}},
        // Feet (y - half the look's height) exactly at the killer's height: not from above.
        TouchCase{.what = "TwoPowersFeetLevel",
                  .powers = 2,
                  .heroY = 1,
                  .damageEffect = true,
                  .logs = {"Touched", "Touched Enemy with 2 bones"}},
        TouchCase{.what = "TwoPowersFromAbove",
                  .powers = 2,
                  .heroY = 1.05f,
                  .powersAfter = 2,
                  .monsterDeaths = 1,
                  .logs = {"Touched", "Jumped over Enemy with 3 bones"}},
        // The look's own height counts, not its scaled one.
        TouchCase{.what = "TwoPowersFromAboveWithABigLook",
                  .powers = 2,
                  .heroY = 1.05f,
                  .lookScale = 2,
                  .powersAfter = 2,
                  .monsterDeaths = 1,
                  .logs = {"Touched", "Jumped over Enemy with 3 bones"}},
        TouchCase{.what = "KillZoneWithTwoPowers",
                  .name = "Kill Zone",
                  .powers = 2,
                  .killed = true,
                  .powersAfter = 2,
                  .logs = {"Touched"}},
        TouchCase{.what = "KillZoneSkipsRemovingEnemies",
                  .name = "Kill Zone",
                  .powers = 2,
                  .flags = R"("killEnemies": true)",
                  .killed = true,
                  .powersAfter = 2,
                  .logs = {"Touched"}},
        // The hero survives the touch, then goes as one more thing that can be hurt.
        TouchCase{.what = "KillEnemiesRemovesASurvivingHero",
                  .powers = 2,
                  .flags = R"("killEnemies": true)",
                  .damageEffect = true,
                  .heroActive = false,
                  .logs = {"Touched", "Touched Enemy with 2 bones"}},
        // Switched off first; the power rule still runs on him.
        TouchCase{.what = "KillAnythingBeforeThePowerRule",
                  .powers = 2,
                  .flags = R"("killAnything": true)",
                  .damageEffect = true,
                  .heroActive = false,
                  .logs = {"Touched", "Touched Enemy with 2 bones"}},
        TouchCase{.what = "KillAnythingWithoutPowers",
                  .flags = R"("killAnything": true)",
                  .killed = true,
                  .heroActive = false,
                  .logs = {"Touched", "Spikes is killer"}}),
    [](const auto& info) { return std::string(info.param.what); });

struct RemovalCase {
  const char* what;
  const char* flags;
  bool enemyRemoved = false;
  bool crateRemoved = false;
};

class RemovalTest : public PickupTest, public ::testing::WithParamInterface<RemovalCase> {};

// With no flag set, both visitors pass unharmed. The first flag removes only what can be hurt,
// which is the walker with its probe; the second removes the crate as well.
TEST_P(RemovalTest, RemovesEnemiesOrAnythingThatEnters) {
  const RemovalCase& c = GetParam();
  // Both start far away at x = -20, so that they enter the pit by being moved and do not start
  // inside it. The extra text adds components and needs a leading comma.
  auto mover = [](const char* name, const char* extra) {
    return std::string(R"(, {"name": ")") + name + R"(", "position": [-20, 5], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}})" +
           extra + "]}";
  };
  LoadLevel(std::string(R"([{"name": "Pit", "position": [20, 5], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 1]}},
    {"type": "KillPlayerOnTouch", "fields": {)") +
            c.flags + "}}]}" + mover("Walker", R"(, {"type": "DamageProbe"})") +
            mover("Crate", "") + "]");
  // The pit reaches from 19 to 21. The two boxes, half a unit wide, fit in side by side without
  // touching each other.
  Find("Walker")->transform().SetPosition({19.5f, 5, 0});
  Find("Crate")->transform().SetPosition({20.5f, 5, 0});
  StepPhysics(2);
  // Removal means switching the object off: it is still found by name, so its active flag can be
  // read.
  EXPECT_EQ(!Find("Walker")->ActiveSelf(), c.enemyRemoved);
  EXPECT_EQ(!Find("Crate")->ActiveSelf(), c.crateRemoved);
  EXPECT_EQ(Gm().State, GameState::Menu) << "no hero came near";
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovalTest,
                         ::testing::Values(RemovalCase{.what = "Neither", .flags = ""},
                                           RemovalCase{.what = "Enemies",
                                                       .flags = R"("killEnemies": true)",
                                                       .enemyRemoved = true},
                                           RemovalCase{.what = "Anything",
                                                       .flags = R"("killAnything": true)",
                                                       .enemyRemoved = true,
                                                       .crateRemoved = true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace fen::game::testing
