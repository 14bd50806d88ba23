// The live world: every object of the loaded scene plus those kept across loads, their
// lifecycle, their routines and the deferred destroys. One frame, in order (see Engine::Frame):
//   1 pending scene loads   2 input   3 fixed steps (FixedUpdate, physics, triggers)
//   4 Start of new components   5 Update   6 routines   7 LateUpdate   8 destroys
//   9 render   10 end-of-frame routines
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace fen {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Creates a live object (woken at once when active). `parent` may be null.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Creates an object that takes no lifecycle steps until Activate() (scene loading).
  GameObject* CreateDormant(std::string name, Transform* parent = nullptr);
  // Brings dormant objects (and their subtrees) to life: wake-up and enable in order.
  void Activate(const std::vector<GameObject*>& roots);

  void Destroy(GameObject* obj, float delay = 0);
  // Frees dormant objects that never came to life (a scene file that failed to load).
  void DiscardDormant(const std::vector<GameObject*>& roots);
  void Destroy(Component* c);
  void KeepOnLoad(GameObject* obj);
  // Destroys at once every object not kept across loads (a scene change).
  void ClearForLoad(const std::vector<GameObject*>& spare = {});
  // Destroys everything now (teardown).
  void Clear();

  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  std::vector<GameObject*> Roots() const;
  GameObject* Find(std::string_view pathOrName) const;  // "/A/B" path, or first object by name
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroying_ || !o->live_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->destroying_ || !o->live_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      for (auto* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

  // Routines.
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineHandle h);
  void StopRoutinesOf(const Component* owner);
  size_t RoutineCount() const;

  // Frame phases, called by the engine in order.
  void RunFixedUpdate();
  void ResumeRoutines(WaitKind phase);
  void RunStarts();
  void RunUpdate();
  void RunLateUpdate();
  void RunDestroys();

  // Objects whose transform changed since the last call (physics re-reads their colliders).
  std::vector<GameObject*> TakeMoved();
  bool HasMoved() const { return !moved_.empty(); }
  void NoteMoved(GameObject* obj);
  // Objects whose drawing may have changed since the last call, each once: moved (with their
  // subtree), or a renderer or animator on them changed its look. The render system keeps its
  // renderers' bounds between frames and refreshes those of these objects and their children.
  // Calls `each(GameObject&)` for each of them; notes made meanwhile wait for the next call.
  template <class F>
  void TakeLookChanged(F&& each) {
    lookTaken_.clear();
    lookTaken_.swap(lookChanged_);
    for (GameObject* o : lookTaken_) {
      o->lookQueued_ = false;
      each(*o);
    }
  }
  void NoteLookChanged(GameObject* obj);
  size_t LookChangedCount() const { return lookChanged_.size(); }

  // Hooks for engine systems: told when a component joins or leaves the live world.
  struct Listener {
    virtual ~Listener() = default;
    virtual void OnComponentAdded(Component*) {}
    virtual void OnComponentRemoved(Component*) {}
  };
  void AddListener(Listener* l) { listeners_.push_back(l); }
  void RemoveListener(Listener* l);

  static Scene* Current();  // the engine's scene (null outside a running engine)
  static void SetCurrent(Scene* s);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  struct RoutineEntry {
    uint64_t id;
    Ref<Component> owner;
    const Component* ownerRaw;
    Routine::Handle top;
    bool stopped = false;
  };

  GameObject* AddObject(std::unique_ptr<GameObject> obj, Transform* parent, bool live);
  void OnComponentAttached(Component* c);
  void RefreshActive(GameObject* obj);
  void SetActiveInHierarchy(GameObject* obj, bool active);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void MarkDestroy(GameObject* obj);
  void DestroyNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  void Compact();
  void Schedule(Routine::Handle leaf);
  static Routine::Handle Leaf(Routine::Handle top);
  bool Ready(const RoutinePromise& p, WaitKind phase) const;
  void SweepRoutines();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // live components in creation order
  // For each of components_, its per-frame steps known to be empty, so the passes skip it
  // without reading the component itself (a crowd of thousands would miss the cache at each).
  std::vector<uint8_t> emptySteps_;
  template <class Step>
  void RunStep(uint8_t empty, Step step);
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<Ref<GameObject>> delayedDestroy_;
  std::vector<GameObject*> moved_;
  std::vector<GameObject*> lookChanged_;
  std::vector<GameObject*> lookTaken_;  // the list being taken, its storage kept
  std::vector<RoutineEntry> routines_;
  std::vector<Listener*> listeners_;
  uint64_t nextRoutineId_ = 1;
  int resumingDepth_ = 0;
  bool needsCompact_ = false;
  bool needsSweep_ = false;
};

}  // namespace fen
