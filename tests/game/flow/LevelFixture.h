// A small level: game, level and sound managers, three checkpoints (x = 0, 10, 20, listed out
// of order), a hero on flat ground and the power effects.
#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SoundManager.h"
#include "game/player/Player.h"
#include "tests/game/Fakes.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {

class LevelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterFakes();
  }
  void LoadLevel(const std::string& scene = "World 1-1", int buildIndex = 1) {
    Load("level.json", scene, buildIndex);
  }
  GameManager& Gm() { return *GameManager::Instance; }
  LevelManager& Lm() { return *LevelManager::Instance; }
  Player& Hero() { return *Player::Instance; }
  template <class T>
  T* AddFake(const char* name) {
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

}  // namespace fen::game::testing
