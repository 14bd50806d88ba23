// The engine: the scene, the clock, the input state, the random generator, the layer table,
// the store, the build list and the systems (physics, audio, rendering...) that plug into the
// frame. Frame() runs one frame in the documented order.
//
// The façades (Time, Input, Random, Prefs, SceneManager, the layer names) reach the current
// engine: the one that last began a frame, loaded a scene or was created. Several engines may
// live side by side (a replay checked beside a live run, tests); none touches another's state.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace fen {

class PrefStore;
class Engine;

// A system that takes part in the frame (physics, audio, rendering). All hooks are optional.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnAttach(Engine&) {}
  virtual void OnSceneLoaded() {}
  // The interface button events of this frame (by object path), at the input phase.
  virtual void OnInputEvents(const std::vector<struct InputEvent>& /*buttons*/) {}
  virtual void FixedStep(float /*dt*/) {}  // after the FixedUpdate of components
  virtual void AfterUpdate() {}            // after LateUpdate, before destroys
  virtual void Render() {}
  virtual void EndFrame() {}
  virtual void OnDetach() {}
  // The engine this system joined (null before it joined one).
  Engine* AttachedEngine() const { return engine_; }

 private:
  friend class Engine;
  Engine* engine_ = nullptr;
};

struct EngineOptions {
  uint64_t seed = 1;
  std::string prefsPath = ":memory:";
  bool headless = true;
  double frameLength = 1.0 / 60.0;
};

struct BuildEntry {
  std::string name;
  std::string file;  // below content/
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  Scene& GetScene() { return scene_; }
  Clock& GetClock() { return clock_; }
  InputState& GetInput() { return input_; }
  RandomState& GetRandom() { return random_; }
  LayerTable& GetLayers() { return layers_; }
  PrefStore& Prefs() { return *prefs_; }
  const EngineOptions& Options() const { return options_; }
  bool Headless() const { return options_.headless; }

  void AddSystem(std::unique_ptr<EngineSystem> system);
  template <class S>
  S* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<S*>(s.get())) return t;
    return nullptr;
  }

  // Scene management. Loads happen at the start of a later frame, never inside the call.
  bool LoadBuildList(const std::string& file = "scenes/build.json");
  const std::vector<BuildEntry>& BuildList() const { return buildList_; }
  int BuildIndexOf(std::string_view name) const;
  void RequestLoad(std::string name, bool background);
  void RequestLoad(int buildIndex, bool background);
  void RequestLoadFile(std::string path);
  // Loads at once (program start and tests): false, with an error line, on failure.
  bool LoadSceneNow(std::string_view name);
  bool LoadSceneFileNow(const std::string& path, std::string name = "", int buildIndex = -1);
  const std::string& ActiveSceneName() const { return activeName_; }
  int ActiveBuildIndex() const { return activeIndex_; }
  bool LoadPending() const { return pending_.has_value(); }
  // How many requested loads have failed so far (not in the build list, or the file refused):
  // a loading cover that sees this grow knows its load will never come.
  uint64_t FailedLoads() const { return failedLoads_; }
  // The scene a pending load will bring (empty when none, or for a scene file).
  std::string PendingSceneName() const { return pending_ ? pending_->name : std::string(); }

  void Frame();
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

 private:
  struct PendingLoad {
    std::string name;
    std::string file;
    int buildIndex = -1;
    int framesLeft = 0;
  };
  void FinishPendingLoad();
  void MakeCurrent();

  EngineOptions options_;
  Clock clock_;
  InputState input_;
  RandomState random_;
  LayerTable layers_;
  Scene scene_;
  std::unique_ptr<PrefStore> prefs_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<BuildEntry> buildList_;
  std::optional<PendingLoad> pending_;
  uint64_t failedLoads_ = 0;
  std::string activeName_;
  int activeIndex_ = -1;
  bool quit_ = false;
};

// The current engine's system of type `S`, kept in `cache` between calls, so a system's static
// Current() follows the engine that runs. The system clears `cache` when it leaves.
template <class S>
S* CurrentSystem(S*& cache) {
  Engine* e = Engine::Current();
  if (!cache || cache->AttachedEngine() != e) cache = e ? e->GetSystem<S>() : nullptr;
  return cache;
}

// The façades game code uses.
struct ActiveScene {
  std::string name;
  int buildIndex;
};
class SceneManager {
 public:
  static ActiveScene GetActiveScene();
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static void LoadSceneAsync(std::string_view name);
  static void LoadSceneAsync(int buildIndex);
};

class Prefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace fen
