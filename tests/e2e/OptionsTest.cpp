// The options as shipped, played end to end: the home scene's options panel changes settings
// that a second run (a restart) finds stored and applied, and replays play the same whatever
// the player's own bindings and assists are.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Program.h"
#include "engine/base/Log.h"
#include "engine/core/Input.h"
#include "engine/prefs/PrefStore.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Changes settings through the options panel of the home scene, or writes them straight into the
// store, and checks what later runs make of them. Replay builds an input file, Run plays it, and
// RunScene starts a scene without one, which lets the stored settings act as they would for a
// player. The runs of a test share one store file, so a second run stands for a restart. Results
// are read in two places: the state dump tells what was in force during a run, and Stored tells
// what the file holds after it.
constexpr const char* kPanel = "/Options/Panel/Card/";
constexpr const char* kControls = "/Options/Controls/Card/";
constexpr const char* kLevelOptions = "/LevelScreens/Canvas/Options/Panel/Card/";

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    dir = fs::temp_directory_path() /
          ("fen-options-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    store = (dir / "prefs.sqlite3").string();
    Store({{"QuillmossGameFirstTime", 1}});  // no first-run help in the way
  }
  void TearDown() override { fs::remove_all(dir); }

  // Adds to the file and leaves other keys alone, so the first-run mark from SetUp stays. The
  // handle is local and is gone before a run opens the same file.
  void Store(const std::vector<std::pair<std::string, int>>& values) {
    auto s = fen::PrefStore::Open(store);
    for (const auto& [key, value] : values) s->SetInt(key, value);
  }
  // An absent key gives nullopt instead of a default number, so a test can tell "never stored" or
  // "removed" from a stored 0.
  std::optional<int> Stored(const std::string& key) {
    auto s = fen::PrefStore::Open(store);
    return s->HasKey(key) ? std::optional<int>(s->GetInt(key)) : std::nullopt;
  }

  // Buttons pressed and let go, or keys ("key:K") tapped, ten frames apart.
  std::string Replay(const std::string& scene, const std::vector<std::string>& steps,
                     int frames = 0, json settings = nullptr) {
    json events = json::array();
    int frame = 2;
    for (const std::string& step : steps) {
      bool key = step.rfind("key:", 0) == 0;
      for (int up = 0; up < 2; ++up) {
        json e = {{"frame", frame + up}};
        if (key)
          e.update({{"type", up ? "keyUp" : "keyDown"}, {"key", step.substr(4)}});
        else
          e.update({{"type", up ? "buttonUp" : "buttonDown"}, {"path", step}});
        events.push_back(e);
      }
      frame += 10;
    }
    // `frames` is a minimum: the run lasts at least ten frames beyond the last step's slot. Nine
    // steps end with a press at frame 82 and give 102 frames; no steps with `frames` 30 give
    // max(30, 12) = 30.
    json r = {{"version", 1},
              {"seed", 1},
              {"scene", scene},
              {"frames", std::max(frames, frame + 10)},
              {"events", events}};
    // The settings block is left out unless a test passes one, so a plain replay carries no
    // assists of its own.
    if (!settings.is_null()) r["settings"] = settings;
    std::string path = (dir / ("replay" + std::to_string(++replays) + ".json")).string();
    std::ofstream(path) << r.dump(1);
    return path;
  }

  json Run(const std::string& replay) { return RunWith({"--replay", replay}); }
  // A run without a replay, as the player starts the game.
  json RunScene(const std::string& scene, int frames) {
    return RunWith({"--scene", scene, "--frames", std::to_string(frames)});
  }
  // Adds the options common to all runs to the caller's own. `args` is a copy, and argv points
  // into its strings, so it must be complete before argv is filled.
  json RunWith(std::vector<std::string> args) {
    std::string dump = (dir / "dump.json").string();
    for (std::string a : {std::string("--headless"), std::string("--prefs"), store,
                          std::string("--dump-state"), dump})
      args.push_back(a);
    std::vector<const char*> argv{"fennick"};
    for (const auto& a : args) argv.push_back(a.c_str());
    // Drops the lines of earlier runs; otherwise an old error would be blamed on this one.
    fen::Log::Clear();
    EXPECT_EQ(fen::RunProgram(int(argv.size()), argv.data()), 0);
    std::ifstream in(dump);
    json d = in ? json::parse(in, nullptr, false) : json();
    // A press on a path without a button shows up only as an error line in the log, so this check
    // is what proves that the steps reached something.
    for (const json& line : d["log"])
      EXPECT_NE(line["level"], "error") << line["text"].get<std::string>();
    return d;
  }

  fs::path dir;
  std::string store;
  int replays = 0;
};

