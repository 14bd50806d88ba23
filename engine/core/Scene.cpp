/*
 * Owns the objects of a scene, wakes and switches off their components, runs their per-frame steps
 * and routines, and destroys them. Work that would upset a loop in progress is put off: Start
 * calls, destroys and finished routines go into queues or are flagged, and RunStarts, RunDestroys
 * and SweepRoutines handle them later. Destroying has two stages, where DestroyNow runs the
 * callbacks and marks, and Compact later frees the memory, so raw pointers held during a pass stay
 * valid. Components are also listed flat in creation order, which is the order of the update
 * passes.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace fen {
namespace {
Scene*& CurrentScene() {
  static Scene* s = nullptr;
  return s;
}
// Slack for rounding in summed frame times: a wait until 0.5 is over at 0.49999995, instead of
// costing one more frame.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Scene* Scene::Current() {
  return CurrentScene();
}
void Scene::SetCurrent(Scene* s) {
  CurrentScene() = s;
}

Scene::Scene() = default;

// Teardown runs before the current pointer is dropped, so OnDisable and OnDestroy can still reach
// this scene through Current(). If another scene is current by then, it stays so.
Scene::~Scene() {
  Clear();
  if (CurrentScene() == this) CurrentScene() = nullptr;
}

// ---- objects ----

GameObject* Scene::AddObject(std::unique_ptr<GameObject> obj, Transform* parent, bool live) {
  // The object is stored and parented before its components are announced, and its active state is
  // worked out last, because that depends on the parent. A dormant object skips that last step and
  // waits for Activate.
  assert((!parent || parent->gameObject().GetScene() == this) &&
         "an object's parent lies in the same scene");
  GameObject* raw = obj.get();
  raw->scene_ = this;
  raw->live_ = live;
  objects_.push_back(std::move(obj));
  if (parent) raw->transform_.SetParent(parent, false);
  for (auto& c : raw->components_) OnComponentAttached(c.get());
  if (live) RefreshActive(raw);
  return raw;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  return AddObject(std::make_unique<GameObject>(std::move(name)), parent, true);
}

GameObject* Scene::CreateDormant(std::string name, Transform* parent) {
  return AddObject(std::make_unique<GameObject>(std::move(name)), parent, false);
}

void Scene::Activate(const std::vector<GameObject*>& roots) {
  // First every object of the new trees is live with its active state known, so that a
  // component woken early already finds the others (by type, by tag, active or not); then
  // the wake-ups run in hierarchy order.
  std::vector<GameObject*> order;
  for (GameObject* r : roots) {
    assert(r && r->scene_ == this && "only this scene's own objects are activated here");
    // Walks parents before children, since a child's state reads its parent's. Children are pushed
    // in reverse so the first is popped first: A with children B and C gives the order A, B, C.
    std::vector<GameObject*> stack{r};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      o->live_ = true;
      Transform* p = o->transform_.Parent();
      bool parentActive = p ? p->gameObject().activeInHierarchy_ : true;
      o->activeInHierarchy_ = parentActive && o->activeSelf_ && !o->destroying_;
      order.push_back(o);
      auto& ch = o->transform_.Children();
      for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
  }
  // An earlier wake-up may switch off or destroy an object further down the list, so each one is
  // looked up and tested again just before its turn.
  std::vector<Ref<GameObject>> refs(order.begin(), order.end());
  for (auto& ref : refs) {
    GameObject* o = ref.Get();
    if (!o || !o->activeInHierarchy_ || o->destroying_) continue;
    o->awakeDone_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      // A component added to a live, active object during someone's Awake was already woken by
      // OnComponentAttached; the flag keeps Awake to a single call.
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!o->activeInHierarchy_) break;  // Awake switched its own object off
      }
      if (c->enabled_ && !c->destroyed_) EnableComponent(c);
    }
  }
}

// Registers a component and tells the listeners, even for a dormant object. Waking happens here
// only if the object is already live and active; otherwise Activate or SetActiveInHierarchy does
// it later. emptySteps_ must grow together with components_, as the two share indices.
void Scene::OnComponentAttached(Component* c) {
  components_.push_back(c);
  emptySteps_.push_back(0);
  for (auto* l : listeners_) l->OnComponentAdded(c);
  GameObject* o = c->object_;
  if (o->live_ && o->activeInHierarchy_) {
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->destroyed_) EnableComponent(c);
  }
}

// An object is active in the hierarchy when its parent is, its own switch is on and it is not
// being destroyed. Dormant objects are left alone until Activate.
void Scene::RefreshActive(GameObject* obj) {
  if (!obj->live_) return;
  Transform* p = obj->transform_.Parent();
  bool parentActive = p ? p->gameObject().activeInHierarchy_ : true;
  SetActiveInHierarchy(obj, parentActive && obj->activeSelf_ && !obj->destroying_);
}

// Applies a new state to the object's components, then to its subtree. Children are visited even
// when this object's state did not change, and each compares for itself, so repeating a call has
// no effect on those already in the right state.
void Scene::SetActiveInHierarchy(GameObject* obj, bool active) {
  if (!obj->live_) return;
  if (obj->activeInHierarchy_ != active) {
    obj->activeInHierarchy_ = active;
    obj->awakeDone_ = obj->awakeDone_ || active;
    // Index loop: steps may add components to this object.
    for (size_t i = 0; i < obj->components_.size(); ++i) {
      Component* c = obj->components_[i].get();
      if (c->destroyed_) continue;
      if (active) {
        if (!c->awoken_) {
          c->awoken_ = true;
          c->Awake();
          // The nested call that switched the object off has already dealt with its components and
          // children, so going on here would enable them again.
          if (!obj->activeInHierarchy_) return;  // Awake deactivated us again
        }
        if (c->enabled_) EnableComponent(c);
      } else {
        DisableComponent(c);
        // Switching off an object ends its routines; DisableComponent alone leaves them running.
        StopRoutinesOf(c);
      }
    }
  }
  // Children follow (copy: steps may re-parent).
  auto children = obj->transform_.Children();
  for (auto* ch : children) {
    GameObject& co = ch->gameObject();
    if (co.transform_.Parent() != &obj->transform_) continue;
    // Reads the object's state afresh instead of using `active`, because a callback above may have
    // changed it. The test before it skips a child that has moved away and now follows another
    // parent.
    SetActiveInHierarchy(&co, obj->activeInHierarchy_ && co.activeSelf_ && !co.destroying_);
  }
}

// enableCalled_ pairs each OnEnable with one OnDisable and is set first, so a nested call returns
// at once. A component switched off and on again before its Start is queued twice; RunStarts skips
// the second entry because started_ is set by then.
void Scene::EnableComponent(Component* c) {
  if (c->enableCalled_ || c->destroyed_) return;
  c->enableCalled_ = true;
  c->OnEffectiveActiveChanged(true);
  c->OnEnable();
  if (!c->started_) pendingStart_.push_back(c);
}

// Mirrors EnableComponent in reverse order, so OnEnable and OnDisable both run while the
// effective-active change is in force.
void Scene::DisableComponent(Component* c) {
  if (!c->enableCalled_) return;
  c->enableCalled_ = false;
  c->OnDisable();
  c->OnEffectiveActiveChanged(false);
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform_.Parent() && !o->destroying_) out.push_back(o.get());
  return out;
}

// A plain name gives the first live object so named. For "/A/B" the root name is "A" and the rest
// "B"; if one root called A has no such child, the search goes on with the next root of that name.
GameObject* Scene::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  if (path[0] != '/') {
    for (auto& o : objects_)
      if (!o->destroying_ && o->name == path && o->live_) return o.get();
    return nullptr;
  }
  path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (auto& o : objects_) {
    if (o->transform_.Parent() || o->destroying_ || o->name != rootName) continue;
    if (slash == std::string_view::npos) return o.get();
    if (Transform* t = o->transform_.Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->destroying_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroying_ && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
  return out;
}

// ---- destroying ----

void Scene::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroying_) return;
  if (delay > 0) {
    double at = Time::NowPrecise() + delay;
    // The earliest request wins: a delay of 5 asked at time 10 and one of 2 asked at time 11 give
    // 13, not 15. A negative destroyAt_ means no time is set. The object may be listed twice,
    // which is harmless because DestroyNow ignores an object it has finished.
    if (obj->destroyAt_ < 0 || at < obj->destroyAt_) obj->destroyAt_ = at;
    delayedDestroy_.push_back(obj);
    return;
  }
  pendingDestroy_.push_back(obj);
}

// These objects were never woken, so no OnDestroy runs, but listeners are told of the removal, as
// they were told of the adding.
void Scene::DiscardDormant(const std::vector<GameObject*>& roots) {
  for (GameObject* r : roots) DestroyNow(r);
  Compact();
}

void Scene::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  pendingComponentDestroy_.push_back(c);
}

// Marks the topmost ancestor, since ClearForLoad tests the flag on roots only. Keeping a child
// therefore keeps its whole tree.
void Scene::KeepOnLoad(GameObject* obj) {
  if (!obj) return;
  while (obj->transform_.Parent()) obj = &obj->transform_.Parent()->gameObject();
  obj->keepOnLoad_ = true;
}

void Scene::MarkDestroy(GameObject* obj) {
  obj->destroying_ = true;
  for (auto* c : obj->transform_.Children()) MarkDestroy(&c->gameObject());
}

// Runs the callbacks and marks the subtree dead without freeing anything; Compact does that. The
// guard lets dormant objects through, as they are not live but not yet marked either, and stops a
// second pass over a finished one.
void Scene::DestroyNow(GameObject* obj) {
  if (!obj || (obj->destroying_ && !obj->live_)) return;
  // Disable first (the whole subtree, so exits and disables are reported), then destroy.
  if (obj->live_) {
    obj->activeSelf_ = false;
    SetActiveInHierarchy(obj, false);
  }
  MarkDestroy(obj);
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    subtree.push_back(o);
    for (auto* c : o->transform_.Children()) stack.push_back(&c->gameObject());
  }
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      StopRoutinesOf(c.get());
      // OnDestroy is owed only to components that had their Awake. Listeners come after destroyed_
      // is set.
      if (c->awoken_) c->OnDestroy();
      c->destroyed_ = true;
      for (auto* l : listeners_) l->OnComponentRemoved(c.get());
    }
    o->live_ = false;
  }
  // Takes the dead tree out of a surviving parent's child list before its memory goes. Links
  // inside the tree stay until Compact.
  obj->transform_.SetParent(nullptr, false);
  needsCompact_ = true;
}

void Scene::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  DisableComponent(c);
  StopRoutinesOf(c);
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  for (auto* l : listeners_) l->OnComponentRemoved(c);
  needsCompact_ = true;
}

void Scene::RunDestroys() {
  double now = Time::NowPrecise();
  if (!delayedDestroy_.empty()) {
    std::vector<Ref<GameObject>> keep;
    for (auto& r : delayedDestroy_) {
      GameObject* o = r.Get();
      if (!o || o->destroying_) continue;
      if (o->destroyAt_ <= now + kTimeEpsilon)
        pendingDestroy_.push_back(o);
      else
        keep.push_back(r);
    }
    delayedDestroy_.swap(keep);
  }
  // Destroy steps may ask for more destroys; take them in rounds.
  for (int round = 0; round < 16 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty());
       ++round) {
    // The queue is emptied before the callbacks run, so new requests land in a fresh list and the
    // loop below is not disturbed.
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& r : comps)
      if (Component* c = r.Get()) DestroyComponentNow(c);
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& r : objs)
      if (GameObject* o = r.Get()) DestroyNow(o);
  }
  Compact();
}

void Scene::Compact() {
  // Routine frames go first, while their owners still exist: the sweep lowers each owner's count,
  // and destructors of a routine's locals may touch the component.
  SweepRoutines();
  if (!needsCompact_) return;
  needsCompact_ = false;
  // Closes the gaps in place and keeps the order. Each emptySteps_ byte moves with its component,
  // or a pass would skip the wrong one.
  size_t kept = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->destroyed_) continue;
    components_[kept] = components_[i];
    emptySteps_[kept] = emptySteps_[i];
    ++kept;
  }
  components_.resize(kept);
  emptySteps_.resize(kept);
  // Both queues hold plain pointers, so dead objects must leave them before being freed below.
  moved_.erase(
      std::remove_if(moved_.begin(), moved_.end(), [](GameObject* o) { return o->destroying_; }),
      moved_.end());
  std::erase_if(lookChanged_, [](GameObject* o) { return o->destroying_; });
  // Free destroyed components of surviving objects, then destroyed objects.
  for (auto& o : objects_) {
    if (o->destroying_) continue;
    auto& cs = o->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }), cs.end());
  }
  std::vector<std::unique_ptr<GameObject>> dead;
  // A stable partition keeps survivors in creation order, on which the first match in Find and
  // FindWithTag depends. The dead leave objects_ before they are freed, so destructors see a list
  // without them.
  auto mid = std::stable_partition(objects_.begin(), objects_.end(),
                                   [](auto& o) { return !o->destroying_; });
  std::move(mid, objects_.end(), std::back_inserter(dead));
  objects_.erase(mid, objects_.end());
  // Children are freed with their parents; unlink so no transform points at freed memory.
  for (auto& o : dead) {
    o->transform_.parent_ = nullptr;
    o->transform_.children_.clear();
  }
  dead.clear();
}

void Scene::ClearForLoad(const std::vector<GameObject*>& spare) {
  // A set, not a search of `spare` per root: a scene of many roots would load in square time.
  const std::unordered_set<const GameObject*> keep(spare.begin(), spare.end());
  for (auto& o : Roots())
    if (!o->keepOnLoad_ && !keep.count(o)) DestroyNow(o);
  pendingStart_.clear();
  pendingDestroy_.clear();
  delayedDestroy_.clear();
  pendingComponentDestroy_.clear();
  Compact();
}

void Scene::Clear() {
  // Roots() returns a copy, and DestroyNow frees nothing, so the pointers hold through the loop
  // even if a callback destroys another root.
  for (auto& o : Roots()) DestroyNow(o);
  pendingStart_.clear();
  pendingDestroy_.clear();
  delayedDestroy_.clear();
  pendingComponentDestroy_.clear();
  Compact();
  // Compact has freed the routines stopped along with their components; this takes those still
  // listed.
  for (auto& e : routines_)
    if (e.top) e.top.destroy();
  routines_.clear();
}

// The flag keeps an object in the queue once however often it moves, without a search. TakeMoved
// lowers it, so a later move queues the object again.
void Scene::NoteMoved(GameObject* obj) {
  if (obj->movedQueued_) return;
  obj->movedQueued_ = true;
  moved_.push_back(obj);
}

std::vector<GameObject*> Scene::TakeMoved() {
  std::vector<GameObject*> out;
  out.swap(moved_);
  for (auto* o : out) o->movedQueued_ = false;
  return out;
}

void Scene::NoteLookChanged(GameObject* obj) {
  if (obj->lookQueued_) return;
  obj->lookQueued_ = true;
  lookChanged_.push_back(obj);
}

void Scene::RemoveListener(Listener* l) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

// ---- per-frame steps ----

void Scene::RunStarts() {
  // Components enabled during a Start go into the new queue and start on the next call. One that
  // is disabled at this point is dropped here and queued again when it is next enabled.
  auto batch = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& r : batch) {
    Component* c = r.Get();
    if (!c || c->started_ || !c->enableCalled_ || c->destroyed_) continue;
    c->started_ = true;
    c->Start();
  }
}

// A step found empty on its last call (Component's own, which notes it) is not called again.
template <class Step>
void Scene::RunStep(uint8_t empty, Step step) {
  // The count is fixed up front, so components added by a step wait for the next pass. Indexing is
  // needed because such an addition may reallocate the arrays.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    if (emptySteps_[i] & empty) continue;
    Component* c = components_[i];
    if (c->emptySteps_ & empty) {
      // Copies the component's own note into the compact array, so later passes need not read the
      // component.
      emptySteps_[i] |= empty;
      continue;
    }
    if (c->enableCalled_ && c->started_ && !c->destroyed_) step(c);
  }
}

void Scene::RunUpdate() {
  RunStep(Component::kEmptyUpdate, [](Component* c) { c->Update(); });
}

void Scene::RunLateUpdate() {
  RunStep(Component::kEmptyLateUpdate, [](Component* c) { c->LateUpdate(); });
}

void Scene::RunFixedUpdate() {
  RunStep(Component::kEmptyFixedUpdate, [](Component* c) { c->FixedUpdate(); });
}

// ---- routines ----

Routine::Handle Scene::Leaf(Routine::Handle top) {
  Routine::Handle h = top;
  while (h.promise().child) h = h.promise().child;
  return h;
}

void Scene::Schedule(Routine::Handle leaf) {
  RoutinePromise& p = leaf.promise();
  if (p.scheduled) return;
  p.scheduled = true;
  const Clock& clock = Time::Get();
  // Even a wait of 0 seconds lasts until the next frame. End-of-frame and fixed-step waits may end
  // in the current frame, since their phase can still be ahead.
  p.readyFrame = clock.frame + 1;
  switch (p.wait.kind) {
    case WaitKind::ScaledSeconds:
      // Fixes the end time once; the scheduled flag keeps a later call from pushing it back.
      p.until = Time::NowPrecise() + p.wait.seconds;
      break;
    case WaitKind::RealSeconds:
      p.until = clock.unscaledTime + p.wait.seconds;
      break;
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep:
      p.readyFrame = clock.frame;
      break;
    default:
      p.wait.kind = WaitKind::NextFrame;
      break;
  }
}

bool Scene::Ready(const RoutinePromise& p, WaitKind phase) const {
  const Clock& clock = Time::Get();
  if (clock.frame < p.readyFrame) return false;
  switch (p.wait.kind) {
    case WaitKind::NextFrame:
      return phase == WaitKind::NextFrame;
    case WaitKind::ScaledSeconds:
      return phase == WaitKind::NextFrame && clock.time + kTimeEpsilon >= p.until;
    case WaitKind::RealSeconds:
      return phase == WaitKind::NextFrame && clock.unscaledTime + kTimeEpsilon >= p.until;
    case WaitKind::EndOfFrame:
      return phase == WaitKind::EndOfFrame;
    case WaitKind::FixedStep:
      return phase == WaitKind::FixedStep;
    default:
      return phase == WaitKind::NextFrame;
  }
}

// Takes over the coroutine frame and returns an id, or an empty handle for an invalid routine. The
// id is valid even if the routine ended in its first step; stopping it then does nothing.
RoutineHandle Scene::StartRoutine(Component* owner, Routine routine) {
  if (!routine.Valid()) return {};
  assert(owner && "a routine belongs to a component");
  RoutineEntry e{nextRoutineId_++, owner, owner, routine.Release()};
  uint64_t id = e.id;
  ++owner->routineCount_;
  routines_.push_back(e);
  // A routine runs its first step at once, up to its first wait.
  Routine::Handle top = routines_.back().top;
  ++resumingDepth_;
  top.resume();
  --resumingDepth_;
  // Searches by id because the first step may have started other routines and moved the array. No
  // entry can vanish meanwhile, as the raised depth holds back the sweep.
  for (auto& r : routines_) {
    if (r.id != id) continue;
    if (r.top.done())
      r.stopped = true, needsSweep_ = true;
    else
      Schedule(Leaf(r.top));
    break;
  }
  if (resumingDepth_ == 0) SweepRoutines();
  return {id};
}

// Only marks the routine while any routine is being resumed, so one that stops itself runs on to
// its next wait before its frame is destroyed. An empty handle matches nothing, as ids start at 1.
void Scene::StopRoutine(RoutineHandle h) {
  for (auto& r : routines_)
    if (r.id == h.id && !r.stopped) {
      r.stopped = true;
      needsSweep_ = true;
    }
  if (resumingDepth_ == 0) SweepRoutines();
}

void Scene::StopRoutinesOf(const Component* owner) {
  // The count spares a scan of every routine for components that have none. It drops in the sweep,
  // not when a routine is marked.
  if (!owner || owner->routineCount_ == 0) return;
  bool any = false;
  for (auto& r : routines_)
    if (r.ownerRaw == owner && !r.stopped) r.stopped = true, any = true;
  if (any) {
    needsSweep_ = true;
    if (resumingDepth_ == 0) SweepRoutines();
  }
}

size_t Scene::RoutineCount() const {
  size_t n = 0;
  for (auto& r : routines_) n += !r.stopped;
  return n;
}

void Scene::ResumeRoutines(WaitKind phase) {
  ++resumingDepth_;
  // Routines started during this pass wait for the next one (their first step already ran).
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (routines_[i].stopped) continue;
    if (!routines_[i].owner) {  // owner gone without telling us
      routines_[i].stopped = true;
      needsSweep_ = true;
      continue;
    }
    // `top` is a copy of the handle, so it stays usable if the step reallocates routines_.
    Routine::Handle top = routines_[i].top;
    Routine::Handle leaf = Leaf(top);
    if (!Ready(leaf.promise(), phase)) continue;
    leaf.resume();
    // routines_ may have grown (reallocated) during the step: index again.
    RoutineEntry& e = routines_[i];
    if (e.stopped) continue;
    if (top.done()) {
      e.stopped = true;
      needsSweep_ = true;
    } else {
      Schedule(Leaf(top));
    }
  }
  --resumingDepth_;
  if (resumingDepth_ == 0) SweepRoutines();
}

void Scene::SweepRoutines() {
  // Never runs inside a resume: it would destroy a frame still executing and shift the indices of
  // the pass.
  if (!needsSweep_ || resumingDepth_ > 0) return;
  needsSweep_ = false;
  // Destroying a frame runs destructors of its locals, which may stop more routines.
  std::vector<Routine::Handle> dead;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [&](RoutineEntry& e) {
                                   if (!e.stopped) return false;
                                   if (Component* o = e.owner.Get()) {
                                     assert(o->routineCount_ > 0 && "routines counted per owner");
                                     --o->routineCount_;
                                   }
                                   dead.push_back(e.top);
                                   return true;
                                 }),
                  routines_.end());
  // The entries are already gone, and the raised depth keeps a stop made by a destructor from
  // starting a nested sweep. It sets needsSweep_ instead, for the next sweep.
  ++resumingDepth_;
  for (auto h : dead) h.destroy();
  --resumingDepth_;
}

}  // namespace fen
