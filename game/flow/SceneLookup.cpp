#include "game/flow/SceneLookup.h"

namespace fen::game {

bool SceneLookup::IsActive(const GameObject& obj) {
  for (const GameObject* o = &obj; o;
       o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr)
    if (!o->ActiveSelf() || o->IsDestroying()) return false;
  return true;
}

Component* SceneLookup::FindByTypeName(std::string_view type, bool includeInactive) {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  for (Component* c : scene->FindObjectsOfType<Component>(true))
    if (c->TypeName() == type && (includeInactive || IsActive(*c->Object()))) return c;
  return nullptr;
}

std::vector<Component*> SceneLookup::FindAllByTypeName(std::string_view type) {
  std::vector<Component*> out;
  Scene* scene = Scene::Current();
  if (!scene) return out;
  for (Component* c : scene->FindObjectsOfType<Component>(true))
    if (c->TypeName() == type && IsActive(*c->Object())) out.push_back(c);
  return out;
}

}  // namespace fen::game