const json& OptionObjectAt(const json& dump, const std::string& path) {
  // Static, so that the reference returned for a missing object outlives the call. Callers index a
  // found object directly, and it stays valid as long as `dump` does.
  static const json kMissing;
  for (const json& o : dump["objects"])
    if (o["path"] == path) return o;
  ADD_FAILURE() << "no object " << path << " in the dump";
  return kMissing;
}

// Gives null when the object or the component is missing; a missing object is also recorded as a
// failure.
json OptionField(const json& dump, const std::string& path, const std::string& type,
                 const std::string& field) {
  const json& o = OptionObjectAt(dump, path);
  if (o.is_object())
    for (const json& c : o["components"])
      if (c["type"] == type) return c["fields"][field];
  return json();
}

std::string OptionTextAt(const json& dump, const std::string& path) {
  json t = OptionField(dump, path, "Text", "text");
  // Returns an empty string where there is no text, so a wrong path shows up as a failed
  // comparison and not as an exception.
  return t.is_string() ? t.get<std::string>() : "";
}

TEST_F(OptionsTest, SettingsChangedInTheHomeSceneAreStoredAndAppliedAfterARestart) {
  json first =
      Run(Replay("MainMenu", {"/StartMenu/OptionsButton", std::string(kPanel) + "MusicDown",
                              std::string(kPanel) + "MusicDown", std::string(kPanel) + "Touch",
                              std::string(kPanel) + "Coyote", std::string(kPanel) + "Speed",
                              std::string(kPanel) + "Controls",
                              std::string(kControls) + "Action2/Key", "key:K"}));
  EXPECT_EQ(OptionTextAt(first, std::string(kControls) + "Action2/Key/Caption"), "K");
  // Each press of the minus button takes 10 off, so two presses bring the music from 100 to 80.
  EXPECT_EQ(Stored("MusicVolume"), 80);
  EXPECT_EQ(Stored("TouchControls"), 1);
  EXPECT_EQ(Stored("AssistCoyoteTime"), 1);
  EXPECT_EQ(Stored("AssistGameSpeed"), 80);
  // The binding is stored as the number of the key, so the expected value comes from the enum and
  // not from the letter in the caption.
  EXPECT_EQ(Stored("KeyJump"), int(fen::Key::K));
  EXPECT_EQ(first["gameSpeed"], 1) << "the home scene runs at full speed";

  // The restart: a level finds every setting in force.
  json level = RunScene("World 1-1", 30);
  // The stored 80 is a percentage and reaches the engine as the factor 0.8. The comparison allows
  // for float rounding, as 0.8 has no exact binary form.
  EXPECT_FLOAT_EQ(level["gameSpeed"].get<float>(), 0.8f);
  EXPECT_EQ(OptionTextAt(level, std::string(kLevelOptions) + "MusicValue"), "80 %");
  EXPECT_EQ(OptionTextAt(level, std::string(kLevelOptions) + "Coyote/Caption"), "Late jump: On");
  EXPECT_EQ(OptionObjectAt(level, "/LevelScreens/Canvas/GUI/Controls/Pad")["active"], true)
      << "touch controls forced on";
  EXPECT_FLOAT_EQ(OptionField(level, "/SoundManager/Music", "AudioSource", "volume").get<float>(),
                  0.4f);
}

TEST_F(OptionsTest, APanelOpensWithItsFirstButtonSelectedSoReturnPressesIt) {
  json dump = Run(Replay("MainMenu", {"/StartMenu/OptionsButton", "key:Return"}));
  // Return was sent without naming a button, so the 90 can only come from the button the panel had
  // selected when it opened.
  EXPECT_EQ(Stored("MusicVolume"), 90) << "Return pressed the music's minus button";
  dump = Run(Replay("MainMenu", {"/StartMenu/OptionsButton", "key:Escape"}));
  EXPECT_EQ(OptionObjectAt(dump, "/Options/Panel")["active"], false) << "Escape closed the options";
}

TEST_F(OptionsTest, APromptTakesNoReservedKeyAndEscapeCancelsItOnly) {
  json dump = Run(Replay("MainMenu", {"/StartMenu/OptionsButton", std::string(kPanel) + "Controls",
                                      std::string(kControls) + "Action4/Key", "key:LeftArrow"}));
  // The arrow key is refused with a message and the prompt stays open, waiting for another key.
  EXPECT_NE(OptionTextAt(dump, "/Options/Prompt/Card/Text").find("kept for the menus"),
            std::string::npos);
  EXPECT_EQ(OptionObjectAt(dump, "/Options/Prompt")["active"], true);
  dump = Run(Replay("MainMenu", {"/StartMenu/OptionsButton", std::string(kPanel) + "Controls",
                                 std::string(kControls) + "Action4/Key", "key:Escape"}));
  EXPECT_EQ(OptionObjectAt(dump, "/Options/Prompt")["active"], false);
  EXPECT_EQ(OptionObjectAt(dump, "/Options/Controls")["active"], true) << "one step back only";
  // Both runs wrote to the same store, so this covers the refused arrow as well as the cancelled
  // prompt.
  EXPECT_EQ(Stored("KeyShoot"), std::nullopt);
}

