// Steps the farm's cures, clearances and shot-down actors share: a child by its index, a task
// won with points, the hero's shot and the sound of a hit.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace fen::game::farm {

// Child `index` of the component's object, or null when it has fewer children.
GameObject* ChildObject(const Component& owner, int index);
// `points` for the hero and one more task done; nothing without a game manager.
void CountTask(int points);
// The hero's shot, by the name the engine gives a copy of the bullet template.
bool IsHeroBullet(const GameObject& obj);
// A walk between two marks, as the farm's walkers take it: past the right mark it turns left,
// past the left mark it turns right; otherwise it goes on the way it faces. `leftScaleX` is the
// x scale it shows walking left; walking right shows `rightScaleX`, or the absolute value of
// its scale when that is unset. A mark left unset is never passed.
struct Walk {
  const GameObject* leftMark = nullptr;
  const GameObject* rightMark = nullptr;
  float speed = 0;  // units per second
  float leftScaleX = -1;
  std::optional<float> rightScaleX;
};
void WalkBetween(Transform& t, const Walk& walk, bool& moveLeft, bool& moveRight);
// The resource sound of a shot that lands on a farm object.
void PlayKnock();

}  // namespace fen::game::farm
