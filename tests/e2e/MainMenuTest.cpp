// The home scene as shipped, played end to end: the program runs content/scenes/MainMenu.json
// headless with a replay and a store prepared beforehand, and the state dump is checked. These
// tests catch wiring faults of the scene data: a button bound to the wrong object, a panel
// reference that points elsewhere, a back key that goes nowhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Program.h"
#include "engine/base/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Runs the program inside the test process against the home scene and judges each run by the JSON
// state dump it leaves behind. A test names the buttons and keys to press; Play turns them into a
// replay file, Run hands that file and a pref store to fen::RunProgram, and the free helpers look
// things up in the parsed dump. A dump shows the state at the end of a run, so a test that
// compares two moments plays two runs. Progress carries over between runs that share a store file,
// while with ":memory:" a run starts as a player's first one.
constexpr const char* kScene = "MainMenu";
constexpr const char* kCloseHelp = "/Help/Panel/Card/Close";
constexpr const char* kPlay = "/StartMenu/Buttons/Play";
constexpr const char* kWorld1 = "/StartMenu/WorldsChoose/Card/World1";
constexpr const char* kCharacters = "/StartMenu/Buttons/Characters";
constexpr const char* kLevels = "/StartMenu/LevelsChoose";
// This prefix and kShop end in a slash because names are appended straight to them; the panel
// paths such as kLevels do not, so their users write the slash themselves.
constexpr const char* kCards = "/CharacterChoose/Card/";
constexpr const char* kShop = "/CharacterChoose/Card/Shop/";
constexpr const char* kNotEnough = "/NotEnoughCoins/Panel";
constexpr const char* kHelp = "/Help/Panel";

using Prefs = std::vector<std::pair<std::string, int>>;

// One step of a replay: a button pressed and let go, or a key ("key:Escape") tapped.
using Steps = std::vector<std::string>;

std::string ReplayFile(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/replays/" + name;
}

// Owns one temporary directory per test. StoreWith prepares the prefs first, then Play or Run
// starts the program on them; recorded replays go to Run directly, lists of steps go through Play.
class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    // The process id and the test name together keep tests that run at the same time in separate
    // processes out of each other's files.
    dir = fs::temp_directory_path() /
          ("fen-mainmenu-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a directory of the same name, and its stored
    // prefs would change what this test sees.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A store file holding `values`, as a player's device would have it.
  std::string StoreWith(const Prefs& values) {
    // The path is the same for each call within a test, so values land on top of whatever earlier
    // runs stored there. A test whose cases need a clean store removes the file between them.
    std::string path = (dir / "prefs.sqlite3").string();
    auto store = fen::PrefStore::Open(path);
    for (const auto& [key, value] : values) store->SetInt(key, value);
    return path;
  }

  // Each step takes ten frames, long enough for the panel it opens to wake and start.
  std::string WriteReplay(const Steps& steps, int framesAfter = 10) {
    json events = json::array();
    // Step n, counted from 0, goes down at frame 2 + 10n and up one frame later. Three steps are
    // pressed at 2, 12 and 22, `frame` ends at 32, and with the default framesAfter the run lasts
    // 42 frames, so the last panel gets its time too.
    int frame = 2;
    for (const std::string& step : steps) {
      // rfind with position 0 can match at the very start only, which makes it a prefix test;
      // substr(4) below then drops "key:".
      bool isKey = step.rfind("key:", 0) == 0;
      for (int up = 0; up < 2; ++up) {
        json e = {{"frame", frame + up}};
        if (isKey) {
          e["type"] = up ? "keyUp" : "keyDown";
          e["key"] = step.substr(4);
        } else {
          e["type"] = up ? "buttonUp" : "buttonDown";
          e["path"] = step;
        }
        events.push_back(e);
      }
      frame += 10;
    }
    json replay = {{"version", 1},
                   {"seed", 1},
                   {"scene", kScene},
                   {"frames", frame + framesAfter},
                   {"events", events}};
    // The counter gives each replay of a test its own file name, so a second Play does not
    // overwrite the first one's input.
    std::string path = (dir / ("replay" + std::to_string(++replays) + ".json")).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program is asked to read it.
    std::ofstream(path) << replay.dump(1);
    return path;
  }

  // Starts the program as its command line would and returns the parsed dump. A dump that can't be
  // opened gives a null value and broken JSON gives a discarded one, so callers that index the
  // result first assert that it is an object.
  json Run(const std::string& replay, const std::string& store) {
    std::string dump = (dir / "dump.json").string();
    std::vector<std::string> args{"--headless", "--prefs",      store, "--replay",
                                  replay,       "--dump-state", dump};
    std::vector<const char*> argv{"fennick"};
    // argv points into the strings of `args`, so `args` must not grow or change from here until
    // RunProgram returns.
    for (const auto& a : args) argv.push_back(a.c_str());
    fen::Log::Clear();  // the dump's log is this run's alone
    // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
    // function that returns json.
    EXPECT_EQ(fen::RunProgram(int(argv.size()), argv.data()), 0);
    std::ifstream in(dump);
    return in ? json::parse(in, nullptr, false) : json();
  }

  // A journey inside the home scene. Every step must reach its button: a press on a path
  // with no button only writes an error line, and would leave the test checking nothing.
  json Play(const Steps& steps, const std::string& store = ":memory:") {
    json dump = Run(WriteReplay(steps), store);
    for (const json& line : dump["log"])
      EXPECT_NE(line["level"], "error") << line["text"].get<std::string>();
    return dump;
  }

  fs::path dir;
  int replays = 0;
};

