// Typed fakes of the interfaces through which game classes find each other in the scene: the
// screens, the camera rig, the service hub, the boss, the story actors and the enemies still to
// come. Each records what it was asked. They carry names of their own ("Fake..."), so a real
// class linked into the same test program never takes their place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "game/camera/CaveDoors.h"
#include "game/enemies/IStompable.h"
#include "game/flow/GameManager.h"
#include "game/flow/IAdvertHub.h"
#include "game/flow/ICameraRig.h"
#include "game/flow/ICharacterPick.h"
#include "game/flow/IFacilityBoss.h"
#include "game/flow/IFloatingTextTarget.h"
#include "game/flow/IHappyEnding.h"
#include "game/flow/ILevelScreens.h"
#include "game/flow/ILoadingCover.h"
#include "game/flow/IResetOnContinue.h"
#include "game/pickups/FinishFlagActors.h"
#include "game/player/ISprayerMinion.h"

namespace fen::game::testing {

// Registers a test-only component type once, so scene fixtures can name it.
template <class T>
void RegisterTestType(const char* name, const std::function<void(TypeBuilder<T>&)>& body) {
  // A name already in the registry ends the call here, so RegisterFakes can run from the set-up of
  // many tests in one process without registering a type twice. The check is by name, not by T: a
  // second type offered under a name already taken would stay unregistered.
  if (TypeRegistry::Get().Find(std::string_view(name))) return;
  auto builder = RegisterType<T>(name);
  body(builder);
}

// Being a Component lets it sit on a scene object, and being an ILevelScreens lets game code reach
// it through the interface; the other fakes here pair their bases for the same reason.
class FakeLevelScreens final : public Component, public ILevelScreens {
 public:
  Ref<GameObject> helperScreen;
  int gameOvers = 0;
  int finishes = 0;
  // Stays -1 until a game over arrives while a GameManager exists, which keeps "not seen" apart
  // from a genuine count of 0 lives.
  int livesSeenAtGameOver = -1;
  void GameOver() override {
    ++gameOvers;
    // The lives are read during the call, not when the test looks later, so a test can tell
    // whether they had already been saved when the screen was told. With no manager the earlier
    // value stands.
    if (GameManager::Instance) livesSeenAtGameOver = GameManager::Instance->SavedLives();
  }
  void Gamefinish() override { ++finishes; }
  GameObject* HelpPanel() const override { return helperScreen.Get(); }
};

class FakeAdvertHub final : public Component, public IAdvertHub {
 public:
  int shows = 0;
  int hides = 0;
  void ShowAds() override { ++shows; }
  void HideAds() override { ++hides; }
};

class FakeCameraRig final : public Component, public ICameraRig {
 public:
  // Starts as true and holds the last value set, not a count. A test that expects following to be
  // switched on has to clear it first, in code or in the scene data.
  bool isFollowing = true;
  int boundsResets = 0;
  void SetFollowing(bool following) override { isFollowing = following; }
  void ResetCamFollowBounds() override { ++boundsResets; }
};

class FakeContinueReset final : public Component, public IResetOnContinue {
 public:
  // RegisterFakes exposes no field for this, so a scene file cannot choose the group; a test that
  // needs another one sets it in code before the continue.
  Group group = Group::SprayerMinions;
  int resets = 0;
  Group ContinueGroup() const override { return group; }
  void ResetPosition() override { ++resets; }
};

class FakeSprayer final : public Component, public ISprayerMinion {
 public:
  // An answer given to the game rather than a record of what it asked: nothing in the class
  // changes it, so the scene or the test decides it.
  bool left = false;
  bool SpraysLeft() const override { return left; }
};

class FakeFacilityBoss final : public Component, public IFacilityBoss {
 public:
  bool inRoom = false;
  // LeaveRoomCalm sends the boss here. It is not taken from where the object starts, so the scene
  // or the test has to supply it.
  Vec3 initialPosition;
  int resets = 0;
  int calms = 0;
  void OnReset() override { ++resets; }
  bool IsInRoom() const override { return inRoom; }
  // Unlike OnReset, which just counts, this changes state too: afterwards IsInRoom answers false
  // and the object stands at initialPosition, so code that asks the boss again sees the new
  // situation.
  void LeaveRoomCalm() override {
    inRoom = false;
    transform().SetPosition(initialPosition);
    ++calms;
  }
};

class FakeBossRoom final : public Component, public IBossRoomBorders {
 public:
  int openings = 0;
  void BordersInactive() override { ++openings; }
};

class FakeLoadingCover final : public Component, public ILoadingCover {
 public:
  int shows = 0;
  void ShowCover() override { ++shows; }
};

class FakeHappyEnding final : public Component, public IHappyEnding {
 public:
  int endings = 0;
  void HAppyEnd() override { ++endings; }
};

class FakeCharacterPick final : public Component, public ICharacterPick {
 public:
  Prefab picked;
  Prefab PickedTemplate() const override { return picked; }
};

class FakeFloatingText final : public Component, public IFloatingTextTarget {
 public:
  std::string text;
  Color color;
  // Text and colour are overwritten together, so they belong to the same, latest call; earlier
  // texts are lost.
  void SetText(const std::string& t, Color c) override {
    text = t;
    color = c;
  }
};

class FakeStompable final : public Component, public IStompable {
 public:
  int deaths = 0;
  void Death() override { ++deaths; }
};

class FakeBunny final : public Component, public IBunnyThanks {
 public:
  int thanks = 0;
  void ThankYou() override { ++thanks; }
};

class FakeSpider final : public Component, public ITreeSpeaks {
 public:
  int speeches = 0;
  void TreeSpeaks() override { ++speeches; }
};

class FakeCloakMan final : public Component, public ICloakManLeaves {
 public:
  // Once set it stays set, so a second StartMoving leaves no trace. A scene can also start with it
  // true.
  bool move = false;
  void StartMoving() override { move = true; }
};

class FakeCaveEntrance final : public Component, public ICaveEntrance {
 public:
  // Method names in call order, so one comparison with an expected list checks what was called,
  // how often and in which order.
  std::vector<std::string> calls;
  void InCave() override { calls.push_back("InCave"); }
  void OutSideCave() override { calls.push_back("OutSideCave"); }
};

class FakeCaveExit final : public Component, public ICaveExit {
 public:
  std::vector<std::string> calls;
  void OutSideCave() override { calls.push_back("OutSideCave"); }
};

// Has to run before a scene that names these types is loaded. Just the fields listed here can be
// given in scene data; counters and call lists are left out and start from their initialisers.
inline void RegisterFakes() {
  RegisterTestType<FakeLevelScreens>("FakeLevelScreens", [](auto& t) {
    t.Field("helperScreen", &FakeLevelScreens::helperScreen);
  });
  RegisterTestType<FakeAdvertHub>("FakeAdvertHub", [](auto&) {});
  RegisterTestType<FakeCameraRig>(
      "FakeCameraRig", [](auto& t) { t.Field("isFollowing", &FakeCameraRig::isFollowing); });
  RegisterTestType<FakeContinueReset>("FakeContinueReset", [](auto&) {});
  RegisterTestType<FakeSprayer>("FakeSprayer",
                                [](auto& t) { t.Field("left", &FakeSprayer::left); });
  RegisterTestType<FakeFacilityBoss>("FakeFacilityBoss", [](auto& t) {
    t.Field("inRoom", &FakeFacilityBoss::inRoom);
    t.Field("initialPosition", &FakeFacilityBoss::initialPosition);
  });
  RegisterTestType<FakeBossRoom>("FakeBossRoom", [](auto&) {});
  RegisterTestType<FakeLoadingCover>("FakeLoadingCover", [](auto&) {});
  RegisterTestType<FakeHappyEnding>("FakeHappyEnding", [](auto&) {});
  RegisterTestType<FakeCharacterPick>(
      "FakeCharacterPick", [](auto& t) { t.Field("picked", &FakeCharacterPick::picked); });
  RegisterTestType<FakeFloatingText>("FakeFloatingText", [](auto&) {});
  RegisterTestType<FakeStompable>("FakeStompable", [](auto&) {});
  RegisterTestType<FakeBunny>("FakeBunny", [](auto&) {});
  RegisterTestType<FakeSpider>("FakeSpider", [](auto&) {});
  RegisterTestType<FakeCloakMan>("FakeCloakMan",
                                 [](auto& t) { t.Field("move", &FakeCloakMan::move); });
  RegisterTestType<FakeCaveEntrance>("FakeCaveEntrance", [](auto&) {});
  RegisterTestType<FakeCaveExit>("FakeCaveExit", [](auto&) {});
}

// Calls a registered operation by name, as a button bound in scene data would; false when the
// component's class has none of that name.
inline bool CallOperation(Component& c, std::string_view operation) {
  // A component without type information is treated like one without the operation: op stays null
  // and the result is false. True means the operation was found and has already run, not that it
  // had an effect.
  const OperationInfo* op = c.Type() ? c.Type()->FindOperation(operation) : nullptr;
  if (!op) return false;
  op->call(c);
  return true;
}

}  // namespace fen::game::testing
