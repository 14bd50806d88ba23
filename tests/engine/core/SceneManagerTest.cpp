/*
 * Loads scenes by name and by build index through SceneManager and checks when the switch happens
 * and what survives it. The fixture writes a build list and its scene files to a temporary
 * directory and starts its tests in scene One. A request takes effect in a later frame, not inside
 * the call, and a failed one leaves the current scene in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"

namespace {

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    char tmpl[] = "/tmp/fen-scenesXXXXXX";
    dir = mkdtemp(tmpl);
    // The position in this list is the build index: One is 0, Two is 1 and Broken is 2, so 9 lies
    // outside it.
    std::ofstream(dir + "/build.json") << R"({"scenes": [{"name": "One", "file": ")" + dir +
                                              R"(/one.json"}, {"name": "Two", "file": ")" + dir +
                                              R"(/two.json"}, {"name": "Broken", "file": ")" + dir +
                                              R"(/broken.json"}]})";
    std::ofstream(dir + "/one.json") << R"({"objects": [{"name": "A"}, {"name": "Keeper"}]})";
    std::ofstream(dir + "/two.json") << R"({"objects": [{"name": "B"}]})";
    // Valid JSON with a number as the name: it parses, then fails while the objects are built.
    std::ofstream(dir + "/broken.json") << R"({"objects": [{"name": 3}]})";
    ASSERT_TRUE(engine.LoadBuildList(dir + "/build.json"));
    ASSERT_TRUE(engine.LoadSceneNow("One"));
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  fen::Engine engine;
  std::string dir;
};

TEST_F(SceneManagerTest, LoadsHappenAtAFrameStartNeverInsideTheCall) {
  fen::DontDestroyOnLoad(engine.GetScene().Find("/Keeper"));
  fen::SceneManager::LoadScene("Two");
  EXPECT_EQ(fen::SceneManager::GetActiveScene().name, "One");
  engine.Frame();
  EXPECT_EQ(fen::SceneManager::GetActiveScene().name, "Two");
  EXPECT_EQ(fen::SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_EQ(engine.GetScene().Find("/A"), nullptr);
  EXPECT_NE(engine.GetScene().Find("/B"), nullptr);
  EXPECT_NE(engine.GetScene().Find("/Keeper"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadCompletesAFewFramesLater) {
  fen::SceneManager::LoadSceneAsync(1);
  engine.Frame();
  EXPECT_EQ(fen::SceneManager::GetActiveScene().name, "One");
  // The scene is still One after the first frame and has to be Two after the fourth; the exact
  // frame is left open.
  engine.RunFrames(3);
  EXPECT_EQ(fen::SceneManager::GetActiveScene().name, "Two");
}

TEST_F(SceneManagerTest, UnknownOrBrokenSceneLogsAndTheCurrentGoesOn) {
  fen::SceneManager::LoadScene("Nowhere");
  fen::SceneManager::LoadScene(9);
  engine.Frame();
  EXPECT_TRUE(fen::Log::ContainsError("Scene 'Nowhere' couldn't be loaded"));
  EXPECT_TRUE(fen::Log::ContainsError("build index 9"));
  fen::SceneManager::LoadScene("Broken");
  engine.Frame();
  EXPECT_TRUE(fen::Log::ContainsError("broken.json: /objects/0/name: expected a string"));
  EXPECT_EQ(fen::SceneManager::GetActiveScene().name, "One");
  EXPECT_NE(engine.GetScene().Find("/A"), nullptr);
}

}  // namespace
