// Shared set-up of the moving-platform tests: an engine with its systems, the fixture scenes
// of tests/fixtures/platforms, and builders for platforms and passengers placed in code.
// Passengers are boxes with their own mover on the "Player" layer; platforms are on
// "Platform" and carry the "Player" layer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/Physics2D.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/platforms/PlatformController.h"
#include "game/platforms/SimplePathedMoving.h"
#include "game/player/Controller2D.h"

namespace fen::game::testing {

struct PathSetup {
  std::vector<Vec3> waypoints;
  float speed = 3;
  bool cyclic = false;
  float waitTime = 0;
  float easeAmount = 0;
};

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    InstallEngineSystems(engine, true);
  }

  void Load(const std::string& file = "empty.json") {
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/platforms/" + file;
    ASSERT_TRUE(engine.LoadSceneFileNow(path, "World 1-1", 1))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  }
  GameObject* Find(const char* path) { return engine.GetScene().Find(path); }

  // Objects are built switched off and switched on whole, as a scene file brings them.
  GameObject* Box(const char* name, const char* layer, Vec2 centre, Vec2 size) {
    GameObject* o = engine.GetScene().CreateObject(name);
    o->SetActive(false);
    o->layer = Layers::NameToLayer(layer);
    o->transform().SetPosition({centre.x, centre.y, 0});
    o->AddComponent<BoxCollider2D>()->size = size;
    return o;
  }
  template <class T>
  static T* WithPath(T* follower, const PathSetup& path) {
    follower->localWaypoints = path.waypoints;
    follower->speed = path.speed;
    follower->cyclic = path.cyclic;
    follower->waitTime = path.waitTime;
    follower->easeAmount = path.easeAmount;
    follower->Object()->SetActive(true);
    return follower;
  }
  PlatformController* Platform(Vec2 centre, Vec2 size, const PathSetup& path) {
    GameObject* o = Box("Platform", "Platform", centre, size);
    auto* p = o->AddComponent<PlatformController>();
    p->passengerMask = Layers::GetMask({"Player"});
    return WithPath(p, path);
  }
  // A passenger whose mover collides with `mask` (none: it goes wherever it is moved).
  Controller2D* Passenger(const char* name, Vec2 centre, Vec2 size,
                          std::initializer_list<std::string_view> mask = {}) {
    GameObject* o = Box(name, "Player", centre, size);
    auto* c = o->AddComponent<Controller2D>();
    c->collisionMask = Layers::GetMask(mask);
    o->SetActive(true);
    return c;
  }

  static Vec3 At(const Component* c) { return c->transform().Position(); }

  Engine engine;
};

}  // namespace fen::game::testing
