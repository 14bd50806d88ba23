// A downdraft: while the hero in play is inside it, he is pushed straight down.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class SendDown final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  static void PushDown(Collider2D* other);
};

}  // namespace fen::game
