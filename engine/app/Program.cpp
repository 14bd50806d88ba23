/*
 * Parses the command line into ProgramOptions, then runs the engine from start scene to exit code.
 * RunProgram lets a replay fill in what the command line left open, builds the engine, front end
 * and systems, applies the recorded settings, loads the scene and loops over frames. Recording,
 * screenshot and state dump are written once the loop ends. Hooks() is shared state read along the
 * way, so its fields must be set before RunProgram is called.
 */
#include "engine/app/Program.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "engine/app/Replay.h"
#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/WindowFrontend.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"

namespace fen {

// Built on the first call and returned by reference, so a change made through it lasts for the
// whole process. Only makeFrontend has a default; installSystems and replayedSettings start empty.
ProgramHooks& Hooks() {
  static ProgramHooks h = [] {
    ProgramHooks defaults;
    defaults.makeFrontend = WindowFrontend::Create;
    return defaults;
  }();
  return h;
}

std::string ProgramUsage() {
  return "usage: fennick [options]\n"
         "  --scene NAME        start in this scene of the build list (default \"MainMenu\")\n"
         "  --scene-file PATH   start in a scene file that is not in the build list\n"
         "  --headless          no window, no audio device\n"
         "  --frames N          run N frames, then exit\n"
         "  --seed N            seed of the game's random numbers (default 1)\n"
         "  --prefs PATH        preference store file (\":memory:\" for none on disk)\n"
         "  --replay FILE       play back recorded input\n"
         "  --record FILE       record input to a replay file\n"
         "  --dump-state FILE   write the JSON state after the last frame (\"-\": stdout)\n"
         "  --screenshot FILE   write a PNG of the last frame\n"
         "  --content DIR       where the game's content folder is\n"
         "  --debug             show the debug overlay\n"
         "  --renderer KIND     auto (default), software or gpu: how the window is drawn\n"
         "  --verbose           print every log line, not only warnings and errors\n"
         "  --help, --version\n";
}

// Stops at the first bad option. A repeated option overwrites the earlier value, so the last one
// wins.
std::optional<ProgramOptions> ParseProgramOptions(int argc, const char* const* argv) {
  ProgramOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like and moves `i` past it: "--scene --headless"
    // asks for a scene called "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "fennick: %s needs a value\n", a.c_str());
        return false;
      }
      out = argv[++i];
      return true;
    };
    auto number = [&](auto& out, bool allowNegative) {
      std::string s;
      if (!value(s)) return false;
      char* end = nullptr;
      // strtoll sets errno on overflow but never clears it, so a stale error would reject a good
      // number.
      errno = 0;
      long long v = std::strtoll(s.c_str(), &end, 10);
      // An empty string has to be tested by itself, because strtoll leaves `*end` at the
      // terminator and returns 0 for it. "12x" stops at the x and is refused.
      if (s.empty() || *end || errno || (!allowNegative && v < 0)) {
        std::fprintf(stderr, "fennick: %s needs a whole number, not \"%s\"\n", a.c_str(),
                     s.c_str());
        return false;
      }
      out = static_cast<std::remove_reference_t<decltype(out)>>(v);
      return true;
    };
    bool ok = true;
    if (a == "--scene")
      ok = value(o.scene);
    else if (a == "--scene-file")
      ok = value(o.sceneFile);
    else if (a == "--headless")
      o.headless = true;
    else if (a == "--frames")
      ok = number(o.frames, false);
    else if (a == "--seed")
      ok = number(o.seed, false), o.seedGiven = true;
    else if (a == "--prefs")
      ok = value(o.prefs);
    else if (a == "--replay")
      ok = value(o.replay);
    else if (a == "--record")
      ok = value(o.record);
    else if (a == "--dump-state")
      ok = value(o.dumpState);
    else if (a == "--screenshot")
      ok = value(o.screenshot);
    else if (a == "--content")
      ok = value(o.content);
    else if (a == "--debug")
      o.debug = true;
    else if (a == "--renderer") {
      ok = value(o.renderer);
      // Testing `ok` first avoids a second message when the value was missing altogether.
      if (ok && o.renderer != "auto" && o.renderer != "software" && o.renderer != "gpu") {
        std::fprintf(stderr, "fennick: --renderer is auto, software or gpu, not \"%s\"\n",
                     o.renderer.c_str());
        ok = false;
      }
    } else if (a == "--verbose")
      o.verbose = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--version")
      o.version = true;
    else {
      std::fprintf(stderr, "fennick: unknown option \"%s\" (see --help)\n", a.c_str());
      return std::nullopt;
    }
    if (!ok) return std::nullopt;
  }
  return o;
}

namespace {
bool WriteDump(Engine& engine, const std::string& target) {
  // With `replace`, invalid UTF-8 in a string becomes a replacement character; the default handler
  // would throw.
  std::string text =
      DumpState(engine).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (target == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    return true;
  }
  std::ofstream out(target);
  out << text << "\n";
  // One test covers both failures: a stream that did not open ignores the write and stays failed.
  if (!out) {
    Log::Error(target + ": cannot write the state dump");
    return false;
  }
  return true;
}
}  // namespace

