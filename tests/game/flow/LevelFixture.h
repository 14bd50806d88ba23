// A small level: game, level and sound managers, three checkpoints (x = 0, 10, 20, listed out
// of order), a hero on flat ground and the power effects.
#pragma once

#include "engine/core/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SoundManager.h"
#include "game/player/Player.h"
#include "tests/game/flow/GameTestSupport.h"
#include "tests/game/flow/StandIns.h"

namespace fen::game::testing {

class LevelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterStandIns();
  }
  void LoadLevel(const std::string& scene = "World 1-1", int buildIndex = 1) {
    Load("level.json", scene, buildIndex);
  }
  GameManager& Gm() { return *GameManager::Instance; }
  LevelManager& Lm() { return *LevelManager::Instance; }
  Player& Hero() { return *Player::Instance; }
  template <class T>
  T* AddStandIn(const char* name) {
    return engine.GetScene().CreateObject(name)->AddComponent<T>();
  }
  // Runs frames until `done` holds; false if it did not within `maxSeconds`.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60); ++i) {
      engine.Frame();
      if (done()) return true;
    }
    return false;
  }
};

#define REQUIRE_STAND_IN(T)                                                     \
  do {                                                                          \
    if (!StandInReady<T>()) GTEST_SKIP() << "a real class has the name of " #T; \
  } while (false)

}  // namespace fen::game::testing
