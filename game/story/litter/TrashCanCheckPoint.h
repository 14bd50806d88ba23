// The barrier that asks for the level's tasks: with enough done it opens for good; otherwise it
// shows the reminder and puts the hero back one unit before it.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class TrashCanCheckPoint final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
