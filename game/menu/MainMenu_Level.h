// One level button of the level select: open or locked by the stored "LevelReached" (world 1)
// or by its world's key (later worlds), and it loads its level behind the loading cover.
#pragma once

#include <string>

#include "engine/components/Text.h"
#include "engine/core/Component.h"

namespace fen::game {

class MainMenu_Level final : public Component {
 public:
  int worldNumber = 0;
  int levelNumber = 0;
  std::string loadscene = "Level Name";
  Ref<ui::Text> TextLevel;  // the button's label
  Ref<GameObject> Locked;
  Ref<GameObject> LevelImage;
  Ref<GameObject> UnlockSprite;  // not used by the level select
  Ref<GameObject> LockedSprite;

  // The button.
  void LoadScene();
  void SetLevels();
  void ShowUnlocked();

  void Start() override;

 private:
  void ShowLocked();
  int Reached() const;
  void SetInteractable(bool interactable);
};

}  // namespace fen::game
