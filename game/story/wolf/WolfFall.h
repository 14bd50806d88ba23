// The trigger in the second level that sends the wolf running to its cave when the hero comes.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class WolfFall final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
