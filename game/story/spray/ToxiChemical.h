// A toxic puddle (tag "ToxiChemical"): one touch of the spray turns it into clean water with a
// smile, and its fumes stop.
#pragma once

#include <string>

#include "engine/components/BoxCollider2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Component.h"

namespace fen::game {

class ToxiChemical final : public Component {
 public:
  Ref<SpriteRenderer> sr;
  std::string toxic;
  std::string water;
  Ref<BoxCollider2D> boxCollider;
  Ref<GameObject> particles;
  Ref<GameObject> smile;
  Ref<GameObject> spray;

  void ChangetoNormalWater();
};

}  // namespace fen::game
