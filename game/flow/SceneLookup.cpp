/*
 * Walks from an object to its root; one switched-off or dying link makes it inactive.
 */
#include "game/flow/SceneLookup.h"

namespace fen::game {

bool SceneLookup::IsActive(const GameObject& obj) {
  for (const GameObject* o = &obj; o;
       o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr)
    if (!o->ActiveSelf() || o->IsDestroying()) return false;
  return true;
}

}  // namespace fen::game
