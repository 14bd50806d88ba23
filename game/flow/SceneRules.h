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

  // --- Story actors of levels 1 to 3 (litter, the ghost).
  // Litter is collected by the hero's shots here, by his touch everywhere else.
  static bool LitterIsShot() { return Name() == "World 1-3"; }
  // The farm's sun is shocked when the ghost shows up and laughs when it has gone.
  static bool GhostScaresTheSun() { return BuildIndex() == kFarm; }
};

}  // namespace fen::game
