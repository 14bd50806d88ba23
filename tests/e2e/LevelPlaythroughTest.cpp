// Recorded playthroughs of each described level, run by the real program from a fresh store.
// Each level's description (tests/levels/<name>.json, "playthroughs") lists its replays and
// how each ends: the game's state, the panel shown, the keys stored, how often a log line came
// and any other fields. A finish is also checked for what every finish must hold: the count on
// the panel ended, the time bonus shown and not stored, the progress stored, the task done.
// A playthrough may go on into the story scenes after its level ("scene": where it ends); one
// that ends on the finish panel of "BunnyScene" counts the score stored at the cave instead.
// The story scenes are described too, by their playthroughs alone (no "state" when no game
// manager is in charge).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/e2e/LevelData.h"

namespace {

using fen::e2e::FindFields;
using fen::e2e::FindObject;
using fen::e2e::Mismatch;
using nlohmann::json;

struct Playthrough {
  std::string level, file;
  json data;  // discarded when the level's description does not parse
};

// Its "name", unique within the level.
std::string PlaythroughName(const Playthrough& p) {
  if (!p.data.is_object()) return "unreadable";
  return p.data.value("name", "unnamed");
}

void PrintTo(const Playthrough& p, std::ostream* os) {
  *os << p.level << ": " << PlaythroughName(p);
}

std::vector<Playthrough> Playthroughs() {
  std::vector<Playthrough> out;
  for (auto& level : fen::e2e::DescribedLevels()) {
    if (!level.data.is_object()) {
      out.push_back({level.name, level.file, level.data});
      continue;
    }
    for (const json& p : level.data.value("playthroughs", json::array()))
      out.push_back({level.name, level.file, p});
  }
  return out;
}

std::string ReplayPath(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/replays/" + name;
}

int CountLog(const json& dump, const std::string& text) {
  int n = 0;
  for (const json& line : dump["log"])
    if (line["text"] == text) ++n;
  return n;
}

bool Shown(const json& dump, const std::string& path) {
  const json* o = FindObject(dump, path);
  return o && (*o)["activeInHierarchy"].get<bool>();
}

class LevelPlaythrough : public ::testing::TestWithParam<Playthrough> {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
  }
};

TEST_P(LevelPlaythrough, EndsAsDescribed) {
  const Playthrough& p = GetParam();
  ASSERT_TRUE(p.data.is_object()) << p.file << ": not JSON, or a playthrough is no object";
  const json& want = p.data;
  std::string replay = ReplayPath(want.value("replay", ""));
  {
    std::ifstream in(replay);
    json recorded = json::parse(in, nullptr, false);
    ASSERT_FALSE(recorded.is_discarded()) << replay << " is missing or not JSON";
    EXPECT_EQ(recorded.value("scene", ""), p.level) << replay << " plays another scene";
  }
  json dump = fen::e2e::RunAndDump({"--headless", "--prefs", ":memory:", "--replay", replay});
  ASSERT_FALSE(dump.is_discarded()) << "no state dump";

  std::vector<std::string> errors;
  for (const json& line : dump["log"])
    if (line["level"] == "error") errors.push_back(line["text"]);
  EXPECT_TRUE(errors.empty()) << errors.front();

  const std::string endScene = want.value("scene", p.level);
  EXPECT_EQ(dump["scene"]["name"], endScene) << "the scene it ends in";
  // The manager in charge: in "BunnyScene" the level's, carried over. A story scene played by
  // itself may have none: its playthrough names no state.
  const json* gm = FindFields(dump, "/GameManager:GameManager");
  if (want.contains("state")) {
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ((*gm)["State"], want.value("state", "")) << "the game's state";
  }
  std::string panelPath = want.value("panel", "");
  EXPECT_TRUE(Shown(dump, panelPath)) << panelPath << " is not shown";

  const json& prefs = dump["prefs"];
  // Named, not temporaries: items() refers to the object it walks.
  const json stored = want.value("stored", json::object());
  const json logs = want.value("log", json::object());
  const json fieldSets = want.value("fields", json::object());
  for (const auto& [key, value] : stored.items()) {
    const json* found = prefs.contains(key) ? &prefs[key] : nullptr;
    EXPECT_EQ(Mismatch(value, found), "") << "the stored key \"" << key << "\"";
  }
  for (const auto& [text, times] : logs.items())
    EXPECT_EQ(CountLog(dump, text), times.get<int>()) << "log lines \"" << text << "\"";
  for (const auto& [pathAndType, fields] : fieldSets.items()) {
    const json* found = FindFields(dump, pathAndType);
    ASSERT_NE(found, nullptr) << pathAndType;
    EXPECT_EQ(Mismatch(fields, found), "") << pathAndType;
  }

  // The second level ends on the bunny's finish panel with its own game still in play.
  const bool bunnyFinish = endScene == "BunnyScene";
  if (want.value("state", "") != "Finish" && !bunnyFinish) return;
  ASSERT_NE(gm, nullptr);
  const json* panel = FindFields(dump, panelPath + ":Menu_Gamefinish");
  const json* lm = FindFields(dump, "/LevelManager:LevelManager");
  ASSERT_NE(panel, nullptr) << panelPath << " is not the finish panel";
  ASSERT_NE(lm, nullptr);
  EXPECT_TRUE(Shown(dump, (*panel)["Buttons"])) << "the count did not end";
  EXPECT_EQ((*gm)["trashCount"], (*gm)["trashToCollect"]) << "finished with litter left";
  if (bunnyFinish) {
    // Its panel counts the score stored at the cave, the points held there, and a fixed 200
    // seconds of bonus.
    constexpr int kBunnySceneSeconds = 200;
    EXPECT_EQ((*panel)["timer"], 0);
    const int stored = prefs.value("Level2SCORE", 0);  // read with that default
    EXPECT_EQ(stored, (*gm)["Point"].get<int>());
    EXPECT_EQ((*panel)["score"].get<int>(), stored + kBunnySceneSeconds);
    // With the level's manager carried over (a playthrough from the level), its coins.
    if (want.contains("state")) {
      EXPECT_EQ(prefs.value("Coins", -1), (*gm)["Coin"].get<int>());
    }
    return;
  }
  // The time bonus is shown, never stored: the panel's score is the points plus the seconds
  // that were left when the level finished.
  EXPECT_EQ((*panel)["timer"], 0);
  EXPECT_GT((*lm)["currentTimer"].get<int>(), 0);
  EXPECT_EQ((*panel)["score"].get<int>(),
            (*gm)["Point"].get<int>() + (*lm)["currentTimer"].get<int>());
  EXPECT_EQ(prefs.value("Coins", -1), (*gm)["Coin"].get<int>());
  EXPECT_EQ(prefs.value("Points", -1), (*gm)["Point"].get<int>());
}

INSTANTIATE_TEST_SUITE_P(Replays, LevelPlaythrough, ::testing::ValuesIn(Playthroughs()),
                         [](const auto& info) {
                           return fen::e2e::TestName(info.param.level + " " +
                                                     PlaythroughName(info.param));
                         });

TEST(LevelPlaythroughs, AtLeastOneLevelHasOne) {
  EXPECT_FALSE(Playthroughs().empty());
}

}  // namespace
