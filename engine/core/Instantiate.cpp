/*
 * Copies object trees into a scene and forwards requests to destroy or keep objects to the scene
 * that owns them. A copy takes two passes: CloneTree builds the objects and components and records
 * which original became which copy, then CopyDormant copies the fields using that map. Instantiate
 * places the finished copy and only then activates it.
 */
#include "engine/core/Instantiate.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace fen {
namespace {

// Copies a tree into `scene` as dormant objects; `map` learns original -> copy.
GameObject* CloneTree(const GameObject& src, Scene& scene, Transform* parent, CloneMap& map,
                      std::vector<std::pair<Component*, const Component*>>& pairs) {
  GameObject* o = scene.CreateDormant(src.name, parent);
  o->tag = src.tag;
  o->layer = src.layer;
  // Copies the object's own flag, not the state it inherits from its parents.
  if (!src.ActiveSelf()) o->SetActive(false);
  o->transform().SetLocalPosition(src.transform().LocalPosition());
  o->transform().SetLocalRotation(src.transform().LocalRotation());
  o->transform().SetLocalScale(src.transform().LocalScale());
  map.Add(&src, o);
  for (auto& c : src.Components()) {
    const TypeInfo* type = c->Type();
    // A component that can't be created is left out of the copy and of the map, and the rest of
    // the tree is still copied.
    if (!type || !type->create) {
      Log::Error("cannot copy component " + c->TypeName() + " of " + src.Path() +
                 ": its type is not registered");
      continue;
    }
    Component* copy = o->AddComponent(type->create());
    if (!c->Enabled()) copy->SetEnabled(false);
    map.Add(c.get(), copy);
    pairs.emplace_back(copy, c.get());
  }
  for (auto* child : src.transform().Children())
    CloneTree(child->gameObject(), scene, &o->transform(), map, pairs);
  return o;
}

}  // namespace

GameObject* CopyDormant(const GameObject& src, Scene& scene, Transform* parent) {
  CloneMap map;
  std::vector<std::pair<Component*, const Component*>> pairs;
  GameObject* root = CloneTree(src, scene, parent, map, pairs);
  // Fields wait until the whole tree exists, because a field may refer to an object or component
  // that comes later in it. Copied during the walk, such a reference would not yet be found in the
  // map.
  for (auto& [dst, from] : pairs)
    for (const FieldInfo* f : from->Type()->AllFields()) f->copy(*dst, *from, map);
  return root;
}

Template::Template() : holder_(std::make_unique<Scene>()) {}
// Defined here, where Scene is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
Template::~Template() = default;

GameObject* Instantiate(const Template* prefab, Vec3 position, float rotationDegrees,
                        Transform* parent) {
  if (!prefab || !prefab->Root()) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  return Instantiate(prefab->Root(), position, rotationDegrees, parent);
}

GameObject* Instantiate(const GameObject* original, Vec3 position, float rotationDegrees,
                        Transform* parent) {
  Scene* scene = Scene::Current();
  if (!original || !scene) {
    Log::Error("Instantiate: the original object is missing");
    return nullptr;
  }
  GameObject* copy = CopyDormant(*original, *scene, parent);
  copy->name = original->name + "(Clone)";
  // Placement comes before Activate, so code that runs on waking already sees the final position
  // and rotation.
  copy->transform().SetPosition(position);
  copy->transform().SetRotation(rotationDegrees);
  scene->Activate({copy});
  return copy;
}

GameObject* Instantiate(const GameObject* original) {
  // The null case goes to the longer overload, which logs it and returns null, before the
  // transform is read below.
  if (!original) return Instantiate(original, {}, 0);
  // No parent is passed, so the copy of a child object is made without one but at the child's
  // world position and rotation.
  return Instantiate(original, original->transform().Position(), original->transform().Rotation());
}

void Destroy(GameObject* obj, float delay) {
  if (obj && obj->GetScene()) obj->GetScene()->Destroy(obj, delay);
}
void Destroy(Component* c) {
  if (c && c->Object() && c->Object()->GetScene()) c->Object()->GetScene()->Destroy(c);
}
void DontDestroyOnLoad(GameObject* obj) {
  if (obj && obj->GetScene()) obj->GetScene()->KeepOnLoad(obj);
}

}  // namespace fen
