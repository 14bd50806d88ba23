// The stand-alone walker and its camera, in their own scene (tests/fixtures/farm/walker.json):
// the walker falls from y = 3 onto flat ground, a step of stone waits at x = 4..8, the camera
// keeps within (-10, 2)..(10, 8).
#include <algorithm>
#include <string>

#include "engine/components/Rigidbody2D.h"
#include "game/farm/shooters/Level4Camera.h"
#include "game/farm/shooters/PlayerLevel4.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {
namespace {

// Runs the walker and its camera with real key presses and physics, without the farm's game
// manager. SetUp loads the scene and steps one frame, which lets the components start, then keeps
// a Ref to each. The walker is still falling at that point, so tests that need it on the ground
// first run 1.5 s. Walker tests read the body's speed, and camera tests compare positions after a
// single frame.
class WalkerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/farm/walker.json";
    ASSERT_TRUE(engine.LoadSceneFileNow(path, "Walker", -1))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    engine.Frame();
    walker = Find("Walker")->GetComponent<PlayerLevel4>();
    body = Find("Walker")->GetComponent<Rigidbody2D>();
    camera = Find("Main Camera")->GetComponent<Level4Camera>();
  }
  Vec3 At() { return walker->transform().Position(); }
  Ref<PlayerLevel4> walker;
  Ref<Rigidbody2D> body;
  Ref<Level4Camera> camera;
};

TEST_F(WalkerTest, FallsOntoTheGroundAndWalksWithTheAxis) {
  EXPECT_FALSE(walker->IsGrounded());
  // A fall of 3 units takes about 0.78 s, so the walker has landed well before this ends.
  RunSeconds(1.5);
  EXPECT_TRUE(walker->IsGrounded());
  EXPECT_NEAR(At().y, 0, 0.05) << "its feet on the ground";
  Press(Key::A);
  RunSeconds(0.5);  // the axis eases to full in a third of a second
  EXPECT_FLOAT_EQ(body->Velocity().x, -5);
  Release(Key::A);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(body->Velocity().x, 0);
}

TEST_F(WalkerTest, JumpsOnlyFromTheGround) {
  RunSeconds(1.5);
  Press(Key::Space);
  engine.Frame();
  EXPECT_FLOAT_EQ(body->Velocity().y, 7) << "the jump sets the speed up";
  Release(Key::Space);
  // By now the walker is still rising, at about 4 units a second, so its highest point is yet to
  // come and the loop below can catch it.
  RunSeconds(0.3);
  ASSERT_FALSE(walker->IsGrounded());
  float vy = body->Velocity().y;
  Press(Key::Space);
  engine.Frame();
  EXPECT_LT(body->Velocity().y, vy) << "no jump in the air";
  Release(Key::Space);
  float top = 0;
  for (int i = 0; i < 90; ++i) {
    engine.Frame();
    top = std::max(top, At().y);
  }
  // The height is v * v / (2g): 49 / 19.62, about 2.5 units. A second jump in the air would take
  // it higher.
  EXPECT_NEAR(top, 7 * 7 / (2 * 9.81f), 0.2) << "gravity is the physics engine's";
}

struct CameraCase {
  const char* what;
  // A pair left at (0, 0) on either side turns the limits off, so the camera then aims at (0, 2)
  // whatever the other pair says.
  Vec2 minBounds, maxBounds;
  float smoothSpeed;
  Vec3 start;
  Vec3 after;  // after one frame, the walker at (0, 0)
};

class CameraTest : public WalkerTest, public ::testing::WithParamInterface<CameraCase> {};

// With a share of 0.125, the way from (8, 10, -2) to (0, 2, -10) is 8 on each axis, so one frame
// moves 1 and gives (7, 9, -3). Limits from (4, 3) move the aim itself, not the result: half the
// way from x = 8 to 4 is 6. Shares of 3 and -1 are cut to 1 and 0.
TEST_P(CameraTest, EasesAShareOfTheWayToTheWalkerWithinItsLimits) {
  const CameraCase& c = GetParam();
  RunSeconds(1.5);  // resting at (0, 0)
  // A static body stays put, so neither gravity nor the ground shifts the walker from the exact
  // (0, 0) that the expected values assume.
  body->SetBodyType(BodyType::Static);
  walker->transform().SetPosition({0, 0, 0});
  camera->minBounds = c.minBounds;
  camera->maxBounds = c.maxBounds;
  camera->smoothSpeed = c.smoothSpeed;
  camera->transform().SetPosition(c.start);
  engine.Frame();
  Vec3 p = camera->transform().Position();
  EXPECT_NEAR(p.x, c.after.x, 1e-4);
  EXPECT_NEAR(p.y, c.after.y, 1e-4);
  EXPECT_NEAR(p.z, c.after.z, 1e-4);
}

// Unclamped, the camera aims at (0, 2, -10).
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraTest,
    ::testing::Values(
        CameraCase{"AnEighthOfTheWay", {-10, -10}, {10, 10}, 0.125f, {8, 10, -2}, {7, 9, -3}},
        CameraCase{"ClampedToTheLimits", {4, 3}, {10, 8}, 0.5f, {8, 3, -10}, {6, 3, -10}},
        CameraCase{"NoMinimumNoLimits", {0, 0}, {10, 8}, 0.5f, {8, 3, -10}, {4, 2.5f, -10}},
        CameraCase{"NoMaximumNoLimits", {4, 3}, {0, 0}, 0.5f, {8, 3, -10}, {4, 2.5f, -10}},
        CameraCase{"ShareCutToOne", {-10, -10}, {10, 10}, 3, {8, 10, -2}, {0, 2, -10}},
        CameraCase{"ShareCutToZero", {-10, -10}, {10, 10}, -1, {8, 10, -2}, {8, 10, -2}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WalkerTest, TheCameraFindsTheWalkerByItself) {
  // The test never assigns target. It must be set by the end of the single frame in SetUp.
  EXPECT_EQ(camera->target.Get(), walker.Get());
}

}  // namespace
}  // namespace fen::game::testing