// ---- reading the dump ----

const json& ObjectAt(const json& dump, const std::string& path) {
  // Static because the function returns a reference, which must still be valid after the return.
  // For the same reason a found object is valid only as long as `dump` lives.
  static const json kMissing;
  for (const json& o : dump["objects"])
    if (o["path"] == path) return o;
  ADD_FAILURE() << "no object " << path << " in the dump";
  return kMissing;
}

// A path that is not in the dump gives false but also records a failure through ObjectAt, so an
// EXPECT_FALSE on a misspelled path can't pass unnoticed.
bool MenuShown(const json& dump, const std::string& path) {
  const json& o = ObjectAt(dump, path);
  return o.is_object() && o["activeInHierarchy"].get<bool>();
}

// Takes the first component of the type. Without one, or without an object, the result is an empty
// object, so empty() tells the caller whether the component is there.
json FieldsOf(const json& object, const std::string& type) {
  if (object.is_object())
    for (const json& c : object["components"])
      if (c["type"] == type) return c["fields"];
  return json::object();
}

json Field(const json& dump, const std::string& path, const std::string& type,
           const std::string& field) {
  // FieldsOf returns a value that can be modified, so an unknown field name yields null here
  // instead of the undefined lookup a const json would make. The result is copied out because that
  // value dies with the statement.
  return FieldsOf(ObjectAt(dump, path), type)[field];
}

std::string TextAt(const json& dump, const std::string& path) {
  // get throws on a null value, so a missing Text component fails the test at this point instead
  // of comparing as an empty label.
  return Field(dump, path, "Text", "text").get<std::string>();
}

// The contains check is needed because operator[] on a const json has no defined result for an
// absent key. Null therefore means "not stored", which differs from a stored 0.
json Pref(const json& dump, const std::string& key) {
  return dump["prefs"].contains(key) ? dump["prefs"][key] : json();
}

std::string SceneName(const json& dump) {
  return dump["scene"]["name"].get<std::string>();
}

std::string LevelButton(int level) {
  return std::string(kLevels) + "/Card/Level" + std::to_string(level);
}

// Compares the whole line, not a part of it: a log text with anything before or after `text` does
// not count.
bool LoggedLine(const json& dump, const std::string& text) {
  for (const json& line : dump["log"])
    if (line["text"] == text) return true;
  return false;
}

// ---- level choice ----

