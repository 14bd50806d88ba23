// The set-up rules that the hero's mover and the blocks depend on, checked on each described
// level as loaded: breaking one of them does not fail a load, it makes the level unplayable in
// a way only a playthrough would find. Each level's description (tests/levels/<name>.json,
// "layout") names what the level must hold: its checkpoints, settings, parts and objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/e2e/LevelData.h"

namespace {

using fen::e2e::Component;
using fen::e2e::DescribedLevel;
using fen::e2e::FindObject;
using fen::e2e::Mismatch;
using nlohmann::json;

std::vector<DescribedLevel> LevelsWithLayouts() {
  std::vector<DescribedLevel> out;
  for (auto& level : fen::e2e::DescribedLevels())
    if (level.data.is_discarded() || level.data.contains("layout")) out.push_back(level);
  return out;
}

class LevelLayout : public ::testing::TestWithParam<DescribedLevel> {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    const DescribedLevel& level = GetParam();
    ASSERT_FALSE(level.data.is_discarded()) << level.file << " is not JSON";
    layout_ = &level.data["layout"];
    // One load per level for all the rules.
    static std::map<std::string, json> dumps;
    auto it = dumps.find(level.name);
    if (it == dumps.end())
      it = dumps
               .emplace(level.name, fen::e2e::RunAndDump({"--headless", "--prefs", ":memory:",
                                                          "--scene", level.name, "--frames", "1"}))
               .first;
    dump_ = &it->second;
    ASSERT_FALSE(dump_->is_discarded()) << level.name << ": no state dump";
  }

  const json& Dump() const { return *dump_; }
  const json& Layout() const { return *layout_; }

  const json* dump_ = nullptr;
  const json* layout_ = nullptr;
};

// The mover's rays see triggers: a trigger on a layer it walks on would be a wall or a floor.
TEST_P(LevelLayout, NoTriggerLiesOnALayerTheHeroWalksOn) {
  const json* hero = FindObject(Dump(), Layout().value("hero", ""));
  ASSERT_NE(hero, nullptr) << "the description's hero is not in the scene";
  const json* mover = Component(*hero, "Controller2D");
  ASSERT_NE(mover, nullptr);
  auto mask = (*mover)["collisionMask"].get<std::vector<std::string>>();
  ASSERT_FALSE(mask.empty());
  for (const json& o : Dump()["objects"]) {
    for (const json& c : o["components"]) {
      const json& f = c["fields"];
      if (!f.contains("isTrigger") || !f["isTrigger"].get<bool>()) continue;
      std::string layer = o["layer"];
      EXPECT_EQ(std::count(mask.begin(), mask.end(), layer), 0)
          << o["path"] << " is a trigger on " << layer;
    }
  }
}

// A one-way platform must be tagged so the mover lets it pass from below, and must be a flat
// edge so sideways rays never find its ends.
TEST_P(LevelLayout, OneWayPlatformsAreFlatTaggedEdges) {
  for (const json& o : Dump()["objects"]) {
    if (o["layer"] != "Through") continue;
    EXPECT_EQ(o["tag"], "Through") << o["path"];
    const json* edge = Component(o, "EdgeCollider2D");
    ASSERT_NE(edge, nullptr) << o["path"];
    const json& points = (*edge)["points"];
    ASSERT_EQ(points.size(), 2u) << o["path"];
    EXPECT_EQ(points[0][1], points[1][1]) << o["path"] << " is not level";
    EXPECT_EQ(Component(o, "BoxCollider2D"), nullptr) << o["path"];
  }
}

// A block counts a bump only when its 0.5-unit ray down from its centre reaches the hero's
// head, and the head stops a skin below the solid part: the solid's bottom must lie well
// inside the ray, and the bump strip must not start below the ray's end, or a rising head
// would enter it too early and the bump would be lost.
TEST_P(LevelLayout, BlocksAreBumpedWithinTheirRayReach) {
  constexpr float kRay = 0.5f, kSkin = 0.015f;
  for (const json& o : Dump()["objects"]) {
    if (!Component(o, "Block")) continue;
    std::string path = o["path"];
    float y = o["position"][1];
    const json* strip = Component(o, "BoxCollider2D");
    ASSERT_NE(strip, nullptr) << path;
    ASSERT_TRUE((*strip)["isTrigger"].get<bool>()) << path;
    float stripBottom =
        y + (*strip)["offset"][1].get<float>() - (*strip)["size"][1].get<float>() / 2;
    EXPECT_GE(stripBottom, y - kRay) << path;
    const json* solidObject = FindObject(Dump(), path + "/Solid");
    ASSERT_NE(solidObject, nullptr) << path;
    EXPECT_EQ((*solidObject)["layer"], "Ground") << path;
    const json* solid = Component(*solidObject, "BoxCollider2D");
    ASSERT_NE(solid, nullptr) << path;
    float solidBottom =
        y + (*solid)["offset"][1].get<float>() - (*solid)["size"][1].get<float>() / 2;
    EXPECT_GT(solidBottom - kSkin, y - kRay + 0.01f) << path;
    float stripTop = stripBottom + (*strip)["size"][1].get<float>();
    EXPECT_GT(stripTop, solidBottom - kSkin) << path << ": a stopped head is not in the strip";
  }
}

