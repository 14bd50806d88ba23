// Two engines with their own physics: the queries and colliders of each reach its own world,
// whichever engine was created last.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/components/PhysicsEngine.h"
#include "engine/core/Engine.h"

namespace {

fen::GameObject* Wall(fen::Engine& engine, fen::Vec2 at) {
  auto* o = engine.GetScene().CreateObject("wall");
  o->transform().SetPosition(at);
  // At four units tall, a wall placed at y = 0 stands across a ray cast along that axis.
  o->AddComponent<fen::BoxCollider2D>()->size = {1, 4};
  return o;
}

TEST(EngineSystemsTest, EachEnginesQueriesSeeItsOwnWorld) {
  fen::Log::SetEcho(false);
  fen::Engine first;
  first.AddSystem(std::make_unique<fen::PhysicsEngine>());
  fen::GameObject* near = Wall(first, {3, 0});

  fen::Engine second;
  second.AddSystem(std::make_unique<fen::PhysicsEngine>());
  fen::GameObject* far = Wall(second, {7, 0});
  // The system added last is the current one at this point, before either engine has run a frame.
  EXPECT_EQ(fen::PhysicsEngine::Current(), second.GetSystem<fen::PhysicsEngine>());
  // The ray is long enough for both walls. In a shared world it would meet the nearer one at x =
  // 3, so hitting the one at 7 shows that only the second world was searched.
  auto hit = fen::Physics2D::Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Object(), far);

  // Running a frame makes that engine's physics current again.
  first.Frame();
  EXPECT_EQ(fen::PhysicsEngine::Current(), first.GetSystem<fen::PhysicsEngine>());
  hit = fen::Physics2D::Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Object(), near);
  fen::Log::SetEcho(true);
}

}  // namespace
