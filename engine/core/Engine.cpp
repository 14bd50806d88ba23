/*
 * Runs the game one frame at a time and owns what a frame works on: the clock, the scene, the
 * attached systems and the preferences. Frame() moves the clock on, finishes a due scene load,
 * then takes scene and systems through input, fixed steps, updates, destroys and rendering in a
 * set order. Load requests only fill one pending slot, which FinishPendingLoad empties at a
 * frame's start. Several engines may exist, and the façades at the end act on whichever is
 * current.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PrefStore.h"

namespace fen {
namespace {
Engine*& CurrentEngine() {
  static Engine* e = nullptr;
  return e;
}
// Newest last: when the current engine goes, the newest one left takes over.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> live;
  return live;
}
}  // namespace

Engine* Engine::Current() {
  return CurrentEngine();
}

// Becomes current straight away, taking over from an engine that was current before; that one
// returns when it next calls MakeCurrent, as Frame does.
Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  LiveEngines().push_back(this);
  MakeCurrent();
  clock_.frameLength = options_.frameLength;
  Random::Seed(options_.seed);
  TypeRegistry::Get().ResetStatics();
  prefs_ = PrefStore::Open(options_.prefsPath);
}

Engine::~Engine() {
  Engine* before = CurrentEngine();
  MakeCurrent();  // what the scene's OnDestroy calls read is this engine's
  scene_.Clear();
  // Newest first, and only after the scene is cleared, so systems are still attached while its
  // objects are destroyed.
  for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) (*it)->OnDetach();
  systems_.clear();
  auto& live = LiveEngines();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // An engine that was current before this call stays so; otherwise the newest survivor takes
  // over. Needs the erase above, or live.back() could be this engine.
  Engine* next = before != this ? before : (live.empty() ? nullptr : live.back());
  CurrentEngine() = next;
  Scene::SetCurrent(next ? &next->scene_ : nullptr);
}

void Engine::MakeCurrent() {
  CurrentEngine() = this;
  Scene::SetCurrent(&scene_);
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
  MakeCurrent();
  system->engine_ = this;
  systems_.push_back(std::move(system));
  systems_.back()->OnAttach(*this);
}

bool Engine::LoadBuildList(const std::string& file) {
  std::string error;
  auto doc = ReadJsonFile(Assets::Resolve(file), error);
  if (!doc) {
    Log::Error(file + ": " + error);
    return false;
  }
  if (!doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_array()) {
    Log::Error(file + ": /scenes: expected an array of scenes");
    return false;
  }
  // Filled aside and moved in at the end, so a bad entry leaves the former list whole.
  std::vector<BuildEntry> list;
  auto& scenes = (*doc)["scenes"];
  for (size_t i = 0; i < scenes.size(); ++i) {
    auto& s = scenes[i];
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("file") ||
        !s["file"].is_string()) {
      Log::Error(file + ": /scenes/" + std::to_string(i) + ": expected {\"name\", \"file\"}");
      return false;
    }
    list.push_back({s["name"].get<std::string>(), s["file"].get<std::string>()});
  }
  buildList_ = std::move(list);
  return true;
}

int Engine::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].name == name) return int(i);
  return -1;
}

void Engine::RequestLoad(std::string name, bool background) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build list");
    ++failedLoads_;
    return;
  }
  RequestLoad(index, background);
}

// There is one pending slot: a valid request replaces one still waiting, while a refused one
// leaves it in place. Asked for during the updates of frame 10, a plain load runs at the start of
// frame 11; a background load counts 2 to 1 in frame 11, 1 to 0 in frame 12, and loads in frame
// 13.
void Engine::RequestLoad(int buildIndex, bool background) {
  if (buildIndex < 0 || buildIndex >= int(buildList_.size())) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it is not in the build list");
    ++failedLoads_;
    return;
  }
  // A background load takes a few frames, as a real one would; both finish at a frame start.
  pending_ = PendingLoad{buildList_[buildIndex].name, buildList_[buildIndex].file, buildIndex,
                         background ? 2 : 0};
}

void Engine::RequestLoadFile(std::string path) {
  pending_ = PendingLoad{"", std::move(path), -1, 0};
}

bool Engine::LoadSceneNow(std::string_view name) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it is not in the build list");
    return false;
  }
  return LoadSceneFileNow(Assets::Resolve(buildList_[index].file), buildList_[index].name, index);
}

bool Engine::LoadSceneFileNow(const std::string& path, std::string name, int buildIndex) {
  MakeCurrent();
  SceneFileResult result = BuildSceneFile(scene_, path);
  if (!result.ok) return false;  // the loader said why; the current scene goes on
  scene_.ClearForLoad(result.roots);
  activeName_ = name.empty() ? result.sceneName : name;
  // A scene loaded by path still gets its index if its name is in the build list, else -1.
  if (buildIndex < 0) buildIndex = BuildIndexOf(activeName_);
  // Name and index are set before Activate, so code that runs there already sees the new scene as
  // the active one.
  activeIndex_ = buildIndex;
  scene_.Activate(result.roots);
  for (auto& s : systems_) s->OnSceneLoaded();
  return true;
}

void Engine::FinishPendingLoad() {
  if (!pending_) return;
  if (pending_->framesLeft > 0) {
    --pending_->framesLeft;
    return;
  }
  // Taken out before loading: if the new scene asks for another load while it starts up, resetting
  // afterwards would lose that request.
  PendingLoad p = std::move(*pending_);
  pending_.reset();
  if (!LoadSceneFileNow(p.buildIndex >= 0 ? Assets::Resolve(p.file) : p.file, p.name, p.buildIndex))
    ++failedLoads_;
}

void Engine::Frame() {
  MakeCurrent();
  Clock& clock = clock_;
  ++clock.frame;
  // With a frameLength of 0.02, a timeScale of 0.5 and a gameSpeed of 3, deltaTime is 0.03 while
  // unscaledTime moves by 0.02.
  clock.deltaTime = float(clock.frameLength * clock.timeScale * clock.gameSpeed);
  clock.time += clock.deltaTime;
  clock.unscaledTime += clock.frameLength;

  // 1. Pending scene loads.
  FinishPendingLoad();
  // 2. Input.
  auto buttonEvents = Input::BeginFrame(float(clock.frameLength));
  if (!buttonEvents.empty())
    for (auto& s : systems_) s->OnInputEvents(buttonEvents);
  // 3. Fixed steps from the accumulator of scaled time.
  clock.accumulator += clock.deltaTime;
  int steps = 0;
  // The 1e-9 lets a step run when rounding leaves the sum just short. With a fixedStep of 0.02,
  // 0.05 saved up and a cap above 2, two steps run and 0.01 carries over.
  while (clock.accumulator + 1e-9 >= clock.fixedStep && steps < clock.maxFixedStepsPerFrame) {
    clock.accumulator -= clock.fixedStep;
    clock.fixedTime += clock.fixedStep;
    clock.inFixedStep = true;
    scene_.RunFixedUpdate();
    for (auto& s : systems_) s->FixedStep(float(clock.fixedStep));
    scene_.ResumeRoutines(WaitKind::FixedStep);
    clock.inFixedStep = false;
    ++steps;
  }
  // Time left at the cap is dropped, so steps that did not fit are not owed to later frames.
  if (steps == clock.maxFixedStepsPerFrame) clock.accumulator = 0;
  // 4-7. Start, Update, routines, LateUpdate.
  scene_.RunStarts();
  scene_.RunUpdate();
  scene_.ResumeRoutines(WaitKind::NextFrame);
  scene_.RunLateUpdate();
  for (auto& s : systems_) s->AfterUpdate();
  // 8. Deferred destroys.
  scene_.RunDestroys();
  // 9. Render.
  for (auto& s : systems_) s->Render();
  // 10. End-of-frame routines.
  scene_.ResumeRoutines(WaitKind::EndOfFrame);
  for (auto& s : systems_) s->EndFrame();
}

// ---- façades ----

ActiveScene SceneManager::GetActiveScene() {
  Engine* e = Engine::Current();
  if (!e) return {"", -1};
  return {e->ActiveSceneName(), e->ActiveBuildIndex()};
}
void SceneManager::LoadScene(std::string_view name) {
  if (Engine* e = Engine::Current()) e->RequestLoad(std::string(name), false);
}
void SceneManager::LoadScene(int buildIndex) {
  if (Engine* e = Engine::Current()) e->RequestLoad(buildIndex, false);
}
void SceneManager::LoadSceneAsync(std::string_view name) {
  if (Engine* e = Engine::Current()) e->RequestLoad(std::string(name), true);
}
void SceneManager::LoadSceneAsync(int buildIndex) {
  if (Engine* e = Engine::Current()) e->RequestLoad(buildIndex, true);
}

// Without a current engine, reads give the default and writes are dropped.
int Prefs::GetInt(std::string_view key, int defaultValue) {
  Engine* e = Engine::Current();
  return e ? e->Prefs().GetInt(key, defaultValue) : defaultValue;
}
void Prefs::SetInt(std::string_view key, int value) {
  if (Engine* e = Engine::Current()) e->Prefs().SetInt(key, value);
}
bool Prefs::HasKey(std::string_view key) {
  Engine* e = Engine::Current();
  return e && e->Prefs().HasKey(key);
}
void Prefs::DeleteAll() {
  if (Engine* e = Engine::Current()) e->Prefs().DeleteAll();
}

}  // namespace fen