// The level's task is its litter and its cages: the count the finish waits for is every piece
// and every cage placed (each counts once when collected or broken), and the two pieces a
// littering wolf drops on each of its runs.
TEST_P(LevelLayout, TheTaskCountsEveryPieceOfLitter) {
  const std::set<std::string> taskParts{"ToxicWaste", "moveToTrashBin", "cage"};
  int tasks = 0;
  for (const json& o : Dump()["objects"]) {
    for (const std::string& part : taskParts) tasks += Component(o, part) != nullptr;
    if (const json* wolf = Component(o, "LitterController"))
      tasks += 2 * int((*wolf)["runPoints"].size());
  }
  const json* gm = fen::e2e::FindFields(Dump(), "/GameManager:GameManager");
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ((*gm)["trashToCollect"], tasks);
}

// The task barrier puts the hero back one unit before it; there he must be clear of its
// trigger, or walking on he would never touch it again and would walk through.
TEST_P(LevelLayout, TheBarrierLetsAPushedBackHeroGoClear) {
  constexpr float kPushBack = 1, kMargin = 0.05f;
  const json* hero = FindObject(Dump(), Layout().value("hero", ""));
  ASSERT_NE(hero, nullptr);
  const json* heroBox = Component(*hero, "BoxCollider2D");
  ASSERT_NE(heroBox, nullptr);
  float heroHalf = (*heroBox)["size"][0].get<float>() / 2;
  for (const json& o : Dump()["objects"]) {
    if (!Component(o, "TrashCanCheckPoint")) continue;
    const json* box = Component(o, "BoxCollider2D");
    ASSERT_NE(box, nullptr) << o["path"];
    EXPECT_LT((*box)["size"][0].get<float>() / 2 + heroHalf, kPushBack - kMargin) << o["path"];
  }
}

// The checkpoints stand at the described x, and the hero starts at the leftmost: a respawn
// before the first one reached must not put him somewhere else.
TEST_P(LevelLayout, CheckpointsStandWhereDescribedAndTheHeroStartsAtTheFirst) {
  ASSERT_TRUE(Layout().contains("checkpoints")) << "the description names no checkpoints";
  std::vector<double> want = Layout()["checkpoints"].get<std::vector<double>>();
  ASSERT_FALSE(want.empty());
  std::vector<double> got;
  for (const json& o : Dump()["objects"])
    if (Component(o, "CheckPoint")) got.push_back(o["position"][0]);
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << "checkpoint " << i;
  const json* hero = FindObject(Dump(), Layout().value("hero", ""));
  ASSERT_NE(hero, nullptr);
  EXPECT_NEAR((*hero)["position"][0].get<double>(), want.front(), 1e-3);
}

// Everything the level hands out or asks for is there, with the settings it is played with.
TEST_P(LevelLayout, TheLevelHasItsPartsAndSettings) {
  const std::set<std::string> keys{"what", "component", "name", "layer", "tag", "trigger", "count"};
  for (const json& part : Layout().value("parts", json::array())) {
    std::string what = part.value("what", part.dump());
    for (const auto& [key, _] : part.items())
      EXPECT_TRUE(keys.count(key)) << what << ": no such test of an object: " << key;
    ASSERT_TRUE(part.contains("count")) << what;
    int n = 0;
    for (const json& o : Dump()["objects"]) {
      bool match = true;
      if (part.contains("component")) match &= Component(o, part["component"]) != nullptr;
      if (part.contains("name")) match &= o["name"] == part["name"];
      if (part.contains("layer")) match &= o["layer"] == part["layer"];
      if (part.contains("tag")) match &= o["tag"] == part["tag"];
      if (part.contains("trigger")) {
        bool trigger = false;
        for (const json& c : o["components"]) trigger |= c["fields"].value("isTrigger", false);
        match &= trigger == part["trigger"].get<bool>();
      }
      n += match;
    }
    json count = n;
    EXPECT_EQ(Mismatch(part["count"], &count), "") << what;
  }
  const json fieldSets = Layout().value("fields", json::object());  // items() needs it alive
  for (const auto& [pathAndType, fields] : fieldSets.items()) {
    const json* found = fen::e2e::FindFields(Dump(), pathAndType);
    ASSERT_NE(found, nullptr) << pathAndType;
    EXPECT_EQ(Mismatch(fields, found), "") << pathAndType;
  }
  for (const json& path : Layout().value("objects", json::array()))
    EXPECT_NE(FindObject(Dump(), path), nullptr) << path;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLayout, ::testing::ValuesIn(LevelsWithLayouts()),
                         [](const auto& info) { return fen::e2e::TestName(info.param.name); });

// A description under a name the build list lacks would never run; and with none at all the
// level tests above would pass on nothing.
TEST(LevelDescriptions, EachNamesABuiltLevelAndThereIsOne) {
  std::vector<std::string> names = fen::e2e::BuildListNames();
  std::vector<std::string> files = fen::e2e::DescriptionFiles();
  EXPECT_FALSE(files.empty());
  for (const std::string& file : files) {
    std::string name = std::filesystem::path(file).stem();
    EXPECT_TRUE(std::count(names.begin(), names.end(), name))
        << file << " describes a level the build list does not name";
  }
  EXPECT_FALSE(LevelsWithLayouts().empty());
}

}  // namespace
