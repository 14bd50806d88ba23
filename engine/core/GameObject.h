// A scene object: name, tag, layer, active flag, a transform and its components.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace fen {

class Scene;

class GameObject final : public Handled {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // Marked for destruction (it goes at the end of the frame).
  bool IsDestroying() const { return destroying_; }

  // Components. The typed lookups find the first component that is a T (or derives from it).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : transform_.Children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Self first, then each parent up to the root.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o;
         o = o->transform_.Parent() ? &o->transform_.Parent()->gameObject() : nullptr)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  void DestroyComponent(Component* c);

  // Calls the named operation on every component of this object that registered one; an error
  // line when none did.
  bool SendMessage(std::string_view operation);

  // "/Root/Child" within its scene.
  std::string Path() const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  Component* Attach(std::unique_ptr<Component> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : transform_.Children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the object joins a scene
  bool awakeDone_ = false;          // the object has been activated once in its scene
  bool destroying_ = false;
  bool keepOnLoad_ = false;
  bool movedQueued_ = false;
  bool lookQueued_ = false;
  bool live_ = false;  // in a live scene: lifecycle steps apply
  double destroyAt_ = -1;
};

}  // namespace fen
