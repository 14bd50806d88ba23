// A body hanging from a fixed anchor on a spring: where it settles, and what switching the
// spring off and on does.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestShapes.h"

namespace fen {
namespace {

constexpr float kSpringStep = 0.02f;
constexpr float kG = 9.81f;

void StepSprings(PhysicsWorld& world, int steps) {
  for (int i = 0; i < steps; ++i) world.Step(kSpringStep);
}

class SpringTest : public ::testing::Test {
 protected:
  SpringTest() {
    weight = world.CreateBody(BodyType::Dynamic, {0, -1}, 0, 1);
    world.CreateShape(weight, test::Circle(0.2f));
  }
  float Length() const { return Vec2::Distance(world.GetBodyPosition(weight), {0, 0}); }
  // A mass m on a spring of frequency f hangs g / (2 pi f)^2 below its rest length.
  static float Sag(float frequency) {
    float omega = 2 * 3.14159265f * frequency;
    return kG / (omega * omega);
  }

  test::QuietLog quiet;
  PhysicsWorld world;
  BodyId weight;
};

TEST_F(SpringTest, SettlesAtItsRestLengthPlusTheSagOfItsWeight) {
  for (float mass : {1.0f, 5.0f}) {
    SCOPED_TRACE(mass);
    world.SetBodyPose(weight, {0, -1}, 0);
    world.SetVelocity(weight, {0, 0});
    SpringId spring = world.CreateSpring(weight, {{0, 0}, {0, 0}, 1, 2, 0.7f, true});
    world.SetMass(weight, mass);  // the spring is tuned to the mass: the sag stays the same
    StepSprings(world, 250);
    EXPECT_NEAR(Length(), 1 + Sag(2), 0.01f);
    EXPECT_NEAR(world.GetVelocity(weight).Length(), 0, 0.01f);
    world.DestroySpring(spring);
  }
}

TEST_F(SpringTest, ADisabledSpringLetsTheBodyFallAndReEnablingPullsItBack) {
  SpringId spring = world.CreateSpring(weight, {{0, 0}, {0, 0}, 1, 2, 0.7f, true});
  StepSprings(world, 100);
  world.SetSpringEnabled(spring, false);
  StepSprings(world, 50);
  EXPECT_LT(world.GetBodyPosition(weight).y, -5) << "one second of free fall";

  world.SetSpringEnabled(spring, true);
  StepSprings(world, 500);
  EXPECT_NEAR(Length(), 1 + Sag(2), 0.02f);
}

TEST_F(SpringTest, ZeroFrequencyIsARigidRod) {
  world.SetBodyPose(weight, {1, 0}, 0);  // held out to the side: it swings
  SpringId rod = world.CreateSpring(weight, {{0, 0}, {0, 0}, 1, 0, 0, true});
  for (int i = 0; i < 100; ++i) {
    world.Step(kSpringStep);
    ASSERT_NEAR(Length(), 1, 0.01f) << "step " << i;
  }
  EXPECT_LT(world.GetBodyPosition(weight).x, 0.9f) << "it swung";
  world.SetSpringDistance(rod, 2);
  StepSprings(world, 50);
  EXPECT_NEAR(Length(), 2, 0.01f);
}

TEST_F(SpringTest, AnchorsMoveAndBadValuesAreRefused) {
  SpringId spring = world.CreateSpring(weight, {{0, 0.2f}, {0, 0}, 1, 3, 1, true});
  world.SetSpringConnectedAnchor(spring, {0, 2});  // lifted straight up
  StepSprings(world, 300);
  Vec2 p = world.GetBodyPosition(weight);
  EXPECT_NEAR(p.x, 0, 0.02f);
  EXPECT_NEAR(p.y, 2 - 1 - Sag(3) - 0.2f, 0.02f)
      << "the body's own anchor sits 0.2 above its centre";

  EXPECT_TRUE(world.CreateSpring(weight, {{0, 0}, {0, 0}, -1, 1, 0, true}).IsNull());
  EXPECT_TRUE(world.CreateSpring(weight, {{0, 0}, {0, 0}, 1, -2, 0, true}).IsNull());
  world.SetSpringDistance(spring, std::nanf(""));
  EXPECT_EQ(test::QuietLog::Errors(), 3);
  EXPECT_EQ(world.GetSpringDesc(spring)->distance, 1);
}

}  // namespace
}  // namespace fen
