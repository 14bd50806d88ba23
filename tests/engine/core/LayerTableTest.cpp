// The project's layer table: names the game looks up, masks built from names, layer files that
// are refused with the file and the entry named, and one table per engine that scene files use
// whether or not physics is running.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/JsonFile.h"
#include "engine/core/LayerTable.h"
#include "engine/core/SceneLoader.h"

namespace fen {
namespace {

// Counts the error lines in the whole log, so a caller that wants the errors of one load has to
// clear the log first.
int Errors() {
  int n = 0;
  for (const LogLine& line : Log::Lines()) n += line.level == LogLevel::Error;
  return n;
}

// Each test starts from the project's own file, loaded into a table that belongs to no engine.
// Echo is off for the life of the test and comes back on in the destructor, because the log is
// shared by the whole program.
class LayerTableTest : public ::testing::Test {
 protected:
  LayerTableTest() {
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_TRUE(table.Load(FEN_SOURCE_DIR "/content/layers.json"));
  }
  ~LayerTableTest() override { Log::SetEcho(true); }
  LayerTable table;
};

TEST_F(LayerTableTest, TheProjectTableNamesTheLayersTheGameUses) {
  struct Case {
    const char* name;
    int layer;
  };
  const Case cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                        {"UI", 5},      {"Player", 8},        {"Enemies", 9},        {"Ground", 10},
                        {"Through", 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(table.NameToLayer(c.name), c.layer);
    EXPECT_EQ(table.LayerToName(c.layer), c.name);
  }
  // A failed name lookup gives -1, so 0 stays free to mean Default. The reverse lookup gives an
  // empty string for an index without a name, and also for -1 and 32, the nearest indexes outside
  // 0 to 31.
  EXPECT_EQ(table.NameToLayer("Nope"), -1);
  EXPECT_EQ(table.NameToLayer("player"), -1) << "names are case-sensitive";
  EXPECT_EQ(table.NameToLayer(""), -1);
  EXPECT_EQ(table.LayerToName(3), "") << "unnamed";
  EXPECT_EQ(table.LayerToName(-1), "");
  EXPECT_EQ(table.LayerToName(32), "");
}

TEST_F(LayerTableTest, MasksCombineNamedLayersAndSkipUnknownNames) {
  EXPECT_EQ(table.GetMask({"Ground"}), 1u << 10);
  // Layer n adds bit n, so this is 1024 + 2048 = 3072. The unknown name adds no bit; its index of
  // -1 must not reach the shift.
  EXPECT_EQ(table.GetMask({"Ground", "Through", "Nope"}), (1u << 10) | (1u << 11));
  // Bits are joined with OR: naming layer 0 twice still gives 1, where adding would give 2, the
  // mask of TransparentFX.
  EXPECT_EQ(table.GetMask({"Default", "Default"}), 1u);
  EXPECT_EQ(table.GetMask({}), 0u);
  EXPECT_EQ(LayerTable::kDefaultRaycastMask & table.GetMask({"Ignore Raycast"}), 0u);
}

TEST_F(LayerTableTest, MalformedTablesAreRefusedAndTheOldTableKept) {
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
    // Without this, errors from earlier cases would add to the single one expected below and could
    // satisfy the text checks.
    Log::Clear();
    EXPECT_FALSE(table.LoadFromText(c.text, "content/test_layers.json"));
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(Log::ContainsError("content/test_layers.json")) << "names the file";
    EXPECT_TRUE(Log::ContainsError(c.fragment)) << Log::Lines().back().text;
    EXPECT_EQ(table.NameToLayer("Player"), 8) << "old table kept";
  }
  Log::Clear();
  EXPECT_FALSE(table.Load("/no/such/layers.json"));
  EXPECT_TRUE(Log::ContainsError("/no/such/layers.json"));
  EXPECT_EQ(table.NameToLayer("Player"), 8);
}

TEST_F(LayerTableTest, ALoadedTableReplacesTheWholeTable) {
  // The new text leaves out Player, so the -1 below shows that nothing of the old table is merged
  // in.
  ASSERT_TRUE(table.LoadFromText(R"({"layers": {"0": "Default", "20": "Lava"}})", "t"));
  EXPECT_EQ(table.NameToLayer("Lava"), 20);
  EXPECT_EQ(table.NameToLayer("Player"), -1);
  table.ResetToBuiltIn();
  EXPECT_EQ(table.NameToLayer("Lava"), -1);
  EXPECT_EQ(table.NameToLayer("Water"), 4);
}

TEST_F(LayerTableTest, AnEngineWithoutPhysicsReadsAndWritesNamedLayers) {
  Engine engine;
  std::string err;
  auto doc = ParseJsonText(R"({"scene": "S", "objects": [
    {"name": "Hero", "layer": "Player"}, {"name": "Floor", "layer": "Ground"}]})",
                           err);
  ASSERT_TRUE(doc) << err;
  SceneFileResult r = BuildSceneJson(engine.GetScene(), *doc, "test.json");
  ASSERT_TRUE(r.ok) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  engine.GetScene().Activate(r.roots);
  EXPECT_EQ(engine.GetScene().Find("/Hero")->layer, 8);
  EXPECT_EQ(engine.GetScene().Find("/Floor")->layer, 10);
  EXPECT_EQ(LayerNames::ToName(8), "Player") << "the state dump names layers too";
}

TEST_F(LayerTableTest, EachEngineHasItsOwnTable) {
  Engine first;
  first.GetLayers().LoadFromText(R"({"layers": {"0": "Default", "20": "Lava"}})", "t");
  {
    // LayerNames takes no engine, so its answers depend on which engine is current. Making second
    // switches the lookups to that engine's table, and the closing brace destroys second, which
    // must bring the table of first back.
    Engine second;
    EXPECT_EQ(LayerNames::ToLayer("Lava"), -1) << "a new engine reads the project table";
    EXPECT_EQ(LayerNames::ToLayer("Player"), 8);
  }
  EXPECT_EQ(LayerNames::ToLayer("Lava"), 20) << "the first engine's table came back with it";
}

}  // namespace
}  // namespace fen
