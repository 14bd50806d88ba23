// The level-5 boss as the game flow and the screens see it: reset when the hero dies in the
// facility, and sent home calm when he continues from outside its room.
#pragma once

namespace fen::game {

class IFacilityBoss {
 public:
  virtual ~IFacilityBoss() = default;
  virtual void OnReset() = 0;
  virtual bool IsInRoom() const = 0;
  // Leaves the room: back at its first position, calm, no longer in the room.
  virtual void LeaveRoomCalm() = 0;
};

// The room's trigger, whose borders open again when the boss leaves.
class IBossRoomBorders {
 public:
  virtual ~IBossRoomBorders() = default;
  virtual void BordersInactive() = 0;
};

}  // namespace fen::game
