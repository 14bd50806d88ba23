// Carries the picked character through the run: one holder for the whole run, kept across
// scene loads; the game manager swaps a level's hero for CharacterPicked when the level wakes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/ICharacterPick.h"

namespace fen::game {

class CharacterHolder final : public Component, public ICharacterPick {
 public:
  static Ref<CharacterHolder> Instance;
  Prefab CharacterPicked;          // none: levels keep their own hero
  std::vector<Prefab> Characters;  // every selectable hero

  // CharacterPicked = the template whose identity is stored as the pick, or none.
  void GetPickedCharacter();
  Prefab PickedTemplate() const override { return CharacterPicked; }

  // The identity number stored for a picked template. It must mean the same template after a
  // restart, so it is worked out from the template's file (or, for one made in code, its
  // name), never from where it happens to sit in memory. Never 0, the "no pick" value.
  static int32_t IdentityOf(const Prefab& character);

  void Awake() override;

  static void ResetStatics();
};

}  // namespace fen::game
