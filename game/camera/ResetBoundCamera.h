// A trigger area that moves the camera's lower-left limit to where it stands when the hero
// walks in, then hides itself so it acts only once.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class ResetBoundCamera final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
