/*
 * Holds an object's own active flag and its components, and hands what follows from a change to
 * the scene, if the object has joined one. Without a scene, SetActive only stores the flag and
 * DestroyComponent does nothing.
 */
#include "engine/core/GameObject.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace fen {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (scene_) scene_->RefreshActive(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  // typeid on the dereferenced pointer gives the most derived class, not Component.
  if (!raw->type_) raw->type_ = TypeRegistry::Get().Find(std::type_index(typeid(*raw)));
  components_.push_back(std::move(c));
  if (scene_) scene_->OnComponentAttached(raw);
  return raw;
}

void GameObject::DestroyComponent(Component* c) {
  if (scene_) scene_->Destroy(c);
}

bool GameObject::SendMessage(std::string_view operation) {
  bool any = false;
  // Goes by index and rereads the size, since an operation may attach components and reallocate
  // the list.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || !c->type_) continue;
    if (const OperationInfo* op = c->type_->FindOperation(operation)) {
      op->call(*c);
      any = true;
    }
  }
  if (!any) Log::Error("SendMessage " + std::string(operation) + " has no receiver on " + Path());
  return any;
}

std::string GameObject::Path() const {
  std::string p;
  for (const Transform* t = &transform_; t; t = t->Parent()) p = "/" + t->gameObject().name + p;
  return p;
}

}  // namespace fen
