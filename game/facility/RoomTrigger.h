// The trigger at the boss room's entrance: the hero walking in shuts the room (camera limits,
// walls), wakes the boss and gets ample bullets and time for the fight.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/flow/IFacilityBoss.h"

namespace fen::game {

class RoomTrigger final : public Component, public IBossRoomBorders {
 public:
  static Ref<RoomTrigger> instance;
  // The room's walls; the first two also mark the x where the boss comes back.
  std::vector<Ref<GameObject>> borders;
  std::vector<Ref<GameObject>> roomPlatforms;

  void BordersActive();
  void BordersInactive() override;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D* other) override;

  static void ResetStatics();
};

}  // namespace fen::game
