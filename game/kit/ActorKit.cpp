/*
 * Small helpers that let actors reach the hero, the game state, sound and floating text without
 * checking first whether a manager, clip or template exists. They keep no state and look the
 * managers up on each call.
 */
#include "game/kit/ActorKit.h"

#include <sstream>

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/player/Player.h"

namespace fen::game::kit {

Player* HeroOf(const Collider2D* other) {
  return other && other->Object() ? other->Object()->GetComponent<Player>() : nullptr;
}

Player* Hero() {
  return GameManager::Instance ? GameManager::Instance->Player.Get() : nullptr;
}

bool GameIsPlaying() {
  return GameManager::Instance && GameManager::Instance->State == GameState::Playing;
}

void PlaySfx(const std::shared_ptr<const AudioClip>& clip, float volume) {
  // PlayOneShot creates its temporary object before testing the clip, so a missing clip is stopped
  // here.
  if (SoundManager::Instance && clip) SoundManager::Instance->PlaySfx(clip, volume);
}

void ShowFloatingText(const std::string& text, Vec3 position, Color color) {
  if (GameManager::Instance)
    GameManager::Instance->ShowFloatingText(text, {position.x, position.y}, color);
}

GameObject* SpawnIfSet(const Prefab& prefab, Vec3 position, float rotationDegrees) {
  return prefab ? Instantiate(prefab, position, rotationDegrees) : nullptr;
}

void SetShown(const Ref<GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

// Default stream format, six significant digits: 12.50 gives "12.5", but 1234567 gives
// "1.23457e+06".
std::string FormatNumber(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace fen::game::kit
