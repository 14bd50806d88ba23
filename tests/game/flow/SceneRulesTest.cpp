// The scene table against the game's content: the build list it copies, the story order the
// levels' next-level buttons follow, and which scenes each rule singles out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/flow/SceneRules.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {
namespace {

using S = SceneRules;

// Paths start at the source directory, so the tests read the shipped content whatever directory
// they run in.
std::string ContentPath(const std::string& file) {
  return std::string(FEN_SOURCE_DIR) + "/content/" + file;
}

// A file that is missing or malformed does not throw: parsing without exceptions gives a discarded
// value, which callers have to check. EXPECT is used because ASSERT cannot return from a function
// that has a result.
nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  return nlohmann::json::parse(in, nullptr, false);
}

// Place in the story, or -1 for a scene outside it. As -1 is below every real place, a next-level
// name that is not in the story fails the forward check further down.
int StoryPosition(std::string_view name) {
  auto it = std::find(S::kStoryOrder.begin(), S::kStoryOrder.end(), name);
  return it == S::kStoryOrder.end() ? -1 : int(it - S::kStoryOrder.begin());
}

// The same for World 2, where -1 again means that the scene is not in the order.
int ArenaPosition(std::string_view name) {
  auto it = std::find(S::kArenaOrder.begin(), S::kArenaOrder.end(), name);
  return it == S::kArenaOrder.end() ? -1 : int(it - S::kArenaOrder.begin());
}

// Every `nextLevelName` of a level manager in a scene file, depth first.
void CollectNextLevels(const nlohmann::json& objects, std::vector<std::string>& out) {
  // An entry without children ends the descent here. Names are taken as they stand, even empty
  // ones, so that the caller's checks see them.
  if (!objects.is_array()) return;
  for (const auto& obj : objects) {
    for (const auto& c : obj.value("components", nlohmann::json::array()))
      if (c.value("type", "") == "LevelManager" && c.contains("fields") &&
          c["fields"].contains("nextLevelName"))
        out.push_back(c["fields"]["nextLevelName"].get<std::string>());
    CollectNextLevels(obj.value("children", nlohmann::json::array()), out);
  }
}

TEST(SceneTableTest, TheBuildListIsTheOneTheContentShips) {
  nlohmann::json build = ReadJson(ContentPath("scenes/build.json"));
  // Also stops on a build list that could not be parsed, since a discarded value contains nothing.
  ASSERT_TRUE(build.contains("scenes"));
  const auto& scenes = build["scenes"];
  // The sizes must match before the loop, which runs over the file's scenes and looks each index
  // up in the table.
  ASSERT_EQ(scenes.size(), S::kBuildList.size());
  for (int i = 0; i < int(scenes.size()); ++i) {
    std::string name = scenes[i]["name"].get<std::string>();
    EXPECT_EQ(name, S::NameOf(i)) << "build index " << i;
    EXPECT_EQ(S::IndexOf(name), i) << name;
    EXPECT_EQ(scenes[i]["file"].get<std::string>(), "scenes/" + name + ".json") << name;
  }
  // Lookups outside the table answer with an empty name or -1 rather than reading past its ends,
  // and that is how a scene outside the list is recognised.
  EXPECT_EQ(S::NameOf(-1), "");
  EXPECT_EQ(S::NameOf(int(S::kBuildList.size())), "");
  EXPECT_EQ(S::IndexOf("World 1-6"), -1);
}

TEST(SceneTableTest, TheStoryPlaysEveryLevelAndStorySceneOnceInOrder) {
  std::set<std::string_view> seen;
  for (std::string_view name : S::kStoryOrder) {
    EXPECT_TRUE(seen.insert(name).second) << name << " twice";
    int index = S::IndexOf(name);
    // Must stop the test: a name missing from the list gives -1, which would be used as an index
    // on the next line.
    ASSERT_GE(index, 0) << name << " is not in the build list";
    EXPECT_NE(S::kBuildList[index].role, S::Role::Home) << name;
  }
  // The other direction: the loop above shows that the story holds nothing twice or unknown, this
  // one that no level or story scene is left out.
  for (const S::Entry& e : S::kBuildList)
    if (e.role == S::Role::Level || e.role == S::Role::Story) {
      EXPECT_TRUE(seen.count(e.name)) << e.name << " left out";
    }
  // The levels come in their build order; the story scenes sit between them.
  int lastLevel = -1;
  for (std::string_view name : S::kStoryOrder) {
    int index = S::IndexOf(name);
    if (S::kBuildList[index].role != S::Role::Level) continue;
    // Strictly greater, so levels may have gaps between them in the build list but may not change
    // places.
    EXPECT_GT(index, lastLevel) << name;
    lastLevel = index;
  }
}

