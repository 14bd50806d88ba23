// A boat the hero can ride: while he stands in it he is carried along as part of it.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class BoatScript final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;
};

}  // namespace fen::game
