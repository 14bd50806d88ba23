/*
 * Runs the whole program inside the test process through RunProgram and judges it by exit code,
 * log lines and the state dump it writes. A small registered component turns key presses and
 * seeded random draws into position, so a dump changes if either differs between runs. Replays are
 * saved to a fresh temporary folder, passed in by option, and the resulting dumps compared as
 * text. The log and its echo settings are static and shared by the tests, so SetUp quiets and
 * empties the log before each one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Program.h"
#include "engine/app/Replay.h"
#include "engine/base/Log.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

// Moves with the keyboard and wanders by the seeded generator: a run depends on both.
class ReplayWalker : public fen::Component {
 public:
  float speed = 1;
  float wander = 0;
  int jumps = 0;
  void Update() override {
    float h = fen::Input::GetAxisRaw("Horizontal");
    // The draws are summed, so one differing draw shifts every later frame and still shows in the
    // final dump.
    wander += fen::Random::Range(-1.0f, 1.0f);
    if (fen::Input::GetButtonDown("Jump")) ++jumps;
    transform().Translate({h * speed * fen::Time::DeltaTime(), wander * 0.001f, 0});
  }
};
// The names given here are the keys the dump shows under "fields"; the replay test reads "jumps"
// by that name.
FEN_REGISTER(ReplayWalker) {
  t.Field("speed", &ReplayWalker::speed);
  t.Field("wander", &ReplayWalker::wander);
  t.Field("jumps", &ReplayWalker::jumps);
}

std::string Fixture(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/" + name;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int RunFennick(std::vector<std::string> args) {
  std::vector<const char*> argv{"fennick"};
  // argv points into the strings of args, which is taken by value and so stays alive until
  // RunProgram returns.
  for (auto& a : args) argv.push_back(a.c_str());
  return fen::RunProgram(int(argv.size()), argv.data());
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    // mkdtemp overwrites the X characters in place, so the template must be a writable array and
    // not a string literal.
    char tmpl[] = "/tmp/fen-programXXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string dir;
};

TEST_F(ProgramTest, ReplayGivesTheSameDumpTwice) {
  fen::Replay r;
  r.seed = 42;
  r.sceneFile = Fixture("scenes/walker.json");
  r.frames = 120;
  r.events[5] = {{fen::InputEvent::Kind::KeyDown, fen::Key::D, {}}};
  r.events[40] = {{fen::InputEvent::Kind::KeyDown, fen::Key::Space, {}}};
  r.events[41] = {{fen::InputEvent::Kind::KeyUp, fen::Key::Space, {}}};
  r.events[70] = {{fen::InputEvent::Kind::KeyUp, fen::Key::D, {}}};
  ASSERT_TRUE(r.Save(dir + "/run.json"));
  for (const char* out : {"/a.json", "/b.json"}) {
    // Both runs start from an empty log, so lines left by the first cannot make the second differ.
    fen::Log::Clear();
    ASSERT_EQ(RunFennick({"--headless", "--prefs", ":memory:", "--replay", dir + "/run.json",
                          "--dump-state", dir + out}),
              0);
  }
  std::string a = Slurp(dir + "/a.json"), b = Slurp(dir + "/b.json");
  // Slurp gives an empty string for a missing file, and two empty strings would pass the
  // comparison below.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  auto dump = nlohmann::json::parse(a);
  EXPECT_EQ(dump["frame"], 120);
  auto walker = dump["objects"][0]["components"][0]["fields"];
  EXPECT_EQ(walker["jumps"], 1);
  // D is down from frame 5 until its release at frame 70, which is 65 frames: 2.0 * 65 / 60 =
  // 2.167. One frame more or less moves x by 0.033, well outside the 0.01 tolerance.
  EXPECT_NEAR(dump["objects"][0]["position"][0].get<double>(), 2.0 * 65 / 60, 0.01);
}

TEST_F(ProgramTest, RecordingThenPlayingBackMatches) {
  // Record a run whose input comes from a replay, then play the recording: same dump.
  fen::Replay r;
  r.sceneFile = Fixture("scenes/walker.json");
  r.frames = 30;
  r.events[3] = {{fen::InputEvent::Kind::KeyDown, fen::Key::LeftArrow, {}}};
  ASSERT_TRUE(r.Save(dir + "/in.json"));
  ASSERT_EQ(RunFennick({"--headless", "--replay", dir + "/in.json", "--prefs", ":memory:",
                        "--record", dir + "/rec.json", "--dump-state", dir + "/1.json"}),
            0);
  // No scene option is given here, so the scene must come from the recording, as the input does.
  ASSERT_EQ(RunFennick({"--headless", "--replay", dir + "/rec.json", "--prefs",
                        ":memory:", "--dump-state", dir + "/2.json"}),
            0);
  EXPECT_EQ(Slurp(dir + "/1.json"), Slurp(dir + "/2.json"));
}

TEST_F(ProgramTest, BadOptionsAndFilesFailClearly) {
  // Exit code 2 stands for a bad option or a replay that does not load, 1 for a scene file that
  // cannot be opened.
  EXPECT_EQ(RunFennick({"--frames", "ten"}), 2);
  EXPECT_EQ(RunFennick({"--bogus"}), 2);
  EXPECT_EQ(RunFennick({"--renderer", "vulkan"}), 2);
  std::ofstream(dir + "/bad.json")
      << R"({"events": [{"frame": 1, "type": "keyDown", "key": "Banana"}]})";
  EXPECT_EQ(RunFennick({"--headless", "--replay", dir + "/bad.json"}), 2);
  EXPECT_TRUE(fen::Log::ContainsError(dir + "/bad.json: /events/0/key: expected a key name"));
  EXPECT_EQ(
      RunFennick({"--headless", "--prefs", ":memory:", "--scene-file", dir + "/missing.json"}), 1);
  EXPECT_TRUE(fen::Log::ContainsError(dir + "/missing.json: file not found"));
}

// The terminal shows errors only, unless the run is verbose; the memory log keeps every line.
TEST_F(ProgramTest, TheTerminalShowsPlainLinesOnlyWhenVerbose) {
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    std::vector<std::string> args{"--headless",
                                  "--prefs",
                                  ":memory:",
                                  "--frames",
                                  "1",
                                  "--scene-file",
                                  Fixture("scenes/walker.json")};
    if (verbose) args.push_back("--verbose");
    ASSERT_EQ(RunFennick(args), 0);
    fen::Log::Clear();
    // SetUp turned the echo off, so it goes on here; whether plain lines pass is left as the run
    // set it.
    fen::Log::SetEcho(true);
    ::testing::internal::CaptureStderr();
    fen::Log::Info("a developer's note");
    fen::Log::Error("something broke");
    std::string printed = ::testing::internal::GetCapturedStderr();
    fen::Log::SetEcho(false);
    EXPECT_EQ(printed.find("a developer's note") != std::string::npos, verbose) << printed;
    EXPECT_NE(printed.find("error: something broke"), std::string::npos);
    EXPECT_TRUE(fen::Log::Contains("a developer's note")) << "kept for the state dump";
  }
  // This setting outlives the test, so plain lines are switched back on for whatever runs next.
  fen::Log::SetEchoInfo(true);
}

}  // namespace
