// Two buttons of the home scene: wipe the stored progress, or unlock every level.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class SoundManager;

class ResetData final : public Component {
 public:
  Ref<SoundManager> soundManager;

  void Start() override;
  void Reset();
  void UnlockAll();

 private:
  void ReloadScene();
};

}  // namespace fen::game
