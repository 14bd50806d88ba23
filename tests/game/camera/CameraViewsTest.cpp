// The small view components around the camera, in tests/fixtures/camera/views.json: a main
// camera starting at (10, 2), five parallax layers, a sun that follows the camera, and a
// contact probe at (0, 0.5) with a wall on its left and ground under its left half only.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "engine/components/Drawable.h"
#include "engine/components/RenderEngine.h"
#include "engine/components/TiledSpriteRenderer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"
#include "game/camera/BackGroundController.h"
#include "game/camera/CameraFadeInEffect.h"
#include "game/camera/FollowObject.h"
#include "game/camera/RayCastCheckCollision.h"
#include "tests/game/camera/CameraTestSupport.h"

namespace fen::game::testing {
namespace {

class CameraViewsTest : public CameraTest {
 protected:
  // The base set-up goes first because it installs the engine's systems, which the scene is then
  // loaded into.
  void SetUp() override {
    CameraTest::SetUp();
    Load("views.json");
  }
  // Keeps the camera at depth -10. The views react in the next frame, so a test runs one after
  // calling this.
  void MoveCamera(Vec2 p) { Find("/Main Camera")->transform().SetPosition({p.x, p.y, -10}); }
};

// The offsets expected after the camera has moved from x 10 to cameraX; the speeds themselves are
// in the fixture.
struct ParallaxCase {
  const char* name;
  float cameraX;
  float sky, hills, trees, bushes, grass;  // speeds 0.1, 0.3, 0.5, 1, 2
};
void PrintTo(const ParallaxCase& c, std::ostream* os) {
  *os << c.name;
}

class ParallaxTest : public CameraViewsTest, public ::testing::WithParamInterface<ParallaxCase> {};

TEST_P(ParallaxTest, EachLayerScrollsByItsShareOfTheDistanceKeepingItsSign) {
  const ParallaxCase& c = GetParam();
  // This frame sees the camera at its starting x of 10, the point from which the scrolled distance
  // is measured. Without it the move below would come before the layers had started.
  engine.Frame();
  MoveCamera({c.cameraX, 2});
  engine.Frame();
  const std::pair<const char*, float> layers[] = {{"/Parallax/Sky", c.sky},
                                                  {"/Parallax/Hills", c.hills},
                                                  {"/Parallax/Trees", c.trees},
                                                  {"/Parallax/Bushes", c.bushes},
                                                  {"/Parallax/Grass", c.grass}};
  for (const auto& [path, offset] : layers) {
    auto* layer = Get<TiledSpriteRenderer>(path);
    ASSERT_NE(layer, nullptr) << path;
    EXPECT_NEAR(layer->textureOffset.x, offset, 1e-4) << path;
    // The vertical offset comes from the scene and has to survive, since scrolling changes x
    // alone.
    EXPECT_FLOAT_EQ(layer->textureOffset.y, 0.3f) << path;
  }
}

// Offset is distance times speed with whole turns dropped. From 10 to 13.7 is 3.7, so the trees
// get 3.7 * 0.5 = 1.85, which leaves 0.85. Going left to 7.5 gives -2.5 * 0.5 = -1.25, which
// leaves -0.25 and not 0.75.
INSTANTIATE_TEST_SUITE_P(
    Distances, ParallaxTest,
    ::testing::Values(ParallaxCase{"Standing", 10, 0, 0, 0, 0, 0},
                      ParallaxCase{"Right", 13.7f, 0.37f, 0.11f, 0.85f, 0.7f, 0.4f},
                      ParallaxCase{"Left", 7.5f, -0.25f, -0.75f, -0.25f, -0.5f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FollowCase {
  const char* name;
  bool followX, followY;
  Vec3 expected;
};
void PrintTo(const FollowCase& c, std::ostream* os) {
  *os << c.name;
}

class FollowObjectTest : public CameraViewsTest,
                         public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowObjectTest, KeepsItsOffsetOnTheChosenAxesAndItsOwnDepth) {
  const FollowCase& c = GetParam();
  auto* sun = Get<FollowObject>("/Sun");
  // The axes are chosen before the first frame, so the sun follows by them from the start.
  sun->followX = c.followX;
  sun->followY = c.followY;
  engine.Frame();
  MoveCamera({20, -3});
  engine.Frame();
  EXPECT_EQ(Find("/Sun")->transform().Position(), c.expected);
}

// The offset is (3, 4): with the camera at (20, -3) the sun belongs at (23, 1). An axis that is
// switched off keeps the sun's own 0, and depth stays 5 rather than taking the camera's -10.
INSTANTIATE_TEST_SUITE_P(Axes, FollowObjectTest,
                         ::testing::Values(FollowCase{"Both", true, true, {23, 1, 5}},
                                           FollowCase{"AcrossOnly", true, false, {23, 0, 5}},
                                           FollowCase{"UpOnly", false, true, {0, 1, 5}},
                                           FollowCase{"Neither", false, false, {0, 0, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraViewsTest, TheProbeReportsEachSideAndFollowsItsPoint) {
  engine.Frame();
  auto* probe = Get<RayCastCheckCollision>("/Probe");
  EXPECT_TRUE(probe->State.isCollidingLeft);
  EXPECT_FALSE(probe->State.isCollidingRight) << "the bystander is not on the mask";
  EXPECT_TRUE(probe->State.isCollidingBottomLeft);
  EXPECT_FALSE(probe->State.isCollidingBottomRight);

  // A probe elsewhere that casts from a point next to the wall sees what that point sees.
  GameObject* point = engine.GetScene().CreateObject("Point");
  point->transform().SetPosition({0, 0.5f, 0});
  // The probe itself is moved far from wall and ground, so a hit can come from the separate point
  // alone.
  Find("/Probe")->transform().SetPosition({50, 50, 0});
  probe->RaycastPoint = point;
  engine.Frame();
  EXPECT_TRUE(probe->State.isCollidingLeft);
  EXPECT_TRUE(probe->State.isCollidingBottomLeft);

  // With the point gone too the flags must drop back to false, which shows that the probe reads
  // the point's position anew and does not keep old hits.
  point->transform().SetPosition({50, 50, 0});
  engine.Frame();
  EXPECT_FALSE(probe->State.isCollidingLeft);
  EXPECT_FALSE(probe->State.isCollidingBottomLeft);
}

class FadeTest : public CameraViewsTest {
 protected:
  // The fields are filled in after the component is added but before the next frame, which is the
  // first to use them. Opaque red stands out against the blue panel of the drawing tests.
  CameraFadeInEffect* AddFade(float time, const char* texture = "white") {
    GameObject* o = engine.GetScene().CreateObject("Fade");
    auto* fade = o->AddComponent<CameraFadeInEffect>();
    fade->whiteTexture = texture;
    fade->color = {1, 0, 0, 1};
    fade->time = time;
    return fade;
  }
};

TEST_F(FadeTest, RemovesItselfOnceItsTimeHasPassed) {
  struct Case {
    float time;
    int aliveAfter, goneAfter;  // frames; -1: no frame to check alive
  };
  // At 60 frames a second, 0.5 lasts 30 frames, so the fade is checked at 29 and at 31; the frame
  // of slack on either side absorbs rounding in the summed time. Zero and negative times must be
  // gone after a single frame.
  const Case cases[] = {{0, -1, 1}, {-1, -1, 1}, {0.5f, 29, 31}, {1, 59, 61}};
  for (const Case& c : cases) {
    SCOPED_TRACE("time " + std::to_string(c.time));
    AddFade(c.time);
    int run = 0;
    if (c.aliveAfter >= 0) {
      engine.RunFrames(c.aliveAfter);
      run = c.aliveAfter;
      EXPECT_NE(Find("Fade"), nullptr) << "gone too early";
    }
    // Runs just the frames still missing: for 0.5 that is 31 - 29 = 2.
    engine.RunFrames(c.goneAfter - run);
    EXPECT_EQ(Find("Fade"), nullptr);
  }
}

// A full-view blue panel of the interface, under the fade.
class BluePanel final : public Component, public InterfaceDrawable {
 public:
  // Covers the whole 1280 x 720 view with opaque blue and no picture, so the centre pixel shows
  // plainly how much of the fade lies over it.
  void DrawInterface(Renderer& r) override {
    r.DrawImage(nullptr, {0, 0, 1280, 720}, {0, 0, 1, 1});
  }
};
FEN_REGISTER(BluePanel) {}

class FadeDrawingTest : public FadeTest {
 protected:
  void SetUp() override {
    FadeTest::SetUp();
    renderer = Renderer::CreateOffscreen(1280, 720);
    ASSERT_NE(renderer, nullptr);
    engine.GetSystem<RenderEngine>()->SetRenderer(renderer.get());
    engine.GetScene().CreateObject("Panel")->AddComponent<BluePanel>();
  }
  // The render system holds a plain pointer to the renderer, which this fixture owns and which is
  // destroyed before the engine in the base class. Detaching it here keeps the system from being
  // left with a dead pointer.
  void TearDown() override { engine.GetSystem<RenderEngine>()->SetRenderer(nullptr); }
  // Reads the middle pixel of what was last drawn, so a frame has to run first.
  Rgba8 Centre() { return renderer->Capture().At(640, 360); }

  std::unique_ptr<Renderer> renderer;
};

TEST_F(FadeDrawingTest, TintsOverTheInterfaceAndClearsAway) {
  AddFade(1);
  engine.Frame();
  Rgba8 start = Centre();
  // The bounds are loose because a frame has already passed and the tint may have begun to fade.
  EXPECT_GT(start.r, 220);
  EXPECT_LT(start.b, 30);

  // About half of the one second. The colours are compared with the first reading instead of fixed
  // values, so the test demands fading without prescribing its curve.
  engine.RunFrames(30);
  Rgba8 half = Centre();
  EXPECT_LT(half.r, start.r);
  EXPECT_GT(half.b, start.b);

  // 71 frames in all, past the 60 the fade lasts, so the object is gone and the panel shows
  // through untinted.
  engine.RunFrames(40);
  EXPECT_EQ(Find("Fade"), nullptr);
  Rgba8 after = Centre();
  EXPECT_EQ(after.r, 0);
  EXPECT_GT(after.b, 240);
}

TEST_F(FadeDrawingTest, WithoutItsTextureItDrawsNothing) {
  // The empty name leaves the fade without a picture. Pure blue at the centre shows that the panel
  // was drawn and the fade added nothing.
  AddFade(1, "");
  engine.Frame();
  Rgba8 c = Centre();
  EXPECT_EQ(c.r, 0);
  EXPECT_GT(c.b, 240);
}

}  // namespace
}  // namespace fen::game::testing
