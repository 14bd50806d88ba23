// A small stretch of the farm level ("World 1-4"): game, level and sound managers (the level's
// and the cave's music), the voice channel, the screens with their help panel, the on-screen
// controls, checkpoints at x = 0 and (inside the cave) x = 30, a kinematic hero on flat ground
// and the follow camera. Each test adds its actors from a few lines of scene JSON.
#pragma once

#include <functional>
#include <string>

#include "engine/components/AudioSource.h"
#include "game/camera/CameraFollow.h"
#include "game/flow/SoundManager.h"
#include "game/screens/LevelVOHandler.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {

class FarmTest : public PickupTest {
 protected:
  void LoadFarm(const std::string& objects = "[]") {
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/farm/level.json";
    ASSERT_TRUE(engine.LoadSceneFileNow(path, "World 1-4", 6))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    Add(objects);
    RunSeconds(2.2);  // past the start screen: the game is being played
    ASSERT_EQ(Gm().State, GameState::Playing);
    HeroAway();
  }
  CameraFollow& Camera() { return *CameraFollow::instance; }
  // The clip on the music channel, or "".
  std::string Music() {
    auto* music = SoundManager::Instance->musicAudio.Get();
    return music && music->clip ? music->clip->name : "";
  }
  LevelVOHandler& Voice() { return *LevelVOHandler::instance; }
  // A copy of the hero's bullet at (x, y), standing still.
  GameObject* Bullet(float x, float y = 0.5f) {
    return Add(R"json([{"name": "P Bullet(Clone)", "layer": "Projectile", "position": [)json" +
               std::to_string(x) + ", " + std::to_string(y) + R"json(], "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.3, 0.3]}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]}])json")[0];
  }
  bool Dead() { return Gm().State == GameState::Dead; }
  // Seconds of frames run until `done` holds; -1 if it did not within `maxSeconds`.
  double SecondsUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 1; i <= int(maxSeconds * 60); ++i) {
      engine.Frame();
      if (done()) return i / 60.0;
    }
    return -1;
  }
};

}  // namespace fen::game::testing