TEST_F(MainMenuTest, LevelOneOfAFreshStoreLoadsWorld11BehindTheCover) {
  json dump = Run(ReplayFile("menu_level1.json"), ":memory:");
  // Stops here on a missing dump, since SceneName would throw on a null value.
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(SceneName(dump), "World 1-1");
  EXPECT_EQ(dump["statics"]["GlobalValue.worldPlaying"], 1);
  EXPECT_EQ(dump["statics"]["GlobalValue.levelPlaying"], 1);
}

TEST_F(MainMenuTest, KeysAloneReachLevelOne) {
  // Escape closes the first-run help and leaves Play selected; Return presses it, the arrows
  // walk to World 1 and level 1, Return presses each: the whole way without a pointer.
  json dump = Run(ReplayFile("menu_keyboard.json"), ":memory:");
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(SceneName(dump), "World 1-1");
}

TEST_F(MainMenuTest, LevelButtonsOpenUpToTheStoredLevelReached) {
  struct Case {
    const char* what;
    Prefs store;
    int lastOpen;
  };
  // The cases share one store file, so their order matters: the fresh store comes first, and an
  // empty `store` placed later would still find the LevelReached of the case before it.
  const Case cases[] = {
      {"fresh store", {}, 1},
      {"level 3 reached", {{"LevelReached", 3}}, 3},
      {"every level reached", {{"LevelReached", 5}}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json dump = Play({kCloseHelp, kPlay, kWorld1}, StoreWith(c.store));
    ASSERT_TRUE(MenuShown(dump, kLevels));
    for (int level = 1; level <= 5; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      // With lastOpen 3, levels 1 to 3 must be interactable and show their number, and levels 4
      // and 5 must show the lock instead. Lock and number are checked separately, so a button
      // showing both or neither fails.
      bool open = level <= c.lastOpen;
      EXPECT_EQ(Field(dump, LevelButton(level), "Button", "interactable"), open);
      EXPECT_EQ(MenuShown(dump, LevelButton(level) + "/Lock"), !open);
      EXPECT_EQ(MenuShown(dump, LevelButton(level) + "/Number"), open);
    }
  }
}

TEST_F(MainMenuTest, ALockedLevelButtonLoadsNothing) {
  json dump = Play({kCloseHelp, kPlay, kWorld1, LevelButton(2)});
  EXPECT_EQ(SceneName(dump), kScene);
  EXPECT_FALSE(MenuShown(dump, "/Loading"));
  // Confirms that the press met a locked button, so the unchanged scene is not merely a load that
  // had not begun yet.
  EXPECT_EQ(Field(dump, LevelButton(2), "Button", "interactable"), false);
}

// ---- the story goes on ----

TEST_F(MainMenuTest, AnUnlockedLevelTwoButtonLoadsWorld12) {
  json dump = Play({kCloseHelp, kPlay, kWorld1, LevelButton(2)},
                   StoreWith({{"LevelReached", 2}, {"QuillmossGameFirstTime", 1}}));
  EXPECT_EQ(SceneName(dump), "World 1-2");
}

// The park's own finish replay, then its panel's Next.
TEST_F(MainMenuTest, NextOnTheParksFinishPanelLoadsWorld12) {
  std::ifstream in(ReplayFile("world11_finish.json"));
  json replay = json::parse(in, nullptr, false);
  ASSERT_TRUE(replay.is_object());
  // The new press must come after the recorded events, or it would reach the panel before the
  // level is finished. For a recording of 1000 frames the press falls on 1001, the release on
  // 1004, and the run is stretched to 1061 so that the next scene has time to load.
  int frame = replay["frames"].get<int>() + 1;
  const std::string next = "/LevelScreens/Canvas/Finish/Card/Buttons/Next";
  replay["events"].push_back({{"frame", frame}, {"type", "buttonDown"}, {"path", next}});
  replay["events"].push_back({{"frame", frame + 3}, {"type", "buttonUp"}, {"path", next}});
  replay["frames"] = frame + 60;
  std::string path = (dir / "next.json").string();
  std::ofstream(path) << replay.dump(1);
  json dump = Run(path, ":memory:");
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(SceneName(dump), "World 1-2");
  // Run does not look at the log, unlike Play, so the check that no step logged an error is
  // repeated here.
  for (const json& line : dump["log"])
    EXPECT_NE(line["level"], "error") << line["text"].get<std::string>();
}

// ---- characters and shop ----

TEST_F(MainMenuTest, BuyingSkyeNeedsHerPriceInCoins) {
  struct Case {
    int coins;
    bool bought;
  };
  // Her price is 50: 60 coins leave 10, exactly 50 is still enough and leaves 0, and 40 must
  // change nothing. The middle case catches a comparison that asks for more than the price.
  for (const Case c : {Case{60, true}, Case{50, true}, Case{40, false}}) {
    SCOPED_TRACE("coins " + std::to_string(c.coins));
    std::string store = StoreWith({{"Coins", c.coins}, {"QuillmossGameFirstTime", 1}});
    json dump = Run(ReplayFile("menu_buy_skye.json"), store);
    ASSERT_TRUE(MenuShown(dump, "/CharacterChoose"));
    std::string skye = std::string(kCards) + "Skye", fennick = std::string(kCards) + "Fennick";
    if (c.bought) {
      EXPECT_EQ(Pref(dump, "Coins"), c.coins - 50);
      EXPECT_EQ(Pref(dump, "Character2"), 1);
      EXPECT_EQ(Pref(dump, "choosenCharacterID"), 2);
      EXPECT_FALSE(MenuShown(dump, skye + "/Buy"));
      EXPECT_EQ(TextAt(dump, skye + "/State"), "Picked");
      EXPECT_EQ(TextAt(dump, fennick + "/State"), "Choose");
      EXPECT_EQ(Field(dump, "/CharacterHolder", "CharacterHolder", "CharacterPicked"),
                "templates/Skye.json");
      EXPECT_FALSE(MenuShown(dump, kNotEnough));
    } else {
      EXPECT_EQ(Pref(dump, "Coins"), c.coins);
      // Null and not 0: a refused purchase must not write the key at all.
      EXPECT_TRUE(Pref(dump, "Character2").is_null());
      EXPECT_TRUE(MenuShown(dump, skye + "/Buy"));
      EXPECT_EQ(TextAt(dump, fennick + "/State"), "Picked");
      EXPECT_TRUE(MenuShown(dump, kNotEnough));
    }
    // Checked after both outcomes, so the coin label has to follow the stored amount whether or
    // not coins were spent.
    EXPECT_EQ(TextAt(dump, "/Coins/Box/Count"), std::to_string(Pref(dump, "Coins").get<int>()));
    // Without this the next case would find Character2 and choosenCharacterID from the purchase
    // before it, and the 40 coin case would start with Skye already bought.
    fs::remove(store);
  }
}

TEST_F(MainMenuTest, APickedSkyeIsStillPickedAfterARestart) {
  std::string store = StoreWith({{"Coins", 80}, {"QuillmossGameFirstTime", 1}});
  Run(ReplayFile("menu_buy_skye.json"), store);
  // The store is passed on as the first run left it. Calling StoreWith again would write 80 over
  // the coins, and the expected 30, which is 80 - 50, would be lost.
  json restarted = Play({}, store);
  EXPECT_EQ(Field(restarted, "/CharacterHolder", "CharacterHolder", "CharacterPicked"),
            "templates/Skye.json");
  EXPECT_EQ(Pref(restarted, "Coins"), 30);
}

TEST_F(MainMenuTest, ShopButtonsSpendCoinsOnLivesAndBullets) {
  struct Case {
    const char* row;
    int coins;
    const char* key;
    json stored;  // after the purchase; null: nothing stored
    bool notEnough;
  };
  // The home scene stores 3 lives when it wakes; a bought life comes on top of those.
  const Case cases[] = {
      {"Lives", 25, "Lives", 4, false},
      {"Lives", 19, "Lives", 3, true},
      {"Bullets", 25, "Bullets", 1, false},
      {"Bullets", 4, "Bullets", nullptr, true},
  };
  // Each row is tried with enough coins and with one too few. 25 coins buy a life at 20 and leave
  // 5, 19 do not; 25 buy a bullet at 5 and leave 20, 4 do not.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " with " + std::to_string(c.coins) + " coins");
    std::string store = StoreWith({{"Coins", c.coins}, {"QuillmossGameFirstTime", 1}});
    json dump = Play({kCharacters, std::string(kShop) + c.row + "/Buy"}, store);
    // Pref gives null for a key that was not stored, which equals the nullptr of the last case.
    EXPECT_EQ(Pref(dump, c.key), c.stored);
    EXPECT_EQ(MenuShown(dump, kNotEnough), c.notEnough);
    // The price is stated here once and then checked twice: against the coins taken and against
    // the label on the button.
    int price = std::string(c.row) == "Lives" ? 20 : 5;
    EXPECT_EQ(Pref(dump, "Coins"), c.notEnough ? c.coins : c.coins - price);
    EXPECT_EQ(TextAt(dump, std::string(kShop) + c.row + "/Buy/Price"), std::to_string(price));
    // The next case counts from scratch: a bullet left over from the third case would make the
    // fourth find 1 where it expects nothing stored.
    fs::remove(store);
  }
}

