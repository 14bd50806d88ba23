/*
 * Passes a component's requests on to the scene its object is in. Without an object or a scene,
 * starting or stopping routines does nothing, whereas transform() follows object_ unchecked and so
 * needs an object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace fen {

Transform& Component::transform() const {
  return object_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene* s = object_ ? object_->GetScene() : nullptr;
  // Past this point the flag has changed, but the scene is told nothing while the object is not
  // live or not active, or once the component is destroyed.
  if (!s || !object_->live_ || !object_->ActiveInHierarchy() || destroyed_) return;
  if (enabled)
    s->EnableComponent(this);
  else
    s->DisableComponent(this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_ && object_->ActiveInHierarchy() && !destroyed_;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  Scene* s = object_ ? object_->GetScene() : nullptr;
  if (!s || !object_->ActiveInHierarchy()) return {};  // an inactive object runs no routines
  return s->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (Scene* s = object_ ? object_->GetScene() : nullptr) s->StopRoutine(handle);
}

void Component::StopAllCoroutines() {
  if (Scene* s = object_ ? object_->GetScene() : nullptr) s->StopRoutinesOf(this);
}

const std::string& Component::TypeName() const {
  // Static because a reference is returned.
  static const std::string unknown = "Component";
  return type_ ? type_->name : unknown;
}

}  // namespace fen