// World 2: every arena once, after the story, in build order, and none of them in the story.
TEST(SceneTableTest, TheArenasFollowTheStoryInTheirOwnOrder) {
  // The arenas must follow the story's last scene without a gap. With that scene at build index 7,
  // they take 8, 9 and 10.
  int last = S::IndexOf(S::kStoryOrder.back());
  for (std::string_view name : S::kArenaOrder) {
    int index = S::IndexOf(name);
    ASSERT_GE(index, 0) << name << " is not in the build list";
    EXPECT_EQ(S::kBuildList[index].role, S::Role::Arena) << name;
    EXPECT_EQ(index, last + 1) << name;
    EXPECT_EQ(StoryPosition(name), -1) << name;
    EXPECT_TRUE(S::IsArena(index)) << name;
    last = index;
  }
  // The loop above sees only the arenas named in the order; the count shows that the table has no
  // further ones.
  int arenas = 0;
  for (const S::Entry& e : S::kBuildList) arenas += e.role == S::Role::Arena;
  EXPECT_EQ(arenas, int(S::kArenaOrder.size()));
  EXPECT_FALSE(S::IsArena(S::kFacility));
  // An index past the end is no arena and must not be read from the table.
  EXPECT_FALSE(S::IsArena(int(S::kBuildList.size())));
}

TEST(SceneTableTest, TheBunnySceneClosesTheLevelBeforeItAndLeadsOnInTheStory) {
  int bunny = StoryPosition(S::NameOf(S::kBunnyScene));
  ASSERT_GT(bunny, 0);
  // Walks back from the bunny scene over any story scenes to the nearest level, which is the one
  // the bunny scene closes. The bound is tested first, so the table is never read at -1.
  int closed = bunny - 1;
  while (closed >= 0 && S::kBuildList[S::IndexOf(S::kStoryOrder[closed])].role != S::Role::Level)
    --closed;
  ASSERT_GE(closed, 0);
  EXPECT_EQ(S::NameOf(S::kBunnySceneLevel), S::kStoryOrder[closed]) << "restart there";
  EXPECT_EQ(S::kAfterBunnyScene, S::kStoryOrder[bunny + 1]) << "next level there";
  // The names are spelled out as well, so that an edit moving the table and the constant together
  // does not pass unseen.
  EXPECT_EQ(S::kAfterBunnyScene, "World 1-3");
  EXPECT_EQ(S::kHomeScene, "MainMenu");
  EXPECT_EQ(S::kDirectLevelScene, "World 1-3");
}

// Each shipped scene file names itself as the build list does, and a level's next-level button
// leads forward in the story (the last level's back to the home scene).
TEST(SceneTableTest, ShippedLevelsLeadForwardInTheStory) {
  int files = 0;
  for (const S::Entry& e : S::kBuildList) {
    std::string path = ContentPath("scenes/" + std::string(e.name) + ".json");
    if (!std::filesystem::exists(path)) continue;  // a scene still to be built
    ++files;
    nlohmann::json scene = ReadJson(path);
    // Stops on a broken file, which would otherwise look like a scene without a level manager.
    ASSERT_FALSE(scene.is_discarded()) << path;
    EXPECT_EQ(scene.value("scene", ""), e.name) << path;
    // Collected for every kind of scene, but only levels and arenas are required to have one; a
    // name found in a story scene must lead forward too.
    std::vector<std::string> next;
    CollectNextLevels(scene.value("objects", nlohmann::json::array()), next);
    if (e.role == S::Role::Level || e.role == S::Role::Arena) {
      EXPECT_FALSE(next.empty()) << e.name << " has no level manager";
    }
    // The story's last level closes the world: its next button leads home.
    const bool closesWorld = e.name == S::kStoryOrder.back();
    for (const std::string& n : next) {
      // The home scene is not part of the story and has position -1, so the forward check below
      // would reject this one permitted way back.
      if (closesWorld && n == S::kHomeScene) continue;
      if (e.role == S::Role::Arena) {
        // The next arena; the last one leads home.
        int at = ArenaPosition(e.name);
        bool last = at + 1 == int(S::kArenaOrder.size());
        // Arenas are held to the exact next one, as they have no place in the story to compare.
        // With three arenas the one at place 2 is the last, and testing for it first keeps the
        // lookup inside the order.
        EXPECT_EQ(n, last ? S::kHomeScene : S::kArenaOrder[at + 1]) << e.name;
        continue;
      }
      // Only forward, not necessarily the very next scene: a level may name a later level and pass
      // over the story scenes between.
      EXPECT_GT(StoryPosition(n), StoryPosition(e.name)) << e.name << " leads to " << n;
    }
  }
  // Missing files are skipped above, so without this the test would pass with no content at all.
  EXPECT_GE(files, 2) << "the home scene and the first level at least";
}

// Which scenes each rule singles out, asked in every scene of the build list as the game
// loads it (name and build index together).
struct RuleCase {
  // One rule with the build indexes of the scenes it must hold in; in every other scene it must be
  // false. The name serves only the failure message.
  const char* rule;
  std::function<bool()> holds;
  std::set<int> scenes;
};

// The rules read the active scene, so they need the engine and its scene loading; the tests above
// look at the table and files alone.
class SceneRuleTest : public GameTest {};

