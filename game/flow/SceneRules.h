// The one table of the game's scenes: the build list (names and build indexes, as
// content/scenes/build.json lists them), the order the story is played in, and every rule that
// singles out a scene. Code asks a rule by what it means, never compares scene names or indexes
// itself.
//
// Each rule reads either the active scene's build index or its name, as that rule was first
// given. In the game the two agree: the build list is the one below, and a scene loaded
// straight from a file gets the build index of its name (-1 for a name not in the list).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fen::game {

class SceneRules {
 public:
  // Arenas are the boss levels of world 2: levels outside the story, played in their own order.
  enum class Role { Home, Level, Story, Arena };
  struct Entry {
    std::string_view name;
    Role role;
  };

  // The build list; an entry's position is its build index.
  static constexpr std::array<Entry, 11> kBuildList = {{
      {"MainMenu", Role::Home},
      {"World 1-1", Role::Level},
      {"World 1-2", Role::Level},
      {"World 1-3", Role::Level},
      {"WolfTrappedScene", Role::Story},
      {"BunnyScene", Role::Story},
      {"World 1-4", Role::Level},
      {"World 1-5", Role::Level},
      {"World 2-1", Role::Arena},
      {"World 2-2", Role::Arena},
      {"World 2-3", Role::Arena},
  }};
  static constexpr int kMainMenu = 0;
  static constexpr int kFirstLevel = 1;   // the park: the bunny and the wolf's threat
  static constexpr int kSecondLevel = 2;  // ends in the wolf's cave
  static constexpr int kThirdLevel = 3;   // litter is shot, minions reset on continue
  static constexpr int kWolfTrapped = 4;  // story: the trapped wolf apologises
  static constexpr int kBunnyScene = 5;   // story: closes level 2, no level flow of its own
  static constexpr int kFarm = 6;         // level 4: farm, cave and shooters
  static constexpr int kFacility = 7;     // level 5: the facility and the boss
  static constexpr int kFirstArena = 8;   // world 2: the walker's, thrower's, flyer's arenas
  static constexpr int kLastArena = 10;
  // The world the arenas make up; the story's scenes are world 1.
  static constexpr int kArenaWorld = 2;

  static constexpr std::array<std::string_view, 7> kStoryOrder = {
      "World 1-1", "World 1-2", "WolfTrappedScene", "BunnyScene",
      "World 1-3", "World 1-4", "World 1-5"};
  // World 2, after the story: each arena's next-level button leads to the one after it.
  static constexpr std::array<std::string_view, 3> kArenaOrder = {"World 2-1", "World 2-2",
                                                                  "World 2-3"};

  // The name at a build index; empty outside the list.
  static constexpr std::string_view NameOf(int buildIndex) {
    return buildIndex >= 0 && buildIndex < int(kBuildList.size()) ? kBuildList[buildIndex].name
                                                                  : std::string_view();
  }
  // The build index of a name; -1 when the list has no such scene.
  static constexpr int IndexOf(std::string_view name) {
    for (int i = 0; i < int(kBuildList.size()); ++i)
      if (kBuildList[i].name == name) return i;
    return -1;
  }
  // The scene the story goes on with after `name`; empty after the last one or off the story.
  static constexpr std::string_view StoryNext(std::string_view name) {
    for (size_t i = 0; i + 1 < kStoryOrder.size(); ++i)
      if (kStoryOrder[i] == name) return kStoryOrder[i + 1];
    return {};
  }

  // Scenes the game loads by name (defined below the class, from the tables).
  static const std::string_view kHomeScene;
  // Where the next-level button of "BunnyScene" leads: the story's next scene.
  static const std::string_view kAfterBunnyScene;
  // The level the home scene opens directly (its level button 3).
  static const std::string_view kDirectLevelScene;
  // The level "BunnyScene" closes: restarting there plays it again.
  static constexpr int kBunnySceneLevel = kSecondLevel;

  // The active scene.
  static int BuildIndex();
  static const std::string& Name();

  // --- Rules by build index.
  // A world-2 arena: it counts its own world whichever way it was entered, and leaves world
  // 1's level select ("LevelReached") alone; its level buttons follow the world key instead.
  static constexpr bool IsArena(int buildIndex) {
    return buildIndex >= kFirstArena && buildIndex <= kLastArena;
  }
  static bool InArena() { return IsArena(BuildIndex()); }
  // "BunnyScene": the managers of the level played before stay in charge; the scene's own
  // game and level managers do nothing.
  static constexpr bool IsBunnyScene(int buildIndex) { return buildIndex == kBunnyScene; }
  static bool InBunnyScene() { return IsBunnyScene(BuildIndex()); }
  // Walking with the keys stops the spray here ("BunnyScene", the farm, the facility) ...
  static bool KeyWalkStopsSpray();
  // ... and with the on-screen buttons only in "BunnyScene".
  static bool ButtonWalkStopsSpray() { return InBunnyScene(); }
  // The game-over screen stops the hero's spray here (the same three scenes).
  static bool GameOverStopsSpray() { return KeyWalkStopsSpray(); }
  // The hero cannot go left of x = -18 here ("BunnyScene", the farm).
  static bool HeroHeldRightOfLeftEdge();
  // The facility: the boss is reset when the hero dies, and the hero walks himself out once
  // the boss is beaten.
  static bool BossResetsOnDeath() { return BuildIndex() == kFacility; }
  static bool HeroWalksOutAfterTheBoss() { return BuildIndex() == kFacility; }
  // The farm's sun turns happy when the hero finishes here.
  static bool SunSmilesAtTheFinish() { return BuildIndex() == kFarm; }
  // Continuing in the third level puts its sprayer minions back.
  static bool MinionsResetOnContinue() { return BuildIndex() == kThirdLevel; }
  // In the third level a walking enemy swaps its walking clip for a hurt one while it is hit.
  static bool WalkersSwapClipWhenHit() { return BuildIndex() == kThirdLevel; }
  // The camera's right limit here, instead of its Bounds box's ("World 1-3", the farm, the
  // facility); none elsewhere.
  static std::optional<float> CameraRightLimit();
  // How far above its Bounds box the camera may go here (the farm only); none elsewhere.
  static std::optional<float> CameraHeadroom();

