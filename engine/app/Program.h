// The `fennick` program: options, the headless and windowed runs, replays, the state dump.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fen {

class Engine;

struct ProgramOptions {
  std::string scene;      // by name from the build list
  std::string sceneFile;  // a scene that is not in the build list
  bool headless = false;
  long long frames = -1;  // run this many frames, then exit 0
  uint64_t seed = 1;
  bool seedGiven = false;
  std::string prefs;  // empty: the default store path
  std::string replay, record, dumpState, screenshot;
  std::string content;
  bool debug = false;
  std::string renderer = "auto";  // "auto", "software" or "gpu" (a window only)
  bool verbose = false;           // every log line on the terminal, not only errors
  bool help = false, version = false;
};

// nullopt (and a message on stderr) for bad options.
std::optional<ProgramOptions> ParseProgramOptions(int argc, const char* const* argv);
std::string ProgramUsage();

// What a window offers the program loop; the windowed front end plugs in here.
class Frontend {
 public:
  virtual ~Frontend() = default;
  // Feeds input to the engine; false when the player closed the window.
  virtual bool PollEvents() = 0;
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

// Hooks set by the engine's presentation layer: systems to add to a new engine, and the
// window (or the offscreen target of headless runs, for screenshots).
struct ProgramHooks {
  std::function<void(Engine&, const ProgramOptions&)> installSystems;
  std::function<std::unique_ptr<Frontend>(Engine&, const ProgramOptions&, std::string& error)>
      makeFrontend;
  // Stored values a replay records and plays back with (assists and the like): a run played
  // back under the player's own settings would not be the recorded one.
  std::vector<std::string> replayedSettings;
};
ProgramHooks& Hooks();

// Runs the program; returns the process exit code.
int RunProgram(int argc, const char* const* argv);

}  // namespace fen