TEST_F(SceneRuleTest, EachRuleHoldsInItsScenesOnly) {
  // A new rule belongs in this list, and a new scene has to be added to the set of each rule that
  // holds there. The two camera rules return an optional value and count as holding when there is
  // one.
  const std::vector<RuleCase> rules = {
      {"InBunnyScene", S::InBunnyScene, {S::kBunnyScene}},
      {"InBunnySceneByName", S::InBunnySceneByName, {S::kBunnyScene}},
      {"KeyWalkStopsSpray", S::KeyWalkStopsSpray, {S::kBunnyScene, S::kFarm, S::kFacility}},
      {"ButtonWalkStopsSpray", S::ButtonWalkStopsSpray, {S::kBunnyScene}},
      {"GameOverStopsSpray", S::GameOverStopsSpray, {S::kBunnyScene, S::kFarm, S::kFacility}},
      {"HeroHeldRightOfLeftEdge", S::HeroHeldRightOfLeftEdge, {S::kBunnyScene, S::kFarm}},
      {"BossResetsOnDeath", S::BossResetsOnDeath, {S::kFacility}},
      {"HeroWalksOutAfterTheBoss", S::HeroWalksOutAfterTheBoss, {S::kFacility}},
      {"SunSmilesAtTheFinish", S::SunSmilesAtTheFinish, {S::kFarm}},
      {"MinionsResetOnContinue", S::MinionsResetOnContinue, {S::kThirdLevel}},
      {"DownwardOnlyCeilings", S::DownwardOnlyCeilings, {S::kFarm, S::kFacility}},
      {"HeroHasSpraySound", S::HeroHasSpraySound, {S::kThirdLevel, S::kFarm, S::kFacility}},
      {"ButtonsClimbStairs", S::ButtonsClimbStairs, {S::kFarm}},
      {"VegetablesResetOnContinue", S::VegetablesResetOnContinue, {S::kFarm, S::kFacility}},
      {"CaveLimitsResetOnContinue", S::CaveLimitsResetOnContinue, {S::kFarm}},
      {"BossRoomResetsOnContinue", S::BossRoomResetsOnContinue, {S::kFacility}},
      {"FinishStoresTheSecondLevelScore", S::FinishStoresTheSecondLevelScore, {S::kSecondLevel}},
      {"HeroSpeaksAtTheFinishCount", S::HeroSpeaksAtTheFinishCount, {S::kFacility}},
      {"BunnyThanksCallTheWolf", S::BunnyThanksCallTheWolf, {S::kFirstLevel}},
      {"CameraRightLimit",
       [] { return S::CameraRightLimit().has_value(); },
       {S::kThirdLevel, S::kFarm, S::kFacility}},
      {"CameraHeadroom", [] { return S::CameraHeadroom().has_value(); }, {S::kFarm}},
      {"InArena", S::InArena, {8, 9, 10}},
  };
  using Ending = S::FlagEnding;
  // One ending for each build index, in the order of the build list: index 1 ends with
  // BunnyThanks, index 5 with ScreensFinish. A scene inserted into the list shifts all that
  // follow.
  const std::vector<Ending> endings = {
      Ending::GameFinish, Ending::BunnyThanks,   Ending::GameFinish,     Ending::TreeSpeaks,
      Ending::GameFinish, Ending::ScreensFinish, Ending::CloakManLeaves, Ending::BossBeaten,
      Ending::GameFinish, Ending::GameFinish,    Ending::GameFinish};
  // Must stop the test, as the loop below reads endings[i] for every scene of the list.
  ASSERT_EQ(endings.size(), S::kBuildList.size());
  for (int i = 0; i < int(S::kBuildList.size()); ++i) {
    std::string name(S::NameOf(i));
    // The same empty file is loaded for every scene, so a rule can go only by the name and index
    // it is loaded under and never by objects in the scene.
    Load("empty.json", name, i);
    EXPECT_EQ(S::BuildIndex(), i);
    EXPECT_EQ(S::Name(), name);
    for (const RuleCase& r : rules)
      EXPECT_EQ(r.holds(), r.scenes.count(i) == 1) << r.rule << " in " << name;
    EXPECT_EQ(S::FinishFlagEnding(), endings[i]) << name;
  }
  // The loop has left the last scene of the list active, so the facility is loaded again to check
  // the limit itself. A missing limit reads as 0 and fails the comparison.
  Load("empty.json", std::string(S::NameOf(S::kFacility)), S::kFacility);
  EXPECT_EQ(S::CameraRightLimit().value_or(0), 750) << "the facility";

  // A scene straight from a file whose name is not in the list: no rule holds.
  Load("empty.json", "", -1);
  // If the load had given the scene an index, the checks below would test a listed scene instead.
  ASSERT_EQ(S::BuildIndex(), -1);
  for (const RuleCase& r : rules) EXPECT_FALSE(r.holds()) << r.rule << " outside the list";
  // The plain finish is the fallback, so a level opened straight from a file can still be ended at
  // its flag.
  EXPECT_EQ(S::FinishFlagEnding(), Ending::GameFinish);
}

}  // namespace
}  // namespace fen::game::testing
