// The end of the park level in a small scene: a game manager, the bunny at x = 0 with a 1 s
// thank-you line and the wolf at x = 10 with a 1.5 s threat; each has a hidden speech bubble.
#pragma once

#include <functional>
#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/SceneLookup.h"
#include "game/pickups/FinishFlagActors.h"
#include "game/story/Rabbit.h"
#include "game/story/WolfGivingThreat.h"
#include "tests/game/Fakes.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {

constexpr double kThanksLength = 1.0;
constexpr double kThreatLength = 1.5;

class StoryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterFakes();
  }
  void LoadEnding(const std::string& scene = "World 1-1", int buildIndex = 1) {
    LoadFixture("ending.json", scene, buildIndex);
  }
  void LoadFixture(const std::string& file, const std::string& scene, int buildIndex) {
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/story/" + file;
    ASSERT_TRUE(engine.LoadSceneFileNow(path, scene, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    engine.Frame();  // every component has started
    for (const LogLine& line : Log::Lines())
      EXPECT_NE(line.level, LogLevel::Error) << file << ": " << line.text;
  }

  Rabbit& Bunny() { return *Rabbit::Instance; }
  WolfGivingThreat& Wolf() { return *WolfGivingThreat::instance; }
  GameManager& Gm() { return *GameManager::Instance; }
  bool Shown(const char* path) { return Find(path)->ActiveSelf(); }
  bool BunnyBool() { return Bunny().animator->GetBool("Thank"); }
  bool WolfBool(const char* name) { return Wolf().animator->GetBool(name); }
  float WolfX() { return Wolf().transform().Position().x; }

  // Seconds of frames run until `done` holds; -1 if it did not within `maxSeconds`.
  double SecondsUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 1; i <= int(maxSeconds * 60); ++i) {
      engine.Frame();
      if (done()) return i * kFrame;
    }
    return -1;
  }
  // As the finish flag reaches the bunny: by the interface, found in the scene.
  static bool FlagThanks() {
    IBunnyThanks* bunny = SceneLookup::FindActive<IBunnyThanks>();
    if (bunny) bunny->ThankYou();
    return bunny != nullptr;
  }
};

}  // namespace fen::game::testing
