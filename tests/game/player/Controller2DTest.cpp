/*
 * Tests the box mover by calling Move with exact displacements and comparing where the box ends
 * and which collision flags it sets. Scenes are built in code from blocks and slopes, so the
 * expected positions can be worked out from their edges. Most moves are made without running
 * frames, which keeps time out of the results; only the drop through one-way platforms depends on
 * the clock. The box is one unit wide and high, and Mover takes the x of its centre and the y of
 * its bottom edge.
 */
#include <algorithm>

#include "tests/game/player/MoverFixture.h"

namespace fen::game::testing {
namespace {

// Rays start this far inside the box's edges, so expected ray positions have to allow for it.
constexpr float kSkin = RaycastController::skinWidth;

TEST_F(MoverTest, LandsOnTheFloorAndStopsAtWalls) {
  Scene();
  Block("floor", {0, -0.5f}, {20, 1});
  Block("wall", {3.5f, 2}, {1, 6});
  Controller2D* m = Mover(0, 0.4f);
  // Asks for more than the 0.4 down to the floor; the move is cut short there.
  m->Move({0, -1, 0});
  EXPECT_TRUE(m->collisions.below);
  EXPECT_NEAR(Bottom(m), 0, 1e-4);
  // The wall's near face is at 3.5 - 0.5 = 3, so the right edge goes from 0.5 to 3 and not on to
  // 5.5.
  m->Move({5, 0, 0});
  EXPECT_TRUE(m->collisions.right);
  EXPECT_FALSE(m->collisions.left);
  EXPECT_NEAR(Right(m), 3, 1e-4) << "the box stops at the wall";
  // velocityOld holds the move as requested, not the shortened one.
  EXPECT_EQ(m->collisions.velocityOld, Vec3(5, 0, 0));
}

struct RestCase {
  const char* name;
  float gap;  // between the box and the wall on its facing side
  bool found;
};

class WallAtRestTest : public MoverTest, public ::testing::WithParamInterface<RestCase> {};

// Each wall is one unit thick, so its centre lies half a unit behind the near face: with a gap of
// 0.055 the right wall is centred at 1.055 and its face is at 0.555. The wall behind mirrors it at
// the same distance, and must go unnoticed even when it is in reach.
TEST_P(WallAtRestTest, StandingStillProbesFiveSkinsOutOnTheFacingSide) {
  float gap = GetParam().gap;
  Scene();
  Block("floor", {0, -0.5f}, {40, 1});
  Controller2D* right = Mover(0, 0);
  Block("right wall", {0.5f + gap + 0.5f, 2}, {1, 4});
  Block("wall behind", {-0.5f - gap - 0.5f, 2}, {1, 4});
  right->Move({0, 0, 0});
  EXPECT_EQ(right->collisions.right, GetParam().found);
  EXPECT_FALSE(right->collisions.left) << "only the facing side is probed";
  // A wall within reach also pulls the resting box against it.
  EXPECT_NEAR(Right(right), GetParam().found ? 0.5f + gap : 0.5f, 1e-4);

  Controller2D* left = Mover(10, 0);
  Block("left wall", {9.5f - gap - 0.5f, 2}, {1, 4});
  // A new mover faces right, so this tiny step turns it left; the zero move after it keeps that
  // facing and probes from rest.
  left->Move({-0.0001f, 0, 0});
  left->Move({0, 0, 0});
  EXPECT_EQ(left->collisions.faceDir, -1);
  EXPECT_EQ(left->collisions.left, GetParam().found);
  EXPECT_FALSE(left->collisions.right);
}

// The last two gaps enclose the reach of the probe, which ends between 0.055 and 0.07 from the
// box's edge.
INSTANTIATE_TEST_SUITE_P(Gaps, WallAtRestTest,
                         ::testing::Values(RestCase{"Touching", 0.0005f, true},
                                           RestCase{"JustInReach", 0.055f, true},
                                           RestCase{"OutOfReach", 0.07f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The facing decides which side is probed at rest, so neither standing still nor a straight fall
// may reset it to the default of 1.
TEST_F(MoverTest, ZeroSidewaysMoveKeepsTheFacing) {
  Scene();
  Controller2D* m = Mover(0, 5);
  EXPECT_EQ(m->collisions.faceDir, 1);
  m->Move({-0.1f, 0, 0});
  EXPECT_EQ(m->collisions.faceDir, -1);
  m->Move({0, 0, 0});
  EXPECT_EQ(m->collisions.faceDir, -1);
  m->Move({-0.0f, -0.1f, 0});
  EXPECT_EQ(m->collisions.faceDir, -1);
  m->Move({0.1f, 0, 0});
  EXPECT_EQ(m->collisions.faceDir, 1);
}

struct SlopeCase {
  const char* name;
  float degrees;
  bool climbable;
};

class SlopeTest : public MoverTest, public ::testing::WithParamInterface<SlopeCase> {};

// The slope's foot is at x = 1 and the right edge starts at 0.5, so about ten of the twenty steps
// of 0.05 lead up to it. The other ten climb 0.5 along the surface; at 30 degrees that is a rise
// of 0.5 * sin 30 = 0.25, just over the 0.2 asked for. The small downward part of each move stands
// for gravity.
TEST_P(SlopeTest, ClimbsUpToEightyDegreesAndSteeperIsAWall) {
  const SlopeCase& c = GetParam();
  Scene();
  Block("floor", {0, -0.5f}, {20, 1});
  RisingSlope(1, 2, c.degrees);
  Controller2D* m = Mover(0, 0);
  float startX = Right(m);
  bool climbed = false;
  for (int i = 0; i < 20; ++i) {
    m->Move({0.05f, -0.01f, 0});
    climbed = climbed || m->collisions.climbingSlope;
    // The angle is checked only in steps that climb, since the approach over the floor has none to
    // report.
    if (m->collisions.climbingSlope) {
      EXPECT_NEAR(m->collisions.slopeAngle, c.degrees, 1e-3);
    }
  }
  EXPECT_EQ(climbed, c.climbable);
  if (c.climbable) {
    EXPECT_GT(Bottom(m), 0.2f);
    EXPECT_TRUE(m->collisions.below);
  } else {
    EXPECT_TRUE(m->collisions.right);
    EXPECT_NEAR(Right(m), 1, 5e-3) << "stopped at the foot of the slope";
    EXPECT_NEAR(Bottom(m), 0, 1e-3);
  }
  EXPECT_GT(Right(m), startX);
}

TEST_P(SlopeTest, DescendsUpToEightyDegreesAndSteeperIsAFall) {
  const SlopeCase& c = GetParam();
  Scene();
  FallingSlope(0, 0.6f, c.degrees);
  float h = 0.6f * std::tan(c.degrees * kDeg2Rad);
  // The trailing (left) ray starts right above the middle of the slope.
  Controller2D* m = Mover(-0.3f - kSkin + 0.5f, h / 2);
  float before = Bottom(m);
  m->Move({0.02f, -0.001f, 0});
  EXPECT_EQ(m->collisions.descendingSlope, c.climbable);
  EXPECT_EQ(m->collisions.below, c.climbable);
  if (c.climbable) {
    EXPECT_NEAR(m->collisions.slopeAngle, c.degrees, 1e-3);
    EXPECT_NEAR(before - Bottom(m), std::sin(c.degrees * kDeg2Rad) * 0.02f, 2e-4)
        << "the box follows the slope down and stays on it";
  } else {
    EXPECT_NEAR(before - Bottom(m), 0.001f, 1e-5) << "a steeper slope is not followed";
  }
}

// The limit itself counts as climbable: 80 passes and 81 does not.
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{"Gentle", 30, true},
                                           SlopeCase{"Steep", 60, true},
                                           SlopeCase{"ExactlyEighty", 80, true},
                                           SlopeCase{"EightyOne", 81, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two slopes meet in a V at x = 0, and the box runs down the left one into the right one. The one
// step that changes from descent to climb is the subject; the loop stops there and checks it.
TEST_F(MoverTest, FromADescentStraightIntoAClimbTheRequestedMoveIsRestored) {
  Scene();
  constexpr float kDown = 20, kUp = 60, kStep = 0.2f;
  FallingSlope(0, 4, kDown);
  RisingSlope(0, 4, kUp);
  Controller2D* m = Mover(-2, (2.5f - kSkin) * std::tan(kDown * kDeg2Rad));  // on the slope
  bool met = false;
  for (int i = 0; i < 80 && !met; ++i) {
    // Read before the move, because Move writes this step's state over it.
    bool wasDescending = m->collisions.descendingSlope;
    Vec3 before = m->transform().Position();
    m->Move({kStep, -kStep, 0});
    if (!(wasDescending && m->collisions.climbingSlope)) continue;
    met = true;
    EXPECT_FALSE(m->collisions.descendingSlope);
    // The move goes on as asked, up to the foot of the new slope, then climbs the rest of the
    // full step: the descent's shortening and drop are undone.
    float originX = before.x + 0.5f - kSkin, originY = before.y - 0.5f + kSkin;
    // The leading bottom ray starts originY above the foot and meets the 60-degree slope at
    // originY / tan 60; the skin is kept free in front of it. If that uses up 0.08 of the 0.2
    // step, the other 0.12 go along the slope: 0.06 sideways and 0.104 up, 0.14 sideways in all.
    float toSlope = originY / std::tan(kUp * kDeg2Rad) - originX - kSkin;
    Vec3 moved = m->transform().Position() - before;
    EXPECT_NEAR(moved.x, toSlope + std::cos(kUp * kDeg2Rad) * (kStep - toSlope), 1e-4);
    EXPECT_NEAR(moved.y, std::sin(kUp * kDeg2Rad) * (kStep - toSlope), 1e-4);
  }
  // Guards against a loop that ends without ever reaching the checks inside it.
  EXPECT_TRUE(met) << "the climb began right after the descent";
}

TEST_F(MoverTest, OneWayPlatformsPassUpwardsHoldDownwardsAndDropOnRequest) {
  Scene();
  Block("floor", {0, -0.5f}, {20, 1});
  Block("upper", {0, 3.25f}, {6, 0.5f}, "Through");
  Block("lower", {0, 1.75f}, {6, 0.5f}, "Through");
  Controller2D* m = Mover(0, 0);
  // Up through both platforms.
  for (int i = 0; i < 8; ++i) m->Move({0, 0.5f, 0});
  // Eight steps of 0.5 put the bottom at 4, above the upper platform's top at 3.5.
  EXPECT_GT(Bottom(m), 3.5f);
  EXPECT_FALSE(m->collisions.above);
  // Down onto the upper one.
  for (int i = 0; i < 4; ++i) m->Move({0, -0.3f, 0});
  EXPECT_TRUE(m->collisions.below);
  EXPECT_NEAR(Bottom(m), 3.5f, 1e-4);
  // Down held: through the upper and, within half a second, the lower one as well.
  m->Move({0, -0.3f, 0}, {0, -1});
  EXPECT_TRUE(m->collisions.fallingThroughPlatform);
  for (int i = 0; i < 6; ++i) m->Move({0, -0.3f, 0});
  // Seven steps of 0.3 from 3.5 give 1.4, just under the lower platform's underside at 1.5.
  EXPECT_LT(Bottom(m), 1.5f);
  // The floor is solid ground, never passed.
  for (int i = 0; i < 6; ++i) m->Move({0, -0.3f, 0});
  EXPECT_NEAR(Bottom(m), 0, 1e-4);
  // The moves above took no engine time, so the half second starts to run only here: the flag
  // still stands at 0.45 s and is gone at 0.55 s.
  RunSeconds(0.45);
  EXPECT_TRUE(m->collisions.fallingThroughPlatform);
  RunSeconds(0.1);
  EXPECT_FALSE(m->collisions.fallingThroughPlatform);
  // Landing on a one-way platform works again afterwards.
  for (int i = 0; i < 6; ++i) m->Move({0, 0.5f, 0});
  // Six steps of 0.3 from a height of 3 would end at 1.2; the lower platform's top at 2 stops
  // them.
  for (int i = 0; i < 6; ++i) m->Move({0, -0.3f, 0});
  EXPECT_NEAR(Bottom(m), 2, 1e-4);
}

// The platform reaches from -0.25 to 0.25 and the box starts with its bottom at 0.1, inside it.
// The whole 0.2 is carried out without any downward input.
TEST_F(MoverTest, ABoxAlreadyInsideAOneWayPlatformFallsOut) {
  Scene();
  Block("platform", {0, 0}, {6, 0.5f}, "Through");
  Controller2D* m = Mover(0, 0.1f);
  m->Move({0, -0.2f, 0});
  EXPECT_FALSE(m->collisions.below);
  EXPECT_NEAR(Bottom(m), -0.1f, 1e-4);
}

struct CeilingCase {
  const char* scene;
  int buildIndex;
  bool stops;
};

class CeilingTest : public MoverTest, public ::testing::WithParamInterface<CeilingCase> {};

// The ceiling's underside is at 2 and the box is one unit high, so a stopped jump ends with the
// bottom at 1, a free one at the full 1.5. In the second case the box ends up inside the ceiling
// and must still find the floor on its way down.
TEST_P(CeilingTest, CeilingsStopJumpsExceptOnTheFarmAndInTheFacility) {
  const CeilingCase& c = GetParam();
  Scene(c.scene, c.buildIndex);
  Block("floor", {0, -0.5f}, {20, 1});
  Block("ceiling", {0, 2.5f}, {20, 1});
  Controller2D* m = Mover(0, 0);
  m->Move({0, 1.5f, 0});
  EXPECT_EQ(m->collisions.above, c.stops);
  EXPECT_NEAR(Bottom(m), c.stops ? 1 : 1.5f, 1e-4);
  // Landing works in every scene.
  for (int i = 0; i < 4; ++i) m->Move({0, -0.6f, 0});
  EXPECT_TRUE(m->collisions.below);
  EXPECT_NEAR(Bottom(m), 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CeilingTest,
                         ::testing::Values(CeilingCase{"World 1-1", 1, true},
                                           CeilingCase{"BunnyScene", 5, true},
                                           CeilingCase{"World 1-4", 6, false},
                                           CeilingCase{"World 1-5", 7, false}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "World 1-4" becomes "World_1_4".
                           std::string n = info.param.scene;
                           std::replace_if(
                               n.begin(), n.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                           return n;
                         });

TEST_F(MoverTest, WithoutPhysicsItPassesThroughButStillFollowsSlopesAndProbesAhead) {
  Scene();
  Block("floor", {0, -0.5f}, {20, 1});
  Block("wall", {2, 1}, {1, 2});
  Controller2D* m = Mover(0, 0);
  m->HandlePhysic = false;
  // This puts the box in the middle of the wall, which spans 1.5 to 2.5, with no contact reported.
  m->Move({2, 0, 0});
  EXPECT_FALSE(m->collisions.right);
  EXPECT_NEAR(m->transform().Position().x, 2, 1e-5);
  EXPECT_TRUE(m->collisions.isGrounedAhead);
  m->Move({0, -0.4f, 0});
  EXPECT_NEAR(Bottom(m), -0.4f, 1e-5);
  EXPECT_FALSE(m->collisions.below);

  FallingSlope(10, 2, 30);
  // The slope's top is at x = 8 and the box's left edge at 8.05, so its trailing ray already
  // stands over the falling part.
  Controller2D* n = Mover(8.55f, 2 * std::tan(30 * kDeg2Rad));
  n->HandlePhysic = false;
  n->Move({0.1f, -0.001f, 0});
  EXPECT_TRUE(n->collisions.descendingSlope) << "the descent runs before the passes";
}

TEST_F(MoverTest, GroundAheadLooksUnderTheFrontCorner) {
  Scene();
  Block("ledge", {-2, -0.5f}, {4, 1});  // ends at x = 0
  Controller2D* m = Mover(-1, 0);
  m->Move({0, -0.01f, 0});
  EXPECT_TRUE(m->collisions.isGrounedAhead);
  // The right edge goes from -0.5 to 0.1 while the left one, at -0.9, keeps the box standing on
  // the ledge.
  m->Move({0.6f, -0.01f, 0});  // the front corner is past the edge
  EXPECT_TRUE(m->collisions.below);
  m->Move({0.0f, -0.01f, 0});
  EXPECT_FALSE(m->collisions.isGrounedAhead);
  m->Move({-0.001f, 0, 0});  // turned round: the rear corner now leads, over the ledge
  EXPECT_TRUE(m->collisions.isGrounedAhead);
}

// There is nothing under the box here, and it even moves up: the second argument alone sets below.
// It holds for that one move, and the next plain one clears it.
TEST_F(MoverTest, CarriedByAPlatformCountsAsStanding) {
  Scene();
  Controller2D* m = Mover(0, 5);
  m->Move({0, 0.1f, 0}, true);
  EXPECT_TRUE(m->collisions.below);
  m->Move({0, 0.1f, 0});
  EXPECT_FALSE(m->collisions.below);
}

TEST_F(MoverTest, RayCountsAreAtLeastTwoAndSpacingFollowsTheBox) {
  Scene();
  GameObject* o = engine.GetScene().CreateObject("thin");
  o->SetActive(false);
  o->AddComponent<BoxCollider2D>()->size = {2, 1};
  auto* c = o->AddComponent<Controller2D>();
  // Set while the object is still off, so that the mover starts with these values and corrects
  // them itself.
  c->horizontalRayCount = 0;
  c->verticalRayCount = 3;
  o->SetActive(true);
  engine.Frame();
  EXPECT_EQ(c->horizontalRayCount, 2);
  // The horizontal rays share out the box's height less a skin at both ends; two rays leave one
  // gap, three leave two.
  EXPECT_NEAR(c->horizontalRaySpacing, 1 - 2 * kSkin, 1e-6);
  EXPECT_NEAR(c->verticalRaySpacing, (2 - 2 * kSkin) / 2, 1e-6);
  c->UpdateRaycastOrigins();
  EXPECT_NEAR(c->raycastOrigins.bottomLeft.x, -1 + kSkin, 1e-6);
  EXPECT_NEAR(c->raycastOrigins.topRight.y, 0.5f - kSkin, 1e-6);
}

}  // namespace
}  // namespace fen::game::testing
