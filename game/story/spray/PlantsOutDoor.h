// A sick plant (tag "MakeMeHappy"): the spray cures it; cured, it looks well, gives coins and
// points, bursts into particles and speaks its line. Child 0 shows only while it is sick, child
// 1 carries its particle system, the last child is its speech bubble.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace fen::game {

class PlantsOutDoor final : public Component {
 public:
  std::shared_ptr<const AudioClip> voAudiClip;
  Ref<GameObject> bubble;
  std::vector<std::string> sprites = std::vector<std::string>(2);  // sick, healthy
  std::vector<std::string> bubbleSprites;
  bool happy = false;
  float toxicWaste = 1;
  bool healing = false;
  int coinToAdd = 10;
  int pointToAdd = 100;
  Ref<GameObject> particleObj;

  void Start() override;
  void PlantIsHappy();

 private:
  void Show(size_t look);
};

}  // namespace fen::game
