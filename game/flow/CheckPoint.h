// A respawn position and the objects that reset themselves when the hero respawns there.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/flow/IPlayerRespawnListener.h"

namespace fen::game {

class Player;

class CheckPoint final : public Component {
 public:
  // The listeners, as the components that implement IPlayerRespawnListener.
  std::vector<Ref<Component>> listListener;

  void Awake() override;
  // Places the hero here, then resets the listeners in the order they were added.
  void SpawnPlayer(Player* player);
  void AssignOnjectToCheckPoint(IPlayerRespawnListener* listener);
};

}  // namespace fen::game
