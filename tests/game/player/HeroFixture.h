// The small level of the flow tests with the game running and the hero standing on the
// ground at the first checkpoint (x = 0, feet at y = 0).
#pragma once

#include "engine/components/BoxCollider2D.h"
#include "engine/components/Physics2D.h"
#include "game/player/Controller2D.h"
#include "tests/game/flow/LevelFixture.h"

namespace fen::game::testing {

class HeroTest : public LevelTest {
 protected:
  void StartLevel(const std::string& scene = "World 1-1", int buildIndex = 1) {
    LoadLevel(scene, buildIndex);
    if (buildIndex == 5) {
      // The bunny scene's managers do not register: stand in for the ones of the level before.
      GameManager::Instance = engine.GetScene().FindObjectOfType<GameManager>();
      LevelManager::Instance = engine.GetScene().FindObjectOfType<LevelManager>();
    }
    BeforeStart();
    RunSeconds(0.5);
    Gm().StartGame();
    RunSeconds(0.2);
    ASSERT_TRUE(Hero().controller->collisions.below);
  }
  // Runs after the scene is loaded and before its components start.
  virtual void BeforeStart() {}

  float Feet() { return Hero().transform().Position().y - 0.5f; }
  Controller2D::CollisionInfo& Collisions() { return Hero().controller->collisions; }
  GameObject* Wall(const char* name, Vec2 center, Vec2 size, const char* layer = "Ground") {
    GameObject* o = engine.GetScene().CreateObject(name);
    o->layer = Layers::NameToLayer(layer);
    o->transform().SetPosition(center);
    o->AddComponent<BoxCollider2D>()->size = size;
    o->GetComponent<BoxCollider2D>()->Refresh();
    return o;
  }
  // The highest the feet get within `seconds`, above where they were.
  float Rise(double seconds) {
    float start = Feet(), top = start;
    for (int i = 0; i < int(seconds * 60); ++i) {
      engine.Frame();
      top = std::max(top, Feet());
    }
    return top - start;
  }
  int Copies(const char* name) {
    int n = 0;
    for (auto& o : engine.GetScene().Objects()) n += o->name == name && !o->IsDestroying();
    return n;
  }
};

}  // namespace fen::game::testing