// Returns 2 for bad options or an unusable replay, 1 when start-up or writing an output fails, and
// 0 otherwise.
int RunProgram(int argc, const char* const* argv) {
  auto parsed = ParseProgramOptions(argc, argv);
  if (!parsed) return 2;
  ProgramOptions opt = *parsed;
  if (opt.help) {
    std::fputs(ProgramUsage().c_str(), stdout);
    return 0;
  }
  if (opt.version) {
    std::puts("fennick 0.1.0");
    return 0;
  }
  if (!opt.content.empty()) Assets::SetContentDir(opt.content);
  Log::SetEchoInfo(opt.verbose);

  std::optional<Replay> replay;
  if (!opt.replay.empty()) {
    replay = Replay::Load(opt.replay);
    if (!replay) return 2;
    // The command line beats the replay. `seedGiven` is what tells an explicit "--seed 1" from the
    // default 1.
    if (!opt.seedGiven) opt.seed = replay->seed;
    // The two scene fields are taken as a pair, and only if neither was given. A scene file wins
    // over a name further down, so copying the replay's alone would override the player's --scene.
    if (opt.scene.empty() && opt.sceneFile.empty()) {
      opt.scene = replay->scene;
      opt.sceneFile = replay->sceneFile;
    }
    // Negative means no --frames was given; "--frames 0" is kept and runs no frame. The cast fits
    // because Load caps the count at kMaxFrames.
    if (opt.frames < 0) opt.frames = static_cast<long long>(replay->frames);
  }
  // Must follow the replay block, which would otherwise find a scene already chosen.
  if (opt.scene.empty() && opt.sceneFile.empty()) opt.scene = "MainMenu";

  EngineOptions eo;
  eo.seed = opt.seed;
  eo.headless = opt.headless;
  eo.prefsPath = opt.prefs.empty() ? PrefStore::DefaultPath() : opt.prefs;
  Engine engine(eo);

  // The window comes before the systems, so a missing display is the one thing reported.
  std::unique_ptr<Frontend> frontend;
  // A headless run needs a front end only as the source of a screenshot.
  if (Hooks().makeFrontend && (!opt.headless || !opt.screenshot.empty())) {
    std::string error;
    frontend = Hooks().makeFrontend(engine, opt, error);
    if (!frontend) {
      // An empty error: the front end has already logged why.
      if (!error.empty()) std::fprintf(stderr, "fennick: %s\n", error.c_str());
      return 1;
    }
  } else if (!opt.headless) {
    std::fprintf(stderr, "fennick: this build has no window; run with --headless\n");
    return 1;
  }
  InstallEngineSystems(engine, opt.headless);
  if (Hooks().installSystems) Hooks().installSystems(engine, opt);

  // A replay plays under the settings it was recorded with; the player's own come back after.
  PrefStore& store = engine.Prefs();
  // Unless the run itself changed one (the options were used): that choice stays.
  struct OwnSetting {
    std::string key;
    // An empty optional means the key is unset: `own` in the store before the run, `played` in the
    // replay.
    std::optional<int> own, played;
  };
  std::vector<OwnSetting> ownSettings;
  // A destructor does the restoring so that it also happens when the scene fails to load. Being
  // declared after the engine and the list, it is destroyed before them, while both still exist.
  struct Restore {
    PrefStore& store;
    std::vector<OwnSetting>& settings;
    ~Restore() {
      for (const OwnSetting& s : settings) {
        std::optional<int> now;
        if (store.HasKey(s.key)) now = store.GetInt(s.key);
        // With own 0 and played 1, a store still at 1 goes back to 0, but one changed to 2 during
        // the run keeps the 2.
        if (now != s.played) continue;
        if (s.own)
          store.SetInt(s.key, *s.own);
        else
          store.DeleteKey(s.key);
      }
    }
  } restoreOwnSettings{store, ownSettings};
  for (const std::string& key : Hooks().replayedSettings) {
    std::optional<int> own;
    if (store.HasKey(key)) own = store.GetInt(key);
    // Every listed key is remembered, even one the replay lacks: that key is deleted for the run,
    // so it reads as unset just as in the recording. This happens before the scene loads, so
    // loading already sees the recorded values.
    if (replay) {
      auto it = replay->settings.find(key);
      std::optional<int> played;
      if (it != replay->settings.end()) played = it->second;
      ownSettings.push_back({key, own, played});
      if (played)
        store.SetInt(key, *played);
      else if (own)
        store.DeleteKey(key);
    }
  }

  engine.LoadBuildList();
  bool loaded = opt.sceneFile.empty() ? engine.LoadSceneNow(opt.scene)
                                      : engine.LoadSceneFileNow(opt.sceneFile);
  if (!loaded) {
    std::fprintf(stderr, "fennick: the start scene could not be loaded\n");
    return 1;
  }

  // Takes the values in effect after the replay and defaults were applied, so recording while
  // replaying carries over the replay's seed and settings. Only the scene field that was really
  // used is filled.
  Replay recording;
  recording.seed = opt.seed;
  recording.scene = opt.sceneFile.empty() ? opt.scene : "";
  recording.sceneFile = opt.sceneFile;
  for (const std::string& key : Hooks().replayedSettings)
    if (store.HasKey(key)) recording.settings[key] = store.GetInt(key);

  long long frame = 0;
  while (opt.frames < 0 || frame < opt.frames) {
    if (frontend && !frontend->PollEvents()) break;
    if (engine.QuitRequested()) break;
    // The number of the frame about to run. Replayed events are looked up and new ones recorded
    // under this same number, so an event returns on the frame it came from. `frame` only counts
    // loop passes for the --frames limit.
    uint64_t next = Time::FrameCount() + 1;
    if (replay) replay->QueueFrame(next);
    engine.Frame();
    // Called for frames without input too, since Record also tracks how long the run is.
    if (!opt.record.empty()) recording.Record(next, Input::FrameEvents());
    ++frame;
  }

  int code = 0;
  // Each requested output is tried even if an earlier one failed; any failure makes the exit code
  // 1. Closing the window or quitting early still gets here.
  if (!opt.record.empty() && !recording.Save(opt.record)) code = 1;
  if (!opt.screenshot.empty() && frontend && !frontend->SaveScreenshot(opt.screenshot)) code = 1;
  if (!opt.dumpState.empty() && !WriteDump(engine, opt.dumpState)) code = 1;
  return code;
}

}  // namespace fen
