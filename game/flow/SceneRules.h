// The scenes of the build list that the game's rules single out, by build index or by name.
#pragma once

#include <string>

namespace fen::game {

class SceneRules {
 public:
  static constexpr int kMainMenu = 0;
  static constexpr int kBunnyScene = 5;  // closes level 2; no level flow of its own
  static constexpr int kFarm = 6;        // "World 1-4"
  static constexpr int kFacility = 7;    // "World 1-5", the boss level

  static int BuildIndex();
  static const std::string& Name();
  static bool InBunnyScene() { return BuildIndex() == kBunnyScene; }
  static bool OnFarm() { return Name() == "World 1-4"; }

  // Walking enemies.
  // In "World 1-3" a walking enemy swaps its walking clip for a hurt one while it is hit.
  static bool WalkersSwapClipWhenHit() { return BuildIndex() == 3; }
};

}  // namespace fen::game
