// A toxic bee (tag "bee"), grey until the spray cures it; cured, it gets its colour back, its
// particles new sprites, and gives coins and points. Its collider stays on: it keeps flying.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace fen::game {

class BeeToxic final : public Component {
 public:
  std::vector<std::string> sprites;
  bool happy = false;
  float toxicWaste = 1;
  bool healing = false;
  int coinToAdd = 10;
  int pointToAdd = 100;
  Ref<GameObject> particleObj;
  std::shared_ptr<const AudioClip> audioClip;
  int childNumber = 0;

  void Start() override;
  void BeeIsHappy();
};

}  // namespace fen::game
