// Something that puts itself back when the hero respawns at its checkpoint (enemies, blocks,
// pickups). Implemented by components; the level manager hands each one to the nearest
// checkpoint on its left when the level starts.
#pragma once

namespace fen::game {

class CheckPoint;
class Player;

class IPlayerRespawnListener {
 public:
  virtual ~IPlayerRespawnListener() = default;
  virtual void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) = 0;
};

}  // namespace fen::game