TEST_F(MainMenuTest, TheShopRowsShowTheStoredCounts) {
  // Only the bullets are written beforehand; the 3 lives are those the scene stores itself when it
  // wakes.
  json dump = Play({kCharacters}, StoreWith({{"Bullets", 7}, {"QuillmossGameFirstTime", 1}}));
  EXPECT_EQ(TextAt(dump, std::string(kShop) + "Lives/Count"), "Live: 3");
  EXPECT_EQ(TextAt(dump, std::string(kShop) + "Bullets/Count"), "Bullet: 7");
}

// ---- start menu ----

TEST_F(MainMenuTest, HelpShowsByItselfOnlyOnTheFirstRun) {
  // The three runs share this store, and their order is the test: the first one must leave behind
  // what keeps the help closed in the second, though no button is pressed.
  std::string store = StoreWith({});
  json first = Play({}, store);
  EXPECT_TRUE(MenuShown(first, kHelp));
  // While the first-run help is up, game time stands still and the music is muted.
  EXPECT_EQ(first["timeScale"], 0.0);
  EXPECT_EQ(Field(first, "/SoundManager/Music", "AudioSource", "mute"), true);

  json second = Play({}, store);
  EXPECT_FALSE(MenuShown(second, kHelp));
  EXPECT_EQ(second["timeScale"], 1.0);

  // On the same store the help button must still open the panel, so the stored mark stops the
  // automatic showing and nothing else.
  json asked = Play({"/StartMenu/Buttons/Help"}, store);
  EXPECT_TRUE(MenuShown(asked, kHelp));
}

