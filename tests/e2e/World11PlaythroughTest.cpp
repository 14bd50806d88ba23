// Recorded playthroughs of "World 1-1", run by the real program from a fresh store: one
// straight to the finish screen, one that falls into the first pit and continues from the
// checkpoint before it. Each must end on the counted finish panel with the level's coins and
// points stored and the park's world raised to its second level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Program.h"
#include "engine/base/Log.h"

namespace {

using nlohmann::json;

std::string Replay(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/replays/" + name;
}

const json* FindObject(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

const json* FindFields(const json& dump, const std::string& path, const std::string& type) {
  const json* o = FindObject(dump, path);
  if (!o) return nullptr;
  for (const json& c : (*o)["components"])
    if (c["type"] == type) return &c["fields"];
  return nullptr;
}

int CountLog(const json& dump, const std::string& text) {
  int n = 0;
  for (const json& line : dump["log"])
    if (line["text"] == text) ++n;
  return n;
}

struct PlaythroughCase {
  const char* name;
  const char* replay;
  int deaths;
  int livesLeft;
};

class World11Playthrough : public ::testing::TestWithParam<PlaythroughCase> {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    char tmpl[] = "/tmp/fen-world11XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  json Play(const std::string& replay) {
    std::string out = dir_ + "/dump.json";
    std::vector<std::string> args{"fennick",  "--headless",   "--prefs",      ":memory:",
                                  "--replay", Replay(replay), "--dump-state", out};
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    EXPECT_EQ(fen::RunProgram(int(argv.size()), argv.data()), 0);
    std::ifstream in(out);
    return json::parse(in, nullptr, false);
  }

  std::string dir_;
};

TEST_P(World11Playthrough, EndsOnTheFinishPanelWithProgressStored) {
  const PlaythroughCase& c = GetParam();
  json dump = Play(c.replay);
  ASSERT_FALSE(dump.is_discarded()) << "no state dump";

  std::vector<std::string> errors;
  for (const json& line : dump["log"])
    if (line["level"] == "error") errors.push_back(line["text"]);
  EXPECT_TRUE(errors.empty()) << errors.front();

  const json* gm = FindFields(dump, "/GameManager", "GameManager");
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ((*gm)["State"], "Finish");

  const json* finish = FindObject(dump, "/LevelScreens/Canvas/Finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE((*finish)["activeInHierarchy"].get<bool>());
  const json* buttons = FindObject(dump, "/LevelScreens/Canvas/Finish/Card/Buttons");
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE((*buttons)["activeInHierarchy"].get<bool>()) << "the count did not end";

  // The time bonus is shown, never stored: the panel's score is the points plus the seconds
  // that were left when the wolf finished the level.
  const json* panel = FindFields(dump, "/LevelScreens/Canvas/Finish", "Menu_Gamefinish");
  const json* lm = FindFields(dump, "/LevelManager", "LevelManager");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(lm, nullptr);
  EXPECT_EQ((*panel)["timer"], 0);
  EXPECT_GT((*lm)["currentTimer"].get<int>(), 0);
  EXPECT_EQ((*panel)["score"].get<int>(),
            (*gm)["Point"].get<int>() + (*lm)["currentTimer"].get<int>());

  const json& prefs = dump["prefs"];
  EXPECT_GT((*gm)["Coin"].get<int>(), 0);
  EXPECT_EQ(prefs.value("Coins", -1), (*gm)["Coin"].get<int>());
  EXPECT_EQ(prefs.value("Points", -1), (*gm)["Point"].get<int>());
  EXPECT_EQ(prefs.value("1", -1), 2) << "the world key of the park was not raised";

  // The park's task: every piece of litter shot.
  EXPECT_EQ((*gm)["trashCount"], (*gm)["trashToCollect"]);

  EXPECT_EQ(CountLog(dump, "Life Decreased"), c.deaths);
  EXPECT_EQ(prefs.value("Lives", 3), c.livesLeft);
  // The hero stopped at the flag and the bunny and the wolf played their scene to its end.
  const json* wolf = FindFields(dump, "/Story/Wolf", "WolfGivingThreat");
  ASSERT_NE(wolf, nullptr);
  EXPECT_TRUE((*wolf)["isIdle"].get<bool>());
  EXPECT_EQ(CountLog(dump, " Detected Level 1"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Replays, World11Playthrough,
    ::testing::Values(PlaythroughCase{"StraightToTheFlag", "world11_finish.json", 0, 3},
                      PlaythroughCase{"PitThenCheckpoint", "world11_death.json", 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
