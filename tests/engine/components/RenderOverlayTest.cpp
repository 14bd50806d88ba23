// The debug overlay: the physics world's colliders and this frame's casts drawn over the
// frame, cast recording switched with the overlay, and the figures line.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/Camera.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/components/PhysicsEngine.h"
#include "engine/components/RenderEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen {
namespace {

// Casts two rays every frame, as a mover would.
class Prober : public Component {
 public:
  // Every recorded frame gets one miss and one hit. The miss runs from x -5 to 5 at y 2, a unit
  // above the top of the 2 x 2 box at the origin. The hit starts at x 3 and ends at x 1, the box's
  // right side.
  void Update() override {
    Physics2D::Raycast({-5, 2}, {1, 0}, 10);  // passes over the box
    Physics2D::Raycast({3, 0}, {-1, 0}, 3);   // hits its right side
  }
};
FEN_REGISTER(Prober) {}

// Alpha is left out of the comparison. Each channel may differ by 8 steps: 0.3 becomes 76, so 68
// to 84 pass.
bool Close(Rgba8 a, Color b) {
  auto near = [](int x, float y) { return std::abs(x - int(y * 255)) <= 8; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

class RenderOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    renderer = Renderer::CreateOffscreen();
    ASSERT_NE(renderer, nullptr);
    engine = std::make_unique<Engine>();
    engine->AddSystem(std::make_unique<PhysicsEngine>());
    engine->AddSystem(std::make_unique<RenderEngine>());
    render = engine->GetSystem<RenderEngine>();
    render->SetRenderer(renderer.get());
    Scene& scene = engine->GetScene();
    GameObject* cam = scene.CreateObject("camera");
    // Half-height 3.6 is 7.2 units over 720 pixels, which gives the 100 pixels per unit that the
    // probes rely on.
    cam->AddComponent<Camera>()->orthographicSize = 3.6f;
    cam->GetComponent<Camera>()->backgroundColor = Color::Black();
    auto* ground = scene.CreateObject("ground")->AddComponent<BoxCollider2D>();
    // The size is written straight to the field, so Refresh follows for the collider to take it
    // up; the trigger below does the same.
    ground->size = {2, 2};
    ground->Refresh();
    GameObject* zone = scene.CreateObject("zone");
    zone->transform().SetPosition({-3, 0, 0});
    auto* trigger = zone->AddComponent<CircleCollider2D>();
    trigger->isTrigger = true;
    trigger->Refresh();
    scene.CreateObject("prober")->AddComponent<Prober>();
  }
  void TearDown() override {
    // The render engine was given a bare pointer to the renderer, so the engine must go first. The
    // members are declared in the order that gives the same sequence when they are destroyed
    // implicitly.
    engine.reset();
    renderer.reset();
  }
  PhysicsWorld& World() { return PhysicsEngine::Current()->World(); }

  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Engine> engine;
  RenderEngine* render = nullptr;
};

TEST_F(RenderOverlayTest, ShowsCollidersAndCastsOnlyWhileVisible) {
  engine->Frame();
  Image hidden = renderer->Capture();
  // This pixel lies on the box's left side, x -1, where the outline appears once the overlay is
  // shown.
  EXPECT_EQ(hidden.At(540, 360), (Rgba8{0, 0, 0, 255}));

  render->Overlay().SetVisible(true);
  engine->RunFrames(2);  // casts are kept from the frame after the overlay appears
  Image shown = renderer->Capture();
  // World (x, y) is at pixel (640 + 100 x, 360 - 100 y).
  const struct {
    const char* what;
    int x, y;
    Color colour;
  } probes[] = {
      {"box, left side", 540, 330, {0.2f, 1, 0.3f, 1}},
      {"box, top side", 620, 260, {0.2f, 1, 0.3f, 1}},
      {"trigger circle, right edge", 390, 360, {1, 0.9f, 0.1f, 1}},
      {"missed cast", 200, 160, {0.3f, 0.6f, 1, 1}},
      {"hitting cast", 860, 360, {1, 0.2f, 0.2f, 1}},
      {"inside the box", 600, 330, {0, 0, 0, 1}},
  };
  // Read back to world units, (390, 360) is x -2.5, half a unit from the circle's centre at -3,
  // and (860, 360) is x 2.2, on the hitting ray between 3 and 1. The black probe inside the box
  // shows that colliders are outlined, not filled.
  for (const auto& p : probes)
    EXPECT_TRUE(Close(shown.At(p.x, p.y), p.colour))
        << p.what << ": " << int(shown.At(p.x, p.y).r) << ", " << int(shown.At(p.x, p.y).g) << ", "
        << int(shown.At(p.x, p.y).b);

  Physics2D::Raycast({0, 5}, {0, -1}, 1);
  // One ray and not three: the prober's two casts from the last frame are gone by now.
  EXPECT_EQ(World().DebugRays().size(), 1u);
  render->Overlay().SetVisible(false);
  engine->Frame();
  // The frame run after hiding has switched recording off, so this cast is not kept.
  Physics2D::Raycast({0, 5}, {0, -1}, 1);
  EXPECT_TRUE(World().DebugRays().empty());
  EXPECT_EQ(renderer->Capture().At(200, 160), (Rgba8{0, 0, 0, 255}));
}

TEST_F(RenderOverlayTest, LeavesRecordingAloneWhileItIsNotUsed) {
  // Somebody else (a test, a tool) may record casts without the overlay.
  World().SetDebugRecording(true);
  engine->RunFrames(3);
  Physics2D::Raycast({0, 5}, {0, -1}, 1);
  // The prober made six casts in those three frames, yet one ray is left: old casts are dropped
  // while the recording switch itself stays on.
  EXPECT_EQ(World().DebugRays().size(), 1u);
}

TEST_F(RenderOverlayTest, FiguresCountObjectsCollidersAndCasts) {
  render->Overlay().SetVisible(true);
  engine->RunFrames(2);
  // SetUp makes four objects. This fifth counts in the total but not among the active ones.
  engine->GetScene().CreateObject("asleep")->SetActive(false);
  Physics2D::Raycast({0, 5}, {0, -1}, 1);
  std::string line = render->Overlay().Figures(engine->GetScene(), 0.02, 7);
  // 0.02 seconds is 20.0 ms, and 1 / 0.02 is 50 fps. The 7 is handed in by the caller and shows up
  // unchanged as the drawn count.
  EXPECT_NE(line.find("20.0 ms (50 fps)"), std::string::npos) << line;
  EXPECT_NE(line.find("objects 5 (4 active)"), std::string::npos) << line;
  EXPECT_NE(line.find("drawn 7"), std::string::npos) << line;
  EXPECT_NE(line.find("colliders 2"), std::string::npos) << line;
  EXPECT_NE(line.find("casts 1"), std::string::npos) << line;
  EXPECT_EQ(line.find("work"), std::string::npos) << "nobody measured the work: " << line;
  render->Overlay().SetWorkSeconds(0.004);
  line = render->Overlay().Figures(engine->GetScene(), 0.02, 7);
  EXPECT_NE(line.find("20.0 ms (50 fps)   work 4.0 ms"), std::string::npos) << line;
}

}  // namespace
}  // namespace fen