TEST_F(MainMenuTest, QuitEndsTheRun) {
  json dump = Play({kCloseHelp, "/StartMenu/Quit"});
  // The sum is the full length WriteReplay gives two steps: start frame 2, ten frames for each
  // step and ten after them, 32 in all. Quit is pressed at frame 12, so a run that reaches 32
  // ignored it.
  EXPECT_LT(dump["frame"].get<int>(), 2 + 2 * 10 + 10) << "the run stopped at the press";
}

TEST_F(MainMenuTest, EscapeLeavesThePanelOnTop) {
  struct Case {
    const char* what;
    Steps open;
    const char* closed;  // hidden by Escape
    const char* shown;   // what is left on top
  };
  const Case cases[] = {
      {"first-run help", {}, kHelp, "/StartMenu"},
      {"world choice", {kCloseHelp, kPlay}, "/StartMenu/WorldsChoose", "/StartMenu"},
      {"level choice", {kCloseHelp, kPlay, kWorld1}, kLevels, "/StartMenu/WorldsChoose"},
      {"character choice", {kCloseHelp, kCharacters}, "/CharacterChoose", "/StartMenu"},
      {"not enough coins",
       {kCloseHelp, kCharacters, std::string(kCards) + "Skye/Buy"},
       kNotEnough,
       "/CharacterChoose"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Steps steps = c.open;
    // Plays the way to the panel once without Escape. If the panel had not opened, its absence
    // afterwards would prove nothing about the key. Each run has a fresh in-memory store, which is
    // why the longer paths begin by closing the help.
    json before = Play(steps);
    ASSERT_TRUE(MenuShown(before, c.closed));
    steps.push_back("key:Escape");
    json after = Play(steps);
    EXPECT_FALSE(MenuShown(after, c.closed));
    EXPECT_TRUE(MenuShown(after, c.shown));
  }
}

TEST_F(MainMenuTest, BackButtonsReturnToTheStartMenu) {
  json fromCharacters = Play({kCloseHelp, kCharacters, std::string(kCards) + "Back"});
  EXPECT_TRUE(MenuShown(fromCharacters, "/StartMenu"));
  EXPECT_FALSE(MenuShown(fromCharacters, "/CharacterChoose"));

  // The level choice lies two panels deep, and its Back leads one step up to the world choice, not
  // all the way to the start menu.
  json fromLevels = Play({kCloseHelp, kPlay, kWorld1, std::string(kLevels) + "/Card/Back"});
  EXPECT_FALSE(MenuShown(fromLevels, kLevels));
  EXPECT_TRUE(MenuShown(fromLevels, "/StartMenu/WorldsChoose"));
}

TEST_F(MainMenuTest, TheSoundButtonSwitchesItsPicture) {
  const std::string sound = "/StartMenu/Buttons/Sound";
  json off = Play({kCloseHelp, sound});
  EXPECT_EQ(Field(off, sound, "Image", "sprite"), "art/ui/button_sound_off.svg#normal");
  // The second run starts over from a fresh store, so the sound is switched off and on again
  // within it.
  json on = Play({kCloseHelp, sound, sound});
  EXPECT_EQ(Field(on, sound, "Image", "sprite"), "art/ui/button_sound_on.svg#normal");
}

TEST_F(MainMenuTest, LinkButtonsOpenTheirAddresses) {
  const std::pair<const char*, const char*> links[] = {
      {"Website", "https://fennick.example.org"},
      {"Facebook", "https://www.facebook.com/fennickgame"},
      {"Twitter", "https://twitter.com/fennickgame"},
  };
  for (const auto& [button, address] : links) {
    SCOPED_TRACE(button);
    json dump = Play({kCloseHelp, std::string("/StartMenu/Links/") + button});
    // Counting the lines by prefix catches a button that opens a second address; the exact
    // comparison below catches a wrong one.
    int opened = 0;
    for (const json& line : dump["log"])
      if (line["text"].get<std::string>().rfind("open address: ", 0) == 0) ++opened;
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(LoggedLine(dump, std::string("open address: ") + address));
  }
}

TEST_F(MainMenuTest, TheMenuMusicPlays) {
  // The help has to be closed first, because the music is muted while it is up.
  json dump = Play({kCloseHelp});
  EXPECT_TRUE(LoggedLine(dump, "Play MusicMenu Music"));
  EXPECT_EQ(Field(dump, "/SoundManager/Music", "AudioSource", "clip"), "audio/MusicMenu.ogg");
  EXPECT_EQ(Field(dump, "/SoundManager/Music", "AudioSource", "mute"), false);
}

// ---- touch and keys ----

// Every button a finger must hit is at least 96 units across, labels are at least 28 units,
// and every pressable button can be reached with the arrows.
TEST_F(MainMenuTest, EveryButtonIsBigEnoughToTouchAndReachableByKeys) {
  // No step is needed to reach the other panels: the dump lists hidden objects as well, so their
  // buttons and labels are measured too.
  json dump = Play({});
  int buttons = 0;
  for (const json& o : dump["objects"]) {
    json button = FieldsOf(o, "Button");
    json text = FieldsOf(o, "Text");
    std::string path = o["path"];
    if (!text.empty()) {
      EXPECT_GE(text["fontSize"].get<double>(), 28) << path;
    }
    if (button.empty()) continue;
    ++buttons;
    json rect = FieldsOf(o, "RectTransform");
    ASSERT_FALSE(rect.empty()) << path;
    // sizeDelta is the size itself only when both anchors coincide; with anchors apart it is
    // relative to the parent, and the two checks below would compare the wrong number.
    EXPECT_EQ(rect["anchorMin"], rect["anchorMax"]) << path << ": sized by its parent";
    EXPECT_GE(rect["sizeDelta"][0].get<double>(), 96) << path;
    EXPECT_GE(rect["sizeDelta"][1].get<double>(), 96) << path;
    // A world that is not ready yet is the one button never meant to be pressed.
    bool everPressable = path != "/StartMenu/WorldsChoose/Card/World2";
    // The comparison works both ways: the exempt button must not be navigable, and any other must
    // be, whether it is locked or not.
    EXPECT_EQ(button["navigable"].get<bool>(), everPressable) << path;
  }
  // Guards the loop itself, which would pass without checking anything if the dump held no
  // buttons.
  EXPECT_GE(buttons, 20);
}

// ---- world 2 ----

constexpr const char* kWorld2 = "/StartMenu/WorldsChoose/Card/World2";
constexpr const char* kArenas = "/StartMenu/LevelsChoose2";

std::string ArenaButton(int arena) {
  return std::string(kArenas) + "/Card/Level" + std::to_string(arena);
}

// World 2 opens once world 1's last level is won ("WorldReached" 2, which finishing it
// stores); its arena buttons then follow world 2's key "2", never world 1's "LevelReached".
TEST_F(MainMenuTest, WorldTwoOpensOnceWorldOneIsWonAndItsArenasFollowItsOwnKey) {
  struct Case {
    const char* what;
    Prefs store;
    bool worldOpen;
    int lastArenaOpen;  // 0: the arena choice does not open
  };
  const Case cases[] = {
      {"fresh store", {}, false, 0},
      {"world 1 played to its last level, not won", {{"LevelReached", 5}, {"1", 5}}, false, 0},
      {"world 1 won", {{"WorldReached", 2}, {"LevelReached", 5}}, true, 1},
      {"first arena won", {{"WorldReached", 2}, {"2", 2}}, true, 2},
      {"every arena won", {{"WorldReached", 2}, {"2", 4}, {"LevelReached", 1}}, true, 3},
  };
  // As the cases write to one store file, they run in order of progress. "world 1 won" expects a
  // single open arena and so has to come before the case that stores key "2".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json dump = Play({kCloseHelp, kPlay, kWorld2}, StoreWith(c.store));
    EXPECT_EQ(Field(dump, kWorld2, "Button", "interactable"), c.worldOpen);
    EXPECT_EQ(MenuShown(dump, std::string(kWorld2) + "/Lock"), !c.worldOpen);
    EXPECT_EQ(MenuShown(dump, kArenas), c.worldOpen);
    EXPECT_FALSE(MenuShown(dump, kLevels)) << "world 1's levels stay closed";
    // worldOpen is part of the loop condition, so the arenas are skipped altogether while the
    // world is locked and their panel stays closed.
    for (int arena = 1; c.worldOpen && arena <= 3; ++arena) {
      SCOPED_TRACE("arena " + std::to_string(arena));
      // Key "2" holds the highest open arena, with 1 assumed when it is absent. The value 4 of the
      // last case lies past the three arenas and must simply leave all three open.
      bool open = arena <= c.lastArenaOpen;
      EXPECT_EQ(Field(dump, ArenaButton(arena), "Button", "interactable"), open);
      EXPECT_EQ(MenuShown(dump, ArenaButton(arena) + "/Lock"), !open);
    }
  }
}

TEST_F(MainMenuTest, TheFirstArenaLoadsAsWorldTwo) {
  json dump = Play({kCloseHelp, kPlay, kWorld2, ArenaButton(1)}, StoreWith({{"WorldReached", 2}}));
  EXPECT_EQ(SceneName(dump), "World 2-1");
  EXPECT_EQ(dump["statics"]["GlobalValue.worldPlaying"], 2);
  EXPECT_EQ(dump["statics"]["GlobalValue.levelPlaying"], 1);
}

}  // namespace
