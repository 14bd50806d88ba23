// The set-up rules of "World 1-1" that the hero's mover and the blocks depend on, checked on
// the loaded scene: breaking one of them does not fail a load, it makes the level unplayable
// in a way only a playthrough would find.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Program.h"
#include "engine/base/Log.h"

namespace {

using nlohmann::json;

const json* Component(const json& object, const std::string& type) {
  for (const json& c : object["components"])
    if (c["type"] == type) return &c["fields"];
  return nullptr;
}

const json* FindObject(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

class World11Layout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fen::Log::SetEcho(false);
    char tmpl[] = "/tmp/fen-world11-layoutXXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::string out = dir + "/dump.json";
    std::vector<std::string> args{"fennick",   "--headless", "--prefs", ":memory:",     "--scene",
                                  "World 1-1", "--frames",   "1",       "--dump-state", out};
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    ASSERT_EQ(fen::RunProgram(int(argv.size()), argv.data()), 0);
    std::ifstream in(out);
    dump_ = new json(json::parse(in, nullptr, false));
    std::system(("rm -rf '" + dir + "'").c_str());
  }
  void SetUp() override { ASSERT_TRUE(dump_ && !dump_->is_discarded()) << "no state dump"; }
  static void TearDownTestSuite() {
    delete dump_;
    dump_ = nullptr;
  }
  static const json& Dump() { return *dump_; }
  static std::vector<std::string> HeroMask() {
    const json* hero = FindObject(Dump(), "/Fennick");
    if (!hero) return {};
    const json* mover = Component(*hero, "Controller2D");
    return mover ? (*mover)["collisionMask"].get<std::vector<std::string>>()
                 : std::vector<std::string>{};
  }
  static json* dump_;
};

json* World11Layout::dump_ = nullptr;

// The mover's rays see triggers: a trigger on a layer it walks on would be a wall or a floor.
TEST_F(World11Layout, NoTriggerLiesOnALayerTheHeroWalksOn) {
  std::vector<std::string> mask = HeroMask();
  ASSERT_FALSE(mask.empty());
  int triggers = 0;
  for (const json& o : Dump()["objects"]) {
    for (const json& c : o["components"]) {
      const json& f = c["fields"];
      if (!f.contains("isTrigger") || !f["isTrigger"].get<bool>()) continue;
      ++triggers;
      std::string layer = o["layer"];
      EXPECT_EQ(std::count(mask.begin(), mask.end(), layer), 0)
          << o["path"] << " is a trigger on " << layer;
    }
  }
  EXPECT_GT(triggers, 50);
}

// A one-way platform must be tagged so the mover lets it pass from below, and must be a flat
// edge so sideways rays never find its ends.
TEST_F(World11Layout, OneWayPlatformsAreFlatTaggedEdges) {
  int platforms = 0;
  for (const json& o : Dump()["objects"]) {
    if (o["layer"] != "Through") continue;
    ++platforms;
    EXPECT_EQ(o["tag"], "Through") << o["path"];
    const json* edge = Component(o, "EdgeCollider2D");
    ASSERT_NE(edge, nullptr) << o["path"];
    const json& points = (*edge)["points"];
    ASSERT_EQ(points.size(), 2u) << o["path"];
    EXPECT_EQ(points[0][1], points[1][1]) << o["path"] << " is not level";
    EXPECT_EQ(Component(o, "BoxCollider2D"), nullptr) << o["path"];
  }
  EXPECT_GE(platforms, 5);
}

// A block counts a bump only when its 0.5-unit ray down from its centre reaches the hero's
// head, and the head stops a skin below the solid part: the solid's bottom must lie well
// inside the ray, and the bump strip must not start below the ray's end, or a rising head
// would enter it too early and the bump would be lost.
TEST_F(World11Layout, BlocksAreBumpedWithinTheirRayReach) {
  constexpr float kRay = 0.5f, kSkin = 0.015f;
  int blocks = 0;
  for (const json& o : Dump()["objects"]) {
    if (!Component(o, "Block")) continue;
    ++blocks;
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
  EXPECT_GE(blocks, 4);
}

// Everything the level hands out or asks for is there: four checkpoints, the task's litter,
// two powers, and the ending's cast.
TEST_F(World11Layout, TheLevelHasItsParts) {
  int checkpoints = 0, litter = 0, powers = 0, killZones = 0;
  for (const json& o : Dump()["objects"]) {
    checkpoints += Component(o, "CheckPoint") != nullptr;
    litter += Component(o, "ToxicWaste") != nullptr;
    powers += Component(o, "PowersManager") != nullptr;
    killZones += o["name"] == "Kill Zone" && Component(o, "KillPlayerOnTouch") != nullptr;
  }
  EXPECT_GE(checkpoints, 4);
  EXPECT_EQ(powers, 2);
  EXPECT_GE(killZones, 2);
  const json* gm = FindObject(Dump(), "/GameManager");
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ((*Component(*gm, "GameManager"))["trashToCollect"], litter);
  const json* lm = Component(*FindObject(Dump(), "/LevelManager"), "LevelManager");
  EXPECT_EQ((*lm)["levelNo"], 1);
  EXPECT_EQ((*lm)["nextLevelName"], "World 1-2");
  EXPECT_EQ((*lm)["timer"], 120);
  for (const char* path : {"/Story/FinishFlag", "/Story/Bunny", "/Story/Wolf"})
    EXPECT_NE(FindObject(Dump(), path), nullptr) << path;
}

}  // namespace
