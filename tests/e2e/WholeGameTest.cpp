// The whole game played in one run on a fresh store: from the home scene through every level
// of the story, pressing Next on every finish panel (Home on the last, which has none), back to
// the home scene's level select.
// The replay is joined from the levels' own playthroughs by tools/levels/whole_game_routes.py;
// until every level has one it is not written, and this test is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/LevelData.h"

namespace {

using fen::e2e::Component;
using fen::e2e::FindObject;
using nlohmann::json;

constexpr int kLevelButtons = 5;

std::string ReplayFile() {
  return std::string(FEN_SOURCE_DIR) + "/tests/replays/whole_game.json";
}

int LogCount(const json& dump, const std::string& text) {
  int n = 0;
  for (const json& line : dump["log"])
    if (line["text"] == text) ++n;
  return n;
}

TEST(WholeGame, FromTheHomeSceneThroughEveryLevelToAnOpenLevelSelect) {
  if (!std::filesystem::exists(ReplayFile()))
    GTEST_SKIP() << "no whole-game replay yet: run tools/levels/whole_game_routes.py";
  json dump = fen::e2e::RunAndDump({"--headless", "--prefs", ":memory:", "--replay", ReplayFile()});
  ASSERT_FALSE(dump.is_discarded()) << "no state dump";

  std::vector<std::string> errors;
  for (const json& line : dump["log"])
    if (line["level"] == "error") errors.push_back(line["text"]);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(dump["scene"]["name"], "MainMenu");
  EXPECT_EQ(LogCount(dump, "Life Decreased"), 0);

  // Every Next was pressed (each opens the level after), and the last level, won, opened the
  // next world.
  const json& prefs = dump["prefs"];
  EXPECT_GE(prefs.value("LevelReached", 0), kLevelButtons) << "not every Next was pressed";
  EXPECT_EQ(prefs.value("WorldReached", 0), 2) << "world 1 was not won";
  EXPECT_GT(prefs.value("Coins", 0), 0) << "the run's coins were not stored";
  EXPECT_GT(prefs.value("Points", 0), 0) << "the run's points were not stored";

  const json* select = FindObject(dump, "/StartMenu/LevelsChoose");
  ASSERT_NE(select, nullptr);
  EXPECT_TRUE((*select)["activeInHierarchy"].get<bool>()) << "the level select is not open";
  for (int n = 1; n <= kLevelButtons; ++n) {
    std::string path = "/StartMenu/LevelsChoose/Card/Level" + std::to_string(n);
    const json* button = FindObject(dump, path);
    ASSERT_NE(button, nullptr) << path;
    const json* fields = Component(*button, "Button");
    ASSERT_NE(fields, nullptr) << path;
    EXPECT_TRUE(fields->value("interactable", false)) << path << " is locked";
  }
}

}  // namespace
