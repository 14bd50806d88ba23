/*
 * Feeds scene texts and template files to the loader and checks the objects that come out, or the
 * message when a text is refused. Load parses a text and then builds its objects in the engine's
 * scene; a test that goes on to use them calls Activate on the returned roots. Fixture offers the
 * kinds of field the tests set from JSON, registered under the names the texts use. The template
 * tests write real files to a temporary directory and remove them at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/StateDump.h"
#include "engine/core/TypeRegistry.h"

namespace {

enum class Mood { Calm, Angry };

class Fixture : public fen::Component {
 public:
  float speed = 1.5f;
  int hits = 0;
  bool flag = false;
  std::string label = "x";
  fen::Vec2 push{1, 2};
  Mood mood = Mood::Calm;
  std::vector<fen::Ref<fen::GameObject>> targets;
  fen::Ref<Fixture> peer;
  fen::Prefab spawn;
};

}  // namespace

// The texts stand in the order of the enumerators. Loading and dumping both use them, and a text
// outside the list, such as "Sad", is refused.
FEN_ENUM_NAMES(Mood, "Calm", "Angry")

namespace {
// These strings are the keys under "fields" and also end the places in error messages, so renaming
// one breaks the JSON below even though the member stays.
FEN_REGISTER(Fixture) {
  t.Field("speed", &Fixture::speed);
  t.Field("hits", &Fixture::hits);
  t.Field("flag", &Fixture::flag);
  t.Field("label", &Fixture::label);
  t.Field("push", &Fixture::push);
  t.Field("mood", &Fixture::mood);
  t.Field("targets", &Fixture::targets);
  t.Field("peer", &Fixture::peer);
  t.Field("spawn", &Fixture::spawn);
}

class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
  }
  fen::SceneFileResult Load(const std::string& text) {
    std::string err;
    auto doc = fen::ParseJsonText(text, err);
    // A parse failure builds nothing and returns a default result, which callers expect to have ok
    // false. It is logged under the same file name as the build errors, so the same checks cover
    // both.
    if (!doc) {
      fen::Log::Error("test.json: " + err);
      return {};
    }
    return fen::BuildSceneJson(engine.GetScene(), *doc, "test.json");
  }
  fen::Engine engine;
};

TEST_F(SceneFileTest, ReadsFieldsReferencesAndHierarchy) {
  // A refers to B, which comes later in the text, and to its own child, so paths can be resolved
  // only once those objects exist. "peer" is given as an object's path too, but yields the Fixture
  // on that object.
  auto r = Load(R"({"scene": "S", "objects": [
    {"name": "A", "tag": "Player", "position": [1, 2], "components": [
      {"type": "Fixture", "fields": {"speed": 3, "hits": 2, "flag": true, "label": "hi",
        "push": [4, 5], "mood": "Angry", "targets": ["/B", "/A/Kid"], "peer": "/B"}}],
     "children": [{"name": "Kid"}]},
    {"name": "B", "active": false, "components": [{"type": "Fixture", "enabled": false}]}]})");
  ASSERT_TRUE(r.ok) << fen::Log::Lines().back().text;
  engine.GetScene().Activate(r.roots);
  auto* a = engine.GetScene().Find("/A");
  auto* f = a->GetComponent<Fixture>();
  EXPECT_EQ(f->speed, 3);
  EXPECT_EQ(f->mood, Mood::Angry);
  EXPECT_EQ(f->push, fen::Vec2(4, 5));
  ASSERT_EQ(f->targets.size(), 2u);
  EXPECT_EQ(f->targets[1]->name, "Kid");
  EXPECT_EQ(f->peer->Object()->name, "B");
  EXPECT_FALSE(f->peer->Enabled());
  EXPECT_FALSE(engine.GetScene().Find("/B")->ActiveInHierarchy());

  auto dump = fen::DumpObject(*a);
  EXPECT_EQ(dump["components"][0]["fields"]["mood"], "Angry");
  EXPECT_EQ(dump["components"][0]["fields"]["peer"], "/B");
  EXPECT_EQ(dump["components"][0]["fields"]["targets"][1], "/A/Kid");
}

// Counts, when woken, the active objects with a Fixture in the whole scene.
class Census : public fen::Component {
 public:
  // -1 can't be a count, so an Awake that never ran is told from one that found nothing.
  int seen = -1;
  void Awake() override { seen = int(fen::Scene::Current()->FindObjectsOfType<Fixture>().size()); }
};
FEN_REGISTER(Census) {
  t.Field("seen", &Census::seen);
}

TEST_F(SceneFileTest, AnObjectWokenFirstFindsTheRestOfTheFile) {
  // Counter is first in the file, yet must see 2: A and the nested C count, the inactive Off does
  // not. Waking each object as soon as it is built would give 0.
  auto r = Load(R"({"objects": [
    {"name": "Counter", "components": [{"type": "Census"}]},
    {"name": "A", "components": [{"type": "Fixture"}]},
    {"name": "B", "children": [{"name": "C", "components": [{"type": "Fixture"}]}]},
    {"name": "Off", "active": false, "components": [{"type": "Fixture"}]}]})");
  ASSERT_TRUE(r.ok);
  engine.GetScene().Activate(r.roots);
  EXPECT_EQ(engine.GetScene().Find("/Counter")->GetComponent<Census>()->seen, 2);
}

struct BadCase {
  const char* text;
  const char* message;
};

class BadSceneFileTest : public SceneFileTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSceneFileTest, IsRefusedWithFileAndPlace) {
  size_t before = engine.GetScene().Objects().size();
  auto r = Load(GetParam().text);
  EXPECT_FALSE(r.ok);
  ASSERT_FALSE(fen::Log::Lines().empty());
  EXPECT_EQ(fen::Log::Lines().back().text, GetParam().message);
  EXPECT_EQ(engine.GetScene().Objects().size(), before);  // nothing left behind
}

// Places are paths of keys and positions counted from 0, so /objects/1/components/0 is the first
// component of the second object. Some range cases would turn into valid numbers if cut to 32
// bits: 4294967296 (2^32) becomes 0 and 18446744073709551615 (2^64 - 1) becomes -1. 1e300 fits a
// double but not a float, while 1e400 fits neither and is stopped by the parser.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSceneFileTest,
    ::testing::Values(
        BadCase{"{\"objects\": [\n  {\"name\": }]}",
                "test.json: line 2, column 12: syntax error while parsing value - unexpected '}'; "
                "expected '[', '{', or a literal"},
        BadCase{R"({"objects": {}})", "test.json: /objects: expected an array of objects"},
        BadCase{R"({"objects": [{"name": "A", "colour": 1}]})",
                "test.json: /objects/0/colour: unknown key"},
        BadCase{R"({"objects": [{"components": [{"type": "Nope"}]}]})",
                "test.json: /objects/0/components/0/type: unknown component type \"Nope\""},
        BadCase{R"({"objects": [{"components": [{"type": "Fixture", "fields": {"sped": 1}}]}]})",
                "test.json: /objects/0/components/0/fields/sped: unknown field of Fixture"},
        BadCase{
            R"({"objects": [{"components": [{"type": "Fixture", "fields": {"speed": "fast"}}]}]})",
            "test.json: /objects/0/components/0/fields/speed: expected a number"},
        BadCase{
            R"({"objects": [{"components": [{"type": "Fixture", "fields": {"mood": "Sad"}}]}]})",
            "test.json: /objects/0/components/0/fields/mood: unknown value \"Sad\""},
        BadCase{R"({"objects": [{"components": [{"type": "Fixture", "fields": {"hits": 1.5}}]}]})",
                "test.json: /objects/0/components/0/fields/hits: expected an integer"},
        BadCase{
            R"({"objects": [{"children": [{"components": [{"type": "Fixture", "fields": {"targets": ["/Ghost"]}}]}]}]})",
            "test.json: /objects/0/children/0/components/0/fields/targets: no object at "
            "\"/Ghost\""},
        BadCase{
            R"({"objects": [{"name": "A"}, {"components": [{"type": "Fixture", "fields": {"peer": "/A"}}]}]})",
            "test.json: /objects/1/components/0/fields/peer: \"/A\" is not an object with a "
            "Fixture"},
        BadCase{
            R"({"objects": [{"components": [{"type": "Fixture", "fields": {"spawn": "templates/none.json"}}]}]})",
            "test.json: /objects/0/components/0/fields/spawn: file not found"},
        BadCase{R"({"objects": [{"layer": "Nowhere"}]})",
                "test.json: /objects/0/layer: unknown layer \"Nowhere\""},
        // Numbers past the range of the field they fill are refused, not wrapped or narrowed.
        BadCase{R"({"objects": [1e400]})",
                "test.json: cannot be read: [json.exception.out_of_range.406] number overflow "
                "parsing '1e400'"},
        BadCase{
            R"({"objects": [{"components": [{"type": "Fixture", "fields": {"speed": 1e300}}]}]})",
            "test.json: /objects/0/components/0/fields/speed: number out of range"},
        BadCase{
            R"({"objects": [{"components": [{"type": "Fixture", "fields": {"hits": 18446744073709551615}}]}]})",
            "test.json: /objects/0/components/0/fields/hits: integer out of range"},
        BadCase{
            R"({"objects": [{"components": [{"type": "Fixture", "fields": {"hits": 4294967296}}]}]})",
            "test.json: /objects/0/components/0/fields/hits: integer out of range"},
        BadCase{R"({"objects": [{"layer": 4294967296}]})",
                "test.json: /objects/0/layer: expected a layer name"}));

TEST_F(SceneFileTest, DeepNestingIsRefusedBeforeParsing) {
  // With the outer brace this makes 100001 levels. The brackets balance, so the refusal comes from
  // depth and not from a syntax error.
  std::string deep = "{\"objects\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  auto r = Load(deep);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(fen::Log::ContainsError("test.json: nesting deeper than 64 levels"));
}

TEST_F(SceneFileTest, TemplateInstanceWithOverridesAndCloneName) {
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char dir[] = "/tmp/fen-templateXXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  std::string path = std::string(dir) + "/Coin.json";
  // The temporary stream closes at the end of the statement, so the file is complete before Load
  // reads it.
  std::ofstream(path)
      << R"({"name": "Coin", "components": [{"type": "Fixture", "fields": {"hits": 4, "peer": "."}}],
                             "children": [{"name": "Shine", "components": [{"type": "Fixture"}]}]})";
  // In "set", "Fixture" addresses the component on the root and "Shine:Fixture" the one on the
  // child. Overrides go field by field: speed becomes 9 while the root's hits keeps the template's
  // 4.
  auto r = Load(
      std::string(R"({"objects": [{"template": ")") + path +
      R"(", "name": "Coin 2", "position": [5, 0], "set": {"Fixture": {"speed": 9}, "Shine:Fixture": {"hits": 1}}}]})");
  ASSERT_TRUE(r.ok) << fen::Log::Lines().back().text;
  engine.GetScene().Activate(r.roots);
  auto* coin = engine.GetScene().Find("/Coin 2");
  ASSERT_NE(coin, nullptr);
  auto* f = coin->GetComponent<Fixture>();
  EXPECT_EQ(f->hits, 4);
  EXPECT_EQ(f->speed, 9);
  EXPECT_EQ(f->peer.Get(), f);  // "." inside the template is the copy's own root
  EXPECT_EQ(engine.GetScene().Find("/Coin 2/Shine")->GetComponent<Fixture>()->hits, 1);

  // Placed in a scene, the copy took the name given there; instantiated from code, it takes the
  // template's name with "(Clone)" added.
  auto prefab = fen::Assets::Load<fen::Template>(path);
  auto* copy = fen::Instantiate(prefab, {1, 1, 0});
  EXPECT_EQ(copy->name, "Coin(Clone)");
  EXPECT_EQ(copy->GetComponent<Fixture>()->peer.Get(), copy->GetComponent<Fixture>());
  std::remove(path.c_str());
  rmdir(dir);
}

// A template naming itself, or two naming each other, is refused with the chain of paths
// instead of recursing until the stack runs out.
TEST_F(SceneFileTest, TemplateCyclesAreRefusedWithTheChain) {
  char dir[] = "/tmp/fen-cycleXXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  const std::string self = std::string(dir) + "/Self.json", a = std::string(dir) + "/A.json",
                    b = std::string(dir) + "/B.json";
  // Self closes the loop in one step. A reaches B through a child, and B uses A as its own
  // template, so that loop runs across both ways of nesting and reads A -> B -> A.
  std::ofstream(self) << R"({"template": ")" + self + R"("})";
  std::ofstream(a) << R"({"name": "A", "children": [{"template": ")" + b + R"("}]})";
  std::ofstream(b) << R"({"template": ")" + a + R"("})";
  struct Case {
    std::string use, chain;
  } cases[] = {{.use = self, .chain = "template cycle: " + self + " -> " + self},
               {.use = a, .chain = "template cycle: " + a + " -> " + b + " -> " + a}};
  for (const Case& c : cases) {
    fen::Log::Clear();
    auto r = Load(R"({"objects": [{"template": ")" + c.use + R"("}]})");
    EXPECT_FALSE(r.ok) << c.use;
    ASSERT_FALSE(fen::Log::Lines().empty());
    const std::string& line = fen::Log::Lines().back().text;
    // With position 0, rfind can match only at the start, so this tests the prefix: the place
    // named is the object in the scene text, not a spot inside a template.
    EXPECT_EQ(line.rfind("test.json: /objects/0/template: ", 0), 0u) << line;
    EXPECT_NE(line.find(c.chain), std::string::npos) << line;
  }
  for (const std::string& p : {self, a, b}) std::remove(p.c_str());
  rmdir(dir);
}

}  // namespace
