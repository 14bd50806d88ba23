// Every scene and template shipped in content/ loads without a single error line.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

// Sorted because directory iteration has no set order, which keeps load order and failure output
// the same between runs. A missing directory gives an empty list where the iterator would throw.
std::vector<std::string> JsonFilesUnder(const std::string& dir) {
  std::vector<std::string> out;
  if (!fs::exists(dir)) return out;
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Joins the error texts so that comparing with "" prints them when a test fails.
std::string ErrorLines() {
  std::string s;
  for (auto& l : fen::Log::Lines())
    if (l.level == fen::LogLevel::Error) s += l.text + "\n";
  return s;
}

TEST(ContentLoadTest, EveryTemplateLoads) {
  fen::Log::SetEcho(false);
  fen::Log::Clear();
  fen::Engine engine;
  fen::InstallEngineSystems(engine, true);
  std::string root = fen::Assets::ContentDir();
  for (const auto& file : JsonFilesUnder(root + "/templates")) {
    // Drops the root and its slash: with root "/c", "/c/templates/a.json" becomes
    // "templates/a.json".
    std::string rel = file.substr(root.size() + 1);
    std::string error;
    EXPECT_TRUE(fen::Assets::Load<fen::Template>(rel, error)) << rel << ": " << error;
  }
  // Catches errors that were logged even though Load returned a template.
  EXPECT_EQ(ErrorLines(), "");
}

TEST(ContentLoadTest, EveryBuildListSceneLoadsCleanly) {
  fen::Log::SetEcho(false);
  fen::Log::Clear();
  fen::Engine engine;
  fen::InstallEngineSystems(engine, true);
  ASSERT_TRUE(engine.LoadBuildList());
  int loaded = 0;
  for (const auto& entry : engine.BuildList()) {
    if (!fs::exists(fen::Assets::Resolve(entry.file))) continue;  // levels still to be built
    // Cleared for each scene so an error is reported under the scene that logged it.
    fen::Log::Clear();
    EXPECT_TRUE(engine.LoadSceneNow(entry.name)) << entry.name;
    // Running frames also brings out errors logged only once the scene plays.
    engine.RunFrames(2);
    EXPECT_EQ(ErrorLines(), "") << entry.name;
    ++loaded;
  }
  EXPECT_GE(loaded, 1);
}

}  // namespace
