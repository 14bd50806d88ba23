// One character card of the home scene: bought with coins, then picked to play with.
#pragma once

#include "engine/components/Text.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class SoundManager;

class MainMenu_ChracterChoose final : public Component {
 public:
  int characterID = 0;  // stored as the pick and in the unlock key
  int price = 0;
  Prefab CharacterPrefab;
  bool unlockDefault = false;  // the starting character, open without buying
  Ref<GameObject> UnlockButton;
  Ref<ui::Text> pricetxt;
  Ref<ui::Text> state;  // "Picked" or "Choose" once unlocked
  bool isUnlock = false;
  Ref<SoundManager> soundManager;

  // The buy button.
  void Unlock();
  // The card: picks an unlocked character, buys a locked one.
  void Pick();

  void Start() override;
  void Update() override;

 private:
  std::string UnlockKey() const;
  void PlayClick();
};

}  // namespace fen::game
