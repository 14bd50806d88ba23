// Small shared steps of the pickups, blocks and contact hazards: who touched, a one-shot sound,
// a floating number, a template copy.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/core/SceneLoader.h"

namespace fen {
class Collider2D;
class GameObject;
}  // namespace fen

namespace fen::game {

class Player;

namespace pickups {

// The hero component on the object of the collider that touched, or null.
Player* HeroOf(const Collider2D* other);
// A one-shot effect through the scene's sound manager; silent without one or without a clip.
void PlaySfx(const std::shared_ptr<const AudioClip>& clip, float volume);
// The game manager's floating number; nothing without a game manager.
void ShowFloatingText(const std::string& text, Vec3 position, Color color);
// A copy of `prefab` when it is set.
void SpawnIfSet(const Prefab& prefab, Vec3 position, float rotationDegrees = 0);
// A number as the log lines show it: "-3.5", not "-3.500000".
std::string FormatNumber(float v);
// An object's component registered under a class name another folder owns, or null.
Component* ComponentNamed(GameObject* obj, std::string_view type);

}  // namespace pickups
}  // namespace fen::game
