// The small steps every actor of the game shares (pickups, hazards, enemies, bosses, story
// actors): who touched, whether the game is playing, a one-shot sound, a floating number, a
// template copy at a point.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneLoader.h"

namespace fen {
class Collider2D;
class GameObject;
}  // namespace fen

namespace fen::game {

class Player;

namespace kit {

// The hero component on the object of the collider that touched, or null.
Player* HeroOf(const Collider2D* other);
// The registered hero of the level (the game manager's), or null before the level has one.
Player* Hero();
// True while the game manager says `Playing`: the only state in which the world acts.
bool GameIsPlaying();
// A one-shot effect through the scene's sound manager; silent without one or without a clip.
void PlaySfx(const std::shared_ptr<const AudioClip>& clip, float volume = 0.5f);
// The game manager's floating number; nothing without a game manager.
void ShowFloatingText(const std::string& text, Vec3 position, Color color);
// The yellow of the "+points" an enemy awards, and the white of most other rewards.
inline constexpr Color kPointsYellow{1.f, 0.92156863f, 0.015686275f, 1.f};
inline constexpr Color kRewardWhite{1.f, 1.f, 1.f, 1.f};
// A copy of `prefab` when it is set; the copy, or null.
GameObject* SpawnIfSet(const Prefab& prefab, Vec3 position, float rotationDegrees = 0);
// Shows or hides an object the scene data may have left unset.
void SetShown(const Ref<GameObject>& obj, bool shown);
// A number as the log lines show it: "-3.5", not "-3.500000".
std::string FormatNumber(float v);

}  // namespace kit
}  // namespace fen::game
