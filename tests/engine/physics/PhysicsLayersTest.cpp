// Layers in the physics world are bits of a 32-bit mask (the names live in the scene graph's
// layer table): a query sees exactly the shapes whose layer bit its mask holds.
#include <gtest/gtest.h>

#include "PhysicsTestShapes.h"

namespace fen {
namespace {

TEST(PhysicsLayersTest, AMaskPicksTheLayersARaySees) {
  constexpr int kPlayer = 8, kGround = 10;
  PhysicsWorld world;
  world.CreateShape(kNoBody, test::Box({1, 1}, kPlayer), test::At({0, 1}));
  world.CreateShape(kNoBody, test::Box({1, 1}, kGround), test::At({0, 3}));
  struct Case {
    const char* name;
    uint32_t mask;
    float distance;  // < 0: no hit
  };
  const Case cases[] = {
      {.name = "ground only", .mask = 1u << kGround, .distance = 2.5f},
      {.name = "player and ground", .mask = (1u << kPlayer) | (1u << kGround), .distance = 0.5f},
      {.name = "layer 31 only", .mask = 1u << 31, .distance = -1},
      {.name = "nothing", .mask = 0, .distance = -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = world.RayCast({0, 0}, {0, 1}, 5, c.mask);
    if (c.distance < 0) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(hit);
      EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace fen
