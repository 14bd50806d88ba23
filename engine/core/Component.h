// Base of every component. A component lives as long as its object; the scene calls its
// lifecycle steps in the frame order (see Scene.h). Override only the steps you need.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace fen {

class GameObject;
class Transform;
class Collider2D;
struct TypeInfo;

class Component : public Handled {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* Object() const { return object_; }
  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;

  // Disabled components get no per-frame steps; their routines go on (as players of the
  // original engine's levels expect), but deactivating the object stops them.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Destroyed, though still listed on its object until the frame's end.
  bool IsDestroyed() const { return destroyed_; }

  // Routines started here belong to this component: dropped when its object is destroyed or
  // deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  const TypeInfo* Type() const { return type_; }
  const std::string& TypeName() const;

  // Lifecycle steps. The empty per-frame steps below note that they ran, and the scene stops
  // calling a step a component does not override (most components of a crowd), so no override
  // may reach them (neither Component::Update() nor a base class's that it does not override).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { emptySteps_ |= kEmptyUpdate; }
  virtual void LateUpdate() { emptySteps_ |= kEmptyLateUpdate; }
  virtual void FixedUpdate() { emptySteps_ |= kEmptyFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  // Found not overridden like the empty steps: a crowd resting on the ground makes thousands
  // of stay messages a step that no component of theirs handles.
  virtual void OnTriggerStay2D(Collider2D* /*other*/) { emptySteps_ |= kEmptyTriggerStay; }
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnBecameInvisible() {}

  // For the engine's own components: called when the object's active-in-hierarchy state or
  // the enabled flag changes, before OnEnable/OnDisable. Physics and renderers hook this.
  virtual void OnEffectiveActiveChanged(bool /*active*/) {}

  // Whether OnTriggerStay2D was found to be Component's own, so delivery may pass it by.
  bool IgnoresTriggerStay() const { return emptySteps_ & kEmptyTriggerStay; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  int routineCount_ = 0;  // live routines owned, so stopping none costs nothing
  static constexpr uint8_t kEmptyUpdate = 1, kEmptyLateUpdate = 2, kEmptyFixedUpdate = 4,
                           kEmptyTriggerStay = 8;
  uint8_t emptySteps_ = 0;  // the per-frame steps and messages found not overridden
};

}  // namespace fen
