// The level fixture with its screens: a level manager, a game manager, a hero at a checkpoint
// and every panel of the screen manager.
#pragma once

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "tests/game/screens/ScreenTest.h"

namespace fen::game::testing {

class LevelScreenTest : public ScreenTest {
 protected:
  GameManager& Gm() { return *GameManager::Instance; }
  LevelManager& Lm() { return *LevelManager::Instance; }
  // Past the start screen: the game is playing.
  void StartPlaying(const std::string& scene = "World 1-1", int buildIndex = 1) {
    LoadLevel(scene, buildIndex);
    RunSeconds(2.05);
    ASSERT_EQ(Gm().State, GameState::Playing);
  }
  // World 1-2 hands over to "BunnyScene", its managers carried along.
  void GoToBunnyScene() {
    LoadLevel("World 1-2", 2);
    Step();
    SceneManager::LoadSceneAsync(5);
    ASSERT_EQ(FinishLoad(), "BunnyScene");
  }
  void Die() {
    Lm().KillPlayer();
    RunSeconds(1.1);
    ASSERT_TRUE(Shown("/Canvas/Gameover"));
  }
  template <class T>
  T* AddFake(const char* name, Vec3 at = {}) {
    GameObject* obj = engine.GetScene().CreateObject(name);
    obj->transform().SetPosition(at);
    return obj->AddComponent<T>();
  }
};

}  // namespace fen::game::testing
