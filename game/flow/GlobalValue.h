// Which world and level is being played, and the names of the stored-progress keys.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace fen::game {

class GlobalValue final : public Component {
 public:
  static int worldPlaying;
  static int levelPlaying;
  static std::string WorldReached;
  static std::string Coins;
  static std::string Lives;
  static std::string Points;
  static std::string Bullets;
  static std::string Character;
  static std::string ChoosenCharacterID;
  static std::string ChoosenCharacterInstanceID;

  // The home scene's view of the coins: a first run finds 25 there.
  static int SavedCoins();
  static void SetSavedCoins(int coins);

  // The key of a world's highest reached level: the world number in decimal ("1").
  static std::string WorldKey(int world) { return std::to_string(world); }

  static void ResetStatics();
};

}  // namespace fen::game
