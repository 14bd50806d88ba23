// One sweep over every registered component type, the engine's and the game's: each field is
// registered once, in the order the class declares it, and its value survives the trip through
// scene JSON (written, read back, written again: the same JSON and the same value). The values
// are the defaults of a fresh component and those the shipped templates and scenes hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using Roots = std::vector<const fen::GameObject*>;

// Resolves the object paths a field writes against the trees the value came from.
class TreeContext final : public fen::LoadContext {
 public:
  explicit TreeContext(const Roots& roots) : roots_(roots) { file_ = "registry sweep"; }
  void DeferRef(std::string path, std::string expected,
                std::function<bool(fen::GameObject*)> bind) override {
    fen::GameObject* target = nullptr;
    for (const fen::GameObject* r : roots_) target = target ? target : Find(r, path);
    if (!target || !bind(target)) unresolved.push_back(path + " (" + expected + ")");
  }
  std::vector<std::string> unresolved;

 private:
  static fen::GameObject* Find(const fen::GameObject* o, const std::string& path) {
    if (!o) return nullptr;
    if (o->Path() == path) return const_cast<fen::GameObject*>(o);
    for (const fen::Transform* c : o->transform().Children())
      if (fen::GameObject* hit = Find(&c->gameObject(), path)) return hit;
    return nullptr;
  }
  const Roots& roots_;
};

// The fault, if any, of taking `from`'s value of `f` through JSON into `into`.
std::string TripFault(const fen::FieldInfo& f, const fen::Component& from, fen::Component& into,
                      TreeContext& ctx) {
  json written = f.write(from);
  std::string err;
  if (!f.read(into, written, ctx, err)) return "does not read back " + written.dump() + ": " + err;
  if (!ctx.unresolved.empty()) return "does not find " + ctx.unresolved.front();
  json again = f.write(into);
  if (again != written) return "writes " + written.dump() + ", then " + again.dump();
  if (f.same && !f.same(from, into)) return "reads " + written.dump() + " to another value";
  return {};
}

// Every fault of the values `c`, a `type`, holds (a component of the trees under `roots`).
void CheckTrip(const fen::TypeInfo& type, const fen::Component& c, const Roots& roots,
               const std::string& where, std::vector<std::string>& faults) {
  auto copy = type.create();
  for (const fen::FieldInfo* f : type.AllFields()) {
    TreeContext ctx(roots);
    if (std::string why = TripFault(*f, c, *copy, ctx); !why.empty())
      faults.push_back(where + " " + type.name + "." + f->name + " " + why);
  }
}

void CheckTree(const fen::GameObject& o, const Roots& roots, const std::string& file,
               std::vector<std::string>& faults) {
  for (const auto& c : o.Components()) {
    ASSERT_TRUE(c->Type() && c->Type()->create) << file << " " << o.Path();
    CheckTrip(*c->Type(), *c, roots, file + " " + o.Path(), faults);
  }
  for (const fen::Transform* child : o.transform().Children())
    CheckTree(child->gameObject(), roots, file, faults);
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

std::string SweepErrorLines() {
  std::vector<std::string> out;
  for (auto& l : fen::Log::Lines())
    if (l.level == fen::LogLevel::Error) out.push_back(l.text);
  return Lines(out);
}

class RegistrySweep : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    fen::InstallEngineSystems(engine, true);
  }
  static std::vector<const fen::TypeInfo*> Placeable() {
    std::vector<const fen::TypeInfo*> out;
    for (const auto& t : fen::TypeRegistry::Get().Types())
      if (t->create) out.push_back(t.get());
    return out;
  }
  fen::Engine engine;
};

TEST_F(RegistrySweep, SweepsTheEngineAndTheGame) {
  std::set<std::string> names;
  for (const fen::TypeInfo* t : Placeable()) names.insert(t->name);
  // One engine type and one game type stand for the two halves being linked.
  EXPECT_TRUE(names.count("SpriteRenderer"));
  EXPECT_TRUE(names.count("Coin"));
  EXPECT_GT(names.size(), 80u);
}

TEST_F(RegistrySweep, EachFieldIsRegisteredOnceInDeclarationOrder) {
  std::vector<std::string> faults;
  for (const fen::TypeInfo* t : Placeable()) {
    auto c = t->create();
    std::set<std::string> seen;
    const char* end = nullptr;  // just past the field before
    std::string before;
    for (const fen::FieldInfo* f : t->AllFields()) {
      std::string at = t->name + "." + f->name;
      if (!seen.insert(f->name).second) faults.push_back(at + ": registered twice");
      const char* start = static_cast<const char*>(f->address(*c));
      if (end && start < end)
        faults.push_back(at + ": registered after " + before + ", declared before it or over it");
      end = start + f->size;
      before = f->name;
    }
  }
  EXPECT_EQ(Lines(faults), "");
}

TEST_F(RegistrySweep, EveryDefaultSurvivesTheTripThroughSceneJson) {
  std::vector<std::string> faults;
  for (const fen::TypeInfo* t : Placeable()) {
    auto from = t->create();
    CheckTrip(*t, *from, {}, "default", faults);
  }
  EXPECT_EQ(Lines(faults), "");
  EXPECT_EQ(SweepErrorLines(), "");
}

TEST_F(RegistrySweep, EveryValueTheTemplatesAndScenesHoldSurvivesTheTrip) {
  std::vector<std::string> faults;
  std::string root = fen::Assets::ContentDir();
  std::vector<std::string> files;
  for (auto& e : fs::recursive_directory_iterator(root + "/templates"))
    if (e.is_regular_file() && e.path().extension() == ".json")
      files.push_back(e.path().string().substr(root.size() + 1));
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string error;
    auto prefab = fen::Assets::Load<fen::Template>(file, error);
    ASSERT_TRUE(prefab) << file << ": " << error;
    CheckTree(*prefab->Root(), {prefab->Root()}, file, faults);
  }
  ASSERT_TRUE(engine.LoadBuildList());
  int scenes = 0;
  for (const auto& entry : engine.BuildList()) {
    if (!fs::exists(fen::Assets::Resolve(entry.file))) continue;  // levels still to be built
    fen::Scene scene;
    fen::SceneFileResult built = fen::BuildSceneFile(scene, fen::Assets::Resolve(entry.file));
    ASSERT_TRUE(built.ok) << entry.file;
    Roots roots(built.roots.begin(), built.roots.end());
    for (const fen::GameObject* r : roots) CheckTree(*r, roots, entry.file, faults);
    scene.DiscardDormant(built.roots);
    ++scenes;
  }
  EXPECT_GT(files.size(), 10u);
  EXPECT_GE(scenes, 2);  // the menu and a level at least
  EXPECT_EQ(Lines(faults), "");
  EXPECT_EQ(SweepErrorLines(), "");
}

}  // namespace
