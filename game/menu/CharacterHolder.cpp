/*
 * Keeps one holder alive across scene loads and turns the stored pick back into a template. A pick
 * is saved as a hash of the template's path, or of its name when the path is empty; on waking, the
 * holder compares that number with the identity of each listed character.
 */
#include "game/menu/CharacterHolder.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GlobalValue.h"

namespace fen::game {

Ref<CharacterHolder> CharacterHolder::Instance;

FEN_REGISTER(CharacterHolder) {
  t.Static("Instance", &CharacterHolder::Instance);
  t.Field("CharacterPicked", &CharacterHolder::CharacterPicked);
  t.Field("Characters", &CharacterHolder::Characters);
  t.Op("GetPickedCharacter", &CharacterHolder::GetPickedCharacter);
  t.StaticReset(&CharacterHolder::ResetStatics);
}

namespace {
// 32-bit FNV-1a: the same text gives the same number on every run and every machine.
uint32_t Fnv1a(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}
}  // namespace

void CharacterHolder::ResetStatics() {
  Instance = nullptr;
}

int32_t CharacterHolder::IdentityOf(const Prefab& character) {
  if (!character) return 0;
  std::string key = Assets::PathOf(character.get());
  if (key.empty()) key = character->Name();
  auto id = static_cast<int32_t>(Fnv1a(key));
  // A missing pick is read as 0, so a hash of 0 becomes 1.
  return id == 0 ? 1 : id;
}

void CharacterHolder::Awake() {
  // A second holder destroys itself, leaving the first one's pick untouched.
  if (Instance && Instance.Get() != this) {
    Destroy(Object());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(Object());
  GetPickedCharacter();
}

void CharacterHolder::GetPickedCharacter() {
  // Cleared first, so a stored number that matches no entry means no pick.
  CharacterPicked = nullptr;
  int stored = Prefs::GetInt(GlobalValue::ChoosenCharacterInstanceID, 0);
  for (const Prefab& character : Characters)
    if (character && IdentityOf(character) == stored) {
      CharacterPicked = character;
      return;
    }
}

}  // namespace fen::game
