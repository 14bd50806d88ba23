// The project's layer table: names the game looks up, masks built from names, and layer files
// that are refused with the file and the entry named.
#include <gtest/gtest.h>

#include "PhysicsTestShapes.h"
#include "engine/physics/PhysicsLayers.h"

namespace fen {
namespace {

class PhysicsLayersTest : public ::testing::Test {
 protected:
  PhysicsLayersTest() { EXPECT_TRUE(PhysicsLayers::Load(FEN_SOURCE_DIR "/content/layers.json")); }
  ~PhysicsLayersTest() override { PhysicsLayers::Load(FEN_SOURCE_DIR "/content/layers.json"); }
  test::QuietLog quiet;
};

TEST_F(PhysicsLayersTest, TheProjectTableNamesTheLayersTheGameUses) {
  struct Case {
    const char* name;
    int layer;
  };
  const Case cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                        {"UI", 5},      {"Player", 8},        {"Enemies", 9},        {"Ground", 10},
                        {"Through", 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PhysicsLayers::NameToLayer(c.name), c.layer);
    EXPECT_EQ(PhysicsLayers::LayerToName(c.layer), c.name);
  }
  EXPECT_EQ(PhysicsLayers::NameToLayer("Nope"), -1);
  EXPECT_EQ(PhysicsLayers::NameToLayer("player"), -1) << "names are case-sensitive";
  EXPECT_EQ(PhysicsLayers::NameToLayer(""), -1);
  EXPECT_EQ(PhysicsLayers::LayerToName(3), "") << "unnamed";
  EXPECT_EQ(PhysicsLayers::LayerToName(-1), "");
  EXPECT_EQ(PhysicsLayers::LayerToName(32), "");
}

TEST_F(PhysicsLayersTest, MasksCombineNamedLayersAndSkipUnknownNames) {
  EXPECT_EQ(PhysicsLayers::GetMask({"Ground"}), 1u << 10);
  EXPECT_EQ(PhysicsLayers::GetMask({"Ground", "Through", "Nope"}), (1u << 10) | (1u << 11));
  EXPECT_EQ(PhysicsLayers::GetMask({"Default", "Default"}), 1u);
  EXPECT_EQ(PhysicsLayers::GetMask({}), 0u);
  EXPECT_EQ(PhysicsLayers::kDefaultRaycastMask & (1u << 2), 0u);

  // A mask from names drives a query.
  PhysicsWorld world;
  world.CreateShape(kNoBody, test::Box({1, 1}, PhysicsLayers::NameToLayer("Player")),
                    test::At({0, 1}));
  world.CreateShape(kNoBody, test::Box({1, 1}, PhysicsLayers::NameToLayer("Ground")),
                    test::At({0, 3}));
  EXPECT_NEAR(world.RayCast({0, 0}, {0, 1}, 5, PhysicsLayers::GetMask({"Ground"}))->distance, 2.5f,
              1e-4f);
}

TEST_F(PhysicsLayersTest, MalformedTablesAreRefusedAndTheOldTableKept) {
  struct Case {
    const char* name;
    const char* text;
    const char* fragment;
  };
  const Case cases[] = {
      {"broken JSON", "{\"layers\": {\"0\": \"Default\",\n }", "line 2"},
      {"no layers", "{\"names\": {}}", "expected an object with \"layers\""},
      {"layers not an object", "{\"layers\": [\"Default\"]}", "\"layers\" must be an object"},
      {"index out of range", "{\"layers\": {\"32\": \"Far\"}}", "layers.\"32\": index"},
      {"index not a number", "{\"layers\": {\"x\": \"Far\"}}", "layers.\"x\": index"},
      {"name not a string", "{\"layers\": {\"3\": 7}}", "layers.\"3\": name"},
      {"empty name", "{\"layers\": {\"3\": \"\"}}", "layers.\"3\": name"},
      {"duplicate name", "{\"layers\": {\"3\": \"Ground\", \"4\": \"Ground\"}}",
       "\"Ground\" is already layer 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    EXPECT_FALSE(PhysicsLayers::LoadFromText(c.text, "content/test_layers.json"));
    EXPECT_EQ(test::QuietLog::Errors(), 1);
    EXPECT_TRUE(Log::ContainsError("content/test_layers.json")) << "names the file";
    EXPECT_TRUE(Log::ContainsError(c.fragment)) << Log::Lines().back().text;
    EXPECT_EQ(PhysicsLayers::NameToLayer("Player"), 8) << "old table kept";
  }
  Log::Clear();
  EXPECT_FALSE(PhysicsLayers::Load("/no/such/layers.json"));
  EXPECT_TRUE(Log::ContainsError("/no/such/layers.json"));
  EXPECT_EQ(PhysicsLayers::NameToLayer("Player"), 8);
}

TEST_F(PhysicsLayersTest, ALoadedTableReplacesTheWholeTable) {
  ASSERT_TRUE(PhysicsLayers::LoadFromText(R"({"layers": {"0": "Default", "20": "Lava"}})", "t"));
  EXPECT_EQ(PhysicsLayers::NameToLayer("Lava"), 20);
  EXPECT_EQ(PhysicsLayers::NameToLayer("Player"), -1);
  PhysicsLayers::ResetToBuiltIn();
  EXPECT_EQ(PhysicsLayers::NameToLayer("Lava"), -1);
  EXPECT_EQ(PhysicsLayers::NameToLayer("Water"), 4);
}

}  // namespace
}  // namespace fen