  // --- Rules by name.
  // "BunnyScene" for its screens: no start sequence, no heads-up display, the finish panel
  // counts level 2's stored score, restart and next lead to the levels around it.
  static bool InBunnySceneByName() { return Name() == NameOf(kBunnyScene); }
  // The vertical pass of the mover only looks down here: ceilings never stop a jump (the farm,
  // the facility).
  static bool DownwardOnlyCeilings();
  // The hero has a spray sound here ("World 1-3", the farm, the facility).
  static bool HeroHasSpraySound();
  // The farm's stairs: the jump button climbs while on one, and stopping also stops climbing.
  static bool ButtonsClimbStairs() { return Name() == NameOf(kFarm); }
  // Continuing puts the mutant vegetables back here (the farm, the facility) ...
  static bool VegetablesResetOnContinue();
  // ... then, 0.3 s later, the farm's cave limits, or the facility's boss room.
  static bool CaveLimitsResetOnContinue() { return Name() == NameOf(kFarm); }
  static bool BossRoomResetsOnContinue() { return Name() == NameOf(kFacility); }
  // The finish panel of the second level stores its score as "SCORE".
  static bool FinishStoresTheSecondLevelScore() { return Name() == NameOf(kSecondLevel); }
  // In the facility the hero's closing speech comes at once with the end of the count.
  static bool HeroSpeaksAtTheFinishCount() { return Name() == NameOf(kFacility); }
  // The spraying man falls to one shot here and his defeat counts as a task (the farm).
  static bool SprayManIsATask() { return Name() == NameOf(kFarm); }
  // The bunny's thanks send the wolf on its way only in the park.
  static bool BunnyThanksCallTheWolf() { return Name() == NameOf(kFirstLevel); }

  // What reaching the finish flag starts here.
  enum class FlagEnding {
    ScreensFinish,   // "BunnyScene": its screens show the finish at once
    BunnyThanks,     // the park: the bunny, then the wolf, finish the level
    TreeSpeaks,      // "World 1-3": the spider's tree, then the cloaked man
    CloakManLeaves,  // the farm: the cloaked man, released 5 s later
    BossBeaten,      // the facility: the hero stops and the level finishes
    GameFinish,      // anywhere else: the level finishes
  };
  static FlagEnding FinishFlagEnding();

  // --- Litter and the ghost.
  // Litter is collected by the hero's shots here, by his touch everywhere else.
  static bool LitterIsShot() { return Name() == NameOf(kThirdLevel); }
  // The farm's sun is shocked when the ghost shows up and laughs when it has gone.
  static bool GhostScaresTheSun() { return BuildIndex() == kFarm; }
};

inline constexpr std::string_view SceneRules::kHomeScene = NameOf(kMainMenu);
inline constexpr std::string_view SceneRules::kAfterBunnyScene = StoryNext(NameOf(kBunnyScene));
inline constexpr std::string_view SceneRules::kDirectLevelScene = NameOf(kThirdLevel);

// The indexes above name the entries they say.
static_assert(SceneRules::NameOf(SceneRules::kMainMenu) == "MainMenu");
static_assert(SceneRules::NameOf(SceneRules::kFirstLevel) == "World 1-1");
static_assert(SceneRules::NameOf(SceneRules::kSecondLevel) == "World 1-2");
static_assert(SceneRules::NameOf(SceneRules::kThirdLevel) == "World 1-3");
static_assert(SceneRules::NameOf(SceneRules::kWolfTrapped) == "WolfTrappedScene");
static_assert(SceneRules::NameOf(SceneRules::kBunnyScene) == "BunnyScene");
static_assert(SceneRules::NameOf(SceneRules::kFarm) == "World 1-4");
static_assert(SceneRules::NameOf(SceneRules::kFacility) == "World 1-5");
static_assert(SceneRules::NameOf(SceneRules::kFirstArena) == SceneRules::kArenaOrder.front());
static_assert(SceneRules::NameOf(SceneRules::kLastArena) == SceneRules::kArenaOrder.back());

}  // namespace fen::game