TEST_F(OptionsTest, ProgressIsResetOnlyAfterTheQuestion) {
  // Values other than the defaults are needed here, or a reset could not be told from no reset.
  Store({{"LevelReached", 4}, {"Coins", 90}});
  Run(Replay("MainMenu", {"/StartMenu/OptionsButton", std::string(kPanel) + "Progress",
                          "/Options/Confirm/Card/Cancel"}));
  EXPECT_EQ(Stored("LevelReached"), 4) << "asking is not resetting";
  EXPECT_EQ(Stored("Coins"), 90);
  Run(Replay("MainMenu", {"/StartMenu/OptionsButton", std::string(kPanel) + "Progress",
                          "/Options/Confirm/Card/Reset"}));
  EXPECT_EQ(Stored("LevelReached"), std::nullopt);
  // Asks only that the old amount is gone, because a removed key and a new starting amount are
  // both acceptable; LevelReached above must be absent altogether.
  EXPECT_NE(Stored("Coins"), 90);
}

// The pad as shipped: a touch shows it and its down button drops the hero through.
TEST_F(OptionsTest, TheLevelsTouchPadShowsOnATouchAndItsDownButtonDrops) {
  const std::string down = "/LevelScreens/Canvas/GUI/Controls/Pad/Down";
  // Written by hand because Replay knows buttons and keys but no touch. The button goes down at
  // 160 and is not let go before the run ends at 165, so the dump catches it still held and the
  // hero's input reads 0, -1.
  json r = {{"version", 1},
            {"seed", 1},
            {"scene", "World 1-1"},
            {"frames", 165},
            {"events",
             {{{"frame", 150}, {"type", "touch"}},
              {{"frame", 160}, {"type", "buttonDown"}, {"path", down}}}}};
  std::string path = (dir / "pad.json").string();
  std::ofstream(path) << r.dump();
  json dump = Run(path);
  EXPECT_EQ(OptionObjectAt(dump, "/LevelScreens/Canvas/GUI/Controls/Pad")["active"], true);
  EXPECT_EQ(OptionField(dump, "/Fennick", "Player", "input"), json::array({0, -1}));
}

// Bindings act where keys come in, so a replay holds the keys the game saw: a run recorded with
// any bindings plays back to the same end under any others.
TEST_F(OptionsTest, TheFinishReplayPlaysTheSameUnderOtherBindingsAndAssists) {
  // Rebinds the very actions the replay uses and slows the game. If bindings or assists reached
  // the playback, the recorded run would go differently and miss the finish.
  Store({{"KeyJump", int(fen::Key::K)},
         {"KeyRight", int(fen::Key::L)},
         {"PadJump", int(fen::PadButton::West)},
         {"AssistGameSpeed", 60},
         {"AssistJumpBuffer", 1}});
  json dump = Run(std::string(FEN_SOURCE_DIR) + "/tests/replays/world11_finish.json");
  EXPECT_EQ(OptionField(dump, "/GameManager", "GameManager", "State"), "Finish");
  EXPECT_EQ(dump["gameSpeed"], 1) << "the replay was recorded without assists";
  // Read from the file after the run: playing with other settings for a while must not overwrite
  // the player's own.
  EXPECT_EQ(Stored("AssistGameSpeed"), 60) << "the player's own settings come back";
  EXPECT_EQ(Stored("AssistJumpBuffer"), 1);
}

TEST_F(OptionsTest, AReplayPlaysWithTheAssistsItWasRecordedWith) {
  json dump = Run(Replay("World 1-1", {}, 30, {{"AssistGameSpeed", 60}}));
  EXPECT_FLOAT_EQ(dump["gameSpeed"].get<float>(), 0.6f);
  // The dump shows the pref as the running game saw it, while the file checked next must not hold
  // the key, so the recorded assist lasts for the playback alone.
  EXPECT_EQ(dump["prefs"]["AssistGameSpeed"], 60);
  EXPECT_EQ(Stored("AssistGameSpeed"), std::nullopt) << "not left in the player's store";
}

}  // namespace
