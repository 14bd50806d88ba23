// Litter: one task of the level, collected by the hero's bullet or by the hero stomping on it
// with full power. It keeps its collected look for the rest of the level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class ToxicWaste final : public Component {
 public:
  std::vector<std::string> stableState;     // sprites before collection
  std::vector<std::string> destroyedState;  // after, same index as the drawn look
  int coinToAdd = 1;                        // added to the score
  int pointToAdd = 25;                      // only shown
  Prefab Effect;
  int r = 0;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  bool CanBeCollected() const;
  bool IsStomp(GameObject& toucher) const;
  void Collect();
  void ShowPoints();
  void ShowLook(const std::vector<std::string>& looks);
};

}  // namespace fen::game
