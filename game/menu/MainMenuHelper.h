// The home scene's help overlay: shown by itself on the very first run, and on request. Time
// stands still and the sounds are muted while it is up.
#pragma once

#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"

namespace fen::game {

class MainMenuHelper final : public Component {
 public:
  Ref<GameObject> Helper;
  std::vector<Ref<AudioSource>> audios;  // the scene's sources, gathered when the help opens

  void ShowHelper();
  void HideHelper();

  void Start() override;
};

}  // namespace fen::game
