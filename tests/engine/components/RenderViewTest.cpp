// What the cameras see, without drawing: the main camera, point conversions, the screen size,
// sprite bounds from the art's metadata, and the notice sent when a renderer leaves the view.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/components/Camera.h"
#include "engine/components/LineRenderer.h"
#include "engine/components/RenderEngine.h"
#include "engine/components/Screen.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/components/TiledSpriteRenderer.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen {
namespace {

// Tolerance for values in world units and viewport fractions. Pixel values get a looser one: near
// 4240, the largest screen x used here, neighbouring floats are already about 0.0005 apart.
constexpr float kEps = 1e-4f;

// Counts the notices its object gets, so a test can tell one departure from two. With destroySelf
// set it also destroys its object from inside the notice, while the sender is still at work.
class Watcher : public Component {
 public:
  int invisible = 0;
  bool destroySelf = false;
  void OnBecameInvisible() override {
    ++invisible;
    if (destroySelf) Object()->GetScene()->Destroy(Object());
  }
};
FEN_REGISTER(Watcher) {}

// The engine starts with no renderer attached, so bounds, cameras and screen size must work from
// metadata and defaults. Tests that need a renderer make one and attach it themselves.
class RenderViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // The content directory is shared by the whole process, so the old value is kept here and put
    // back in TearDown; otherwise later tests would look for their files in this fixture's folder.
    previousContent = Assets::ContentDir();
    Assets::SetContentDir(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/render");
    engine = std::make_unique<Engine>();
    engine->AddSystem(std::make_unique<RenderEngine>());
  }
  void TearDown() override {
    // Detach the renderer first, then destroy the engine, then the renderer, so the engine does
    // not hold a pointer to a dead one. This also runs in the middle of a test that rebuilds the
    // fixture for each of its cases.
    if (RenderEngine::Current()) RenderEngine::Current()->SetRenderer(nullptr);
    engine.reset();
    renderer.reset();
    Assets::SetContentDir(previousContent);
  }

  Camera* MakeCamera(const std::string& name, Vec2 at, float size, const char* tag = "Untagged") {
    GameObject* o = engine->GetScene().CreateObject(name);
    o->tag = tag;
    // With the camera at z -10, a point at z 0 has depth 10, which is the third number in the
    // conversion tables.
    o->transform().SetPosition({at.x, at.y, -10});
    auto* c = o->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }

  std::string previousContent;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Engine> engine;
};

TEST_F(RenderViewTest, TheMainCameraIsTheFirstActiveTaggedOneElseTheFirstActive) {
  Camera* plain = MakeCamera("plain", {0, 0}, 5);
  Camera* tagged = MakeCamera("tagged", {0, 0}, 5, "MainCamera");
  Camera* second = MakeCamera("second tagged", {0, 0}, 5, "MainCamera");
  EXPECT_EQ(Camera::Main(), tagged);
  // A disabled camera component drops out, and so does a camera whose object is inactive. The
  // untagged one is picked once both tagged ones are out, although it was made first.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  second->Object()->SetActive(false);
  EXPECT_EQ(Camera::Main(), plain);
  // The two tagged cameras still exist here, one disabled and one on an inactive object, and
  // neither is listed.
  EXPECT_EQ(Camera::AllActive(), std::vector<Camera*>{plain});
  plain->Object()->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // Switching the component back on is enough: the choice is made from the present state, not
  // remembered from the earlier calls.
  tagged->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), tagged);
  engine->GetScene().Destroy(tagged->Object());
  // A frame runs between the destruction and the check, so the destroyed camera is gone by the
  // time Main is asked again.
  engine->Frame();
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderViewTest, CameraPointConversions) {
  // Half-height 2 and the 16:9 view: 7.111 x 4 units around (10, 5); 1280 x 720 headless.
  Camera* cam = MakeCamera("cam", {10, 5}, 2);
  const float halfWidth = 2 * 16.0f / 9.0f;
  // 720 pixels over 4 units is 180 pixels per unit, and both viewport and screen have their origin
  // at the lower left. The fourth case lies three quarters across, 0.75 * 1280 = 960, and a
  // quarter up, 0.25 * 720 = 180. The last lies 20 units right of the centre, far outside the
  // view, and must come out as 640 + 3600 without being clamped.
  const struct {
    Vec3 world, viewport, screen;
  } cases[] = {
      {{10, 5, 0}, {0.5f, 0.5f, 10}, {640, 360, 10}},
      {{10 - halfWidth, 3, 0}, {0, 0, 10}, {0, 0, 10}},
      {{10 + halfWidth, 7, 2}, {1, 1, 12}, {1280, 720, 12}},
      {{10 + halfWidth / 2, 4, -10}, {0.75f, 0.25f, 0}, {960, 180, 0}},
      {{30, 5, 0}, {0.5f + 20 / (2 * halfWidth), 0.5f, 10}, {640 + 20 * 180, 360, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "world (" << c.world.x << ", " << c.world.y << ")");
    Vec3 v = cam->WorldToViewportPoint(c.world);
    EXPECT_NEAR(v.x, c.viewport.x, kEps);
    EXPECT_NEAR(v.y, c.viewport.y, kEps);
    EXPECT_NEAR(v.z, c.viewport.z, kEps);
    Vec3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
    // The way back adds the depth to the camera's z: depth 10 from z -10 gives world z 0. Points
    // outside the view must survive the round trip too.
    Vec3 back = cam->ViewportToWorldPoint(c.viewport);
    EXPECT_NEAR(back.x, c.world.x, kEps);
    EXPECT_NEAR(back.y, c.world.y, kEps);
    EXPECT_NEAR(back.z, c.world.z, kEps);
    Vec3 fromScreen = cam->ScreenToViewportPoint(c.screen);
    EXPECT_NEAR(fromScreen.x, c.viewport.x, kEps);
    EXPECT_NEAR(fromScreen.y, c.viewport.y, kEps);
    Vec3 world = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-3f);
    EXPECT_NEAR(world.y, c.world.y, 1e-3f);
  }
  // The rectangle starts at its lower-left corner, 10 - 3.556 = 6.444 in x, and its height is
  // twice the half-height.
  Rect view = cam->ViewRect();
  EXPECT_NEAR(view.x, 10 - halfWidth, kEps);
  EXPECT_NEAR(view.h, 4, kEps);
  // A camera of size zero has an empty view, so it sees nothing, not even a box lying right around
  // its own position.
  cam->orthographicSize = 0;
  EXPECT_EQ(cam->ViewRect().w, 0);
  EXPECT_FALSE(cam->Sees({{10, 5}, {1, 1}}));
}

TEST_F(RenderViewTest, TheScreenIsTheLetterboxedViewInPixels) {
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Height(), 720);
  // The largest 16:9 area that fits the target is the screen. At 1000 x 1000 the width decides and
  // the height is 562.5, rounded to 563; at 2000 x 720 the height decides and the width is 720 *
  // 16 / 9 = 1280.
  const struct {
    int width, height, screenWidth, screenHeight;
  } cases[] = {
      {1280, 720, 1280, 720}, {1920, 1080, 1920, 1080}, {1000, 1000, 1000, 563},
      {800, 1200, 800, 450},  {2000, 720, 1280, 720},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    renderer = Renderer::CreateOffscreen(c.width, c.height);
    ASSERT_NE(renderer, nullptr);
    RenderEngine::Current()->SetRenderer(renderer.get());
    EXPECT_EQ(Screen::Width(), c.screenWidth);
    EXPECT_EQ(Screen::Height(), c.screenHeight);
    // The next round's assignment destroys this renderer, so the engine must let go of it first.
    RenderEngine::Current()->SetRenderer(nullptr);
  }
  // With no renderer the size falls back to 1280 x 720 and does not keep the last target's.
  EXPECT_EQ(Screen::Width(), 1280);
}

TEST_F(RenderViewTest, SpriteBoundsFromMetadataMatchTheSpriteLibrary) {
  // Measured without a renderer, then compared with what the library makes of the same art.
  const char* names[] = {
      "red.svg",
      "red",
      "pair.svg",
      "pair.svg#left",
      "pair.svg#right",
      "pair.svg#1",
      "pair.svg#slim",
      "pair.svg#2",
      "grid.png",
      "grid.png#0",
      "grid.png#5",
      "shapes.atlas.json#wide",
      "shapes.atlas.json#square",
      "shapes.atlas.json#dot",
  };
  // Each object sits at the origin, unscaled and unturned, so its world bounds equal the sprite's
  // local bounds and can be compared with them directly. The list runs in step with names.
  std::vector<Bounds> headless;
  for (const char* name : names) {
    auto* s = engine->GetScene().CreateObject(name)->AddComponent<SpriteRenderer>();
    s->sprite = name;
    headless.push_back(s->GetBounds());
  }
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0].text;
  renderer = Renderer::CreateOffscreen();
  // The library looks names up under its own root, so it is pointed at the same folder the
  // headless measuring used.
  renderer->Sprites().SetRoot(Assets::ContentDir());
  for (size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE(names[i]);
    const Sprite* sprite = renderer->Sprites().Get(names[i]);
    // A placeholder would have bounds of its own and say nothing about the real art, so the test
    // stops there.
    ASSERT_FALSE(sprite->placeholder);
    Bounds library = sprite->LocalBounds();
    EXPECT_NEAR(headless[i].center.x, library.center.x, kEps);
    EXPECT_NEAR(headless[i].center.y, library.center.y, kEps);
    EXPECT_NEAR(headless[i].extents.x, library.extents.x, kEps);
    EXPECT_NEAR(headless[i].extents.y, library.extents.y, kEps);
  }
  // pair.svg#2 is "slim": the frame outside the image is dropped, so indices skip it.
  EXPECT_NEAR(headless[7].extents.x, 0.5f, kEps);
}

TEST_F(RenderViewTest, UnmeasurableSpritesFallBackToTheSizeFieldWithOneErrorEach) {
  const struct {
    const char* sprite;
    const char* error;  // empty: none expected
  } cases[] = {
      {"", ""},
      {"missing.svg", "missing.svg: no such file"},
      {"pair.svg#nope", "has no frame 'nope'"},
      {"pair.svg#outside", "has no frame 'outside'"},
      {"shapes.atlas.json#nope", "has no usable sprite 'nope'"},
      {"#3", "the name has no file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite);
    // Emptied for each case, so that the count below covers this sprite alone.
    Log::Clear();
    GameObject* o = engine->GetScene().CreateObject("thing");
    o->transform().SetPosition({3, 4, 0});
    o->transform().SetLocalScale({2, 1, 1});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = c.sprite;
    s->size = {1.5f, 0.5f};
    // The second call must give the same bounds without logging again. The size field, 1.5 x 0.5,
    // is scaled by 2 in x to 3 x 0.5, so the extents are 1.5 and 0.25, and the box is centred on
    // the object's position.
    for (int i = 0; i < 2; ++i) {
      Bounds b = s->GetBounds();
      EXPECT_NEAR(b.center.x, 3, kEps);
      EXPECT_NEAR(b.center.y, 4, kEps);
      EXPECT_NEAR(b.extents.x, 1.5f, kEps);
      EXPECT_NEAR(b.extents.y, 0.25f, kEps);
    }
    if (*c.error) {
      // This must stop the test on failure, since the checks below read the first line of the log.
      ASSERT_EQ(Log::Lines().size(), 1u);
      EXPECT_NE(Log::Lines()[0].text.find(c.error), std::string::npos) << Log::Lines()[0].text;
      EXPECT_NE(Log::Lines()[0].text.find(c.sprite), std::string::npos);
    } else {
      EXPECT_TRUE(Log::Lines().empty());
    }
  }
}

TEST_F(RenderViewTest, BoundsFollowPositionScaleFlipAndRotation) {
  // pair.svg#right: one unit square with its pivot at the lower-left corner.
  GameObject* o = engine->GetScene().CreateObject("box");
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = "pair.svg#right";
  // Unturned and unflipped, the square's centre is half a unit right of and above the pivot. A
  // flip mirrors it about the pivot, not about its own middle, so flipX moves the centre from 1.5
  // to 0.5. A flip and a negative scale on the same axis cancel out. At 45 degrees the bounds grow
  // to the half-diagonal, 0.70711.
  const struct {
    const char* what;
    Vec2 position, scale;
    float rotation;
    bool flipX, flipY;
    Vec2 center, extents;
  } cases[] = {
      {"plain", {1, 1}, {1, 1}, 0, false, false, {1.5f, 1.5f}, {0.5f, 0.5f}},
      {"scaled", {1, 1}, {2, 3}, 0, false, false, {2, 2.5f}, {1, 1.5f}},
      {"flipX", {1, 1}, {1, 1}, 0, true, false, {0.5f, 1.5f}, {0.5f, 0.5f}},
      {"flipY on a negative scale", {1, 1}, {1, -1}, 0, false, true, {1.5f, 1.5f}, {0.5f, 0.5f}},
      {"quarter turn", {1, 1}, {1, 1}, 90, false, false, {0.5f, 1.5f}, {0.5f, 0.5f}},
      {"eighth turn", {0, 0}, {1, 1}, 45, false, false, {0, 0.70711f}, {0.70711f, 0.70711f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One object serves all the cases, so each sets every property again. The flips are written as
    // plain fields here, without the setters, and must still count.
    o->transform().SetPosition(c.position);
    o->transform().SetLocalScale({c.scale.x, c.scale.y, 1});
    o->transform().SetRotation(c.rotation);
    s->flipX = c.flipX;
    s->flipY = c.flipY;
    Bounds b = s->GetBounds();
    EXPECT_NEAR(b.center.x, c.center.x, kEps);
    EXPECT_NEAR(b.center.y, c.center.y, kEps);
    EXPECT_NEAR(b.extents.x, c.extents.x, kEps);
    EXPECT_NEAR(b.extents.y, c.extents.y, kEps);
  }
}

// Bounds are kept between frames; a move of any parent, a new parent or a new sprite must
// still show at once.
TEST_F(RenderViewTest, KeptBoundsFollowParentsNewParentsAndNewSprites) {
  Scene& scene = engine->GetScene();
  GameObject* parent = scene.CreateObject("parent");
  GameObject* other = scene.CreateObject("other");
  other->transform().SetPosition({0, 5, 0});
  GameObject* child = scene.CreateObject("child");
  // False keeps the local values, not the world place, so the child's (1, 1) is taken relative to
  // whichever parent it has. The second reparenting below relies on this as well.
  child->transform().SetParent(&parent->transform(), false);
  child->transform().SetLocalPosition({1, 1, 0});
  auto* s = child->AddComponent<SpriteRenderer>();
  s->sprite = "pair.svg#right";  // a unit square, pivot at its lower-left corner
  auto* t = child->AddComponent<TiledSpriteRenderer>();
  t->size = {2, 2};
  // Checks two renderers that share one transform but measure differently: the sprite hangs off
  // its pivot, the tiled area is centred on the position. Area gives a corner and a size, so the
  // middle is worked out first.
  auto expectAt = [&](Vec2 sprite, Vec2 tiled) {
    Bounds b = s->GetBounds();
    EXPECT_NEAR(b.center.x, sprite.x, kEps);
    EXPECT_NEAR(b.center.y, sprite.y, kEps);
    Rect a = t->Area();
    EXPECT_NEAR(a.x + a.w * 0.5f, tiled.x, kEps);
    EXPECT_NEAR(a.y + a.h * 0.5f, tiled.y, kEps);
  };
  expectAt({1.5f, 1.5f}, {1, 1});
  // Asked again with nothing changed, so that the kept values are read too.
  expectAt({1.5f, 1.5f}, {1, 1});
  parent->transform().SetPosition({10, 0, 0});
  expectAt({11.5f, 1.5f}, {11, 1});
  // The scale acts on the child's offset as well: 10 + 2 * 1 = 12 is the child's x, and the
  // sprite's centre lies a further 2 * 0.5 beyond it, at 13.
  parent->transform().SetLocalScale({2, 2, 1});
  expectAt({13, 3}, {12, 2});
  // Under the new parent at (0, 5) the child lands at (1, 6), and the doubled scale of the old
  // parent no longer applies.
  child->transform().SetParent(&other->transform(), false);
  expectAt({1.5f, 6.5f}, {1, 6});
  // Half a turn puts the child at (0 - 1, 5 - 1) = (-1, 4), with the sprite's centre now half a
  // unit to the lower left of it.
  other->transform().SetRotation(180);
  expectAt({-1.5f, 3.5f}, {-1, 4});
  // The flip sends the centre below the pivot and the parent's half turn sends it back above, so
  // it ends at 4 + 0.5 = 4.5. Both fields change without any transform moving.
  s->sprite = "pair.svg#left";  // pivot at the middle of its bottom edge
  s->flipY = true;
  expectAt({-1, 4.5f}, {-1, 4});
  // The tiled area grows about its centre, so the centre checks cannot show this change; the width
  // at the end does.
  t->size = {4, 4};
  expectAt({-1, 4.5f}, {-1, 4});
  EXPECT_NEAR(t->Area().w, 4, kEps);
}

// Loading a scene measures the sprites of all its objects, shown or not, so no later frame
// reads art files; a sprite that cannot be measured is still reported only when first shown.
TEST_F(RenderViewTest, ASceneLoadMeasuresItsSpritesAheadAndLeavesFaultsForLater) {
  namespace fs = std::filesystem;
  // The process id keeps test programs that run at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("fen_ahead_" + std::to_string(getpid()));
  fs::create_directories(dir);
  // Each stream is a temporary that closes at the end of its statement, so the file is complete
  // before anything loads it.
  std::ofstream(dir / "wide.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" )"
                                  << R"(height="100"><rect width="300" height="100"/></svg>)";
  std::ofstream(dir / "scene.json")
      << R"({"scene": "Ahead", "objects": [{"name": "Hidden", "active": false, "components": [)"
      << R"({"type": "SpriteRenderer", "fields": {"sprite": "wide.svg"}}]}, {"name": "Bad", )"
      << R"("components": [{"type": "SpriteRenderer", "fields": {"sprite": "none.svg"}}]}]})";
  // Sprite names in the scene are looked up under this folder. TearDown puts the earlier one back.
  Assets::SetContentDir(dir.string());
  ASSERT_TRUE(engine->LoadSceneFileNow((dir / "scene.json").string()));
  // The scene names none.svg, which does not exist, and the load must stay quiet about it.
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0].text;
  fs::remove(dir / "wide.svg");  // measured already: the bounds need the file no more

  Scene& scene = engine->GetScene();
  // The object is inactive and its file is gone, so these bounds can come from nothing but the
  // measuring done at load. 300 x 100 pixels give extents of 1.5 and 0.5, at 100 pixels per unit.
  Bounds wide = scene.Find("Hidden")->GetComponent<SpriteRenderer>()->GetBounds();
  EXPECT_NEAR(wide.extents.x, 1.5f, kEps);
  EXPECT_NEAR(wide.extents.y, 0.5f, kEps);
  EXPECT_TRUE(Log::Lines().empty());
  // The first request for the bounds brings the report that the load held back.
  scene.Find("Bad")->GetComponent<SpriteRenderer>()->GetBounds();
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].text.find("none.svg"), std::string::npos);
  fs::remove_all(dir);
}

// A component that can spawn a template and switch to another look later, as spawners,
// bullets and litter do.
class LookSwitcher : public Component {
 public:
  Prefab spawn;
  std::vector<Prefab> more;
  std::string laterLook;
};
// The names given here are the keys the JSON below uses to fill the fields on load.
FEN_REGISTER(LookSwitcher) {
  t.Field("spawn", &LookSwitcher::spawn);
  t.Field("more", &LookSwitcher::more);
  t.Field("laterLook", &LookSwitcher::laterLook);
}

// What a scene can show later is measured with it too: the looks its fields name and
// everything in the templates it can spawn, nested templates and their children included.
TEST_F(RenderViewTest, ASceneLoadMeasuresWhatItsTemplatesAndFieldsCanShow) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("fen_ahead_spawn_" + std::to_string(getpid()));
  fs::create_directories(dir / "art");
  fs::create_directories(dir / "templates");
  // The sizes come from the width and height attributes; the small rectangle inside plays no part.
  // 200 x 100 pixels become extents of 1 x 0.5. Each file gets a different size, so that a mix-up
  // between them would show.
  auto svg = [&](const char* name, int w, int h) {
    std::ofstream(dir / "art" / name)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << w << R"(" height=")" << h
        << R"("><rect width="10" height="10"/></svg>)";
  };
  svg("later.svg", 200, 100);
  svg("spawned.svg", 300, 100);
  svg("deep.svg", 100, 400);
  svg("listed.svg", 100, 200);
  // The sprite sits on a child, and the scene does not name this template: the way to it leads
  // through the spawned one.
  std::ofstream(dir / "templates" / "deep.json")
      << R"({"name": "Deep", "children": [{"name": "Look", "components": [)"
      << R"({"type": "SpriteRenderer", "fields": {"sprite": "art/deep.svg"}}]}]})";
  std::ofstream(dir / "templates" / "listed.json")
      << R"({"name": "Listed", "components": [)"
      << R"({"type": "SpriteRenderer", "fields": {"sprite": "art/listed.svg"}}]})";
  // Spawns the deep one in turn.
  std::ofstream(dir / "templates" / "spawned.json")
      << R"({"name": "Spawned", "components": [)"
      << R"({"type": "SpriteRenderer", "fields": {"sprite": "art/spawned.svg"}},)"
      << R"({"type": "LookSwitcher", "fields": {"spawn": "templates/deep.json"}}]})";
  // The spawned template is named twice, by the single field and inside the list, so the load
  // meets it again after it has been handled.
  std::ofstream(dir / "scene.json")
      << R"({"scene": "Spawning", "objects": [{"name": "Spawner", "components": [)"
      << R"({"type": "LookSwitcher", "fields": {"spawn": "templates/spawned.json", )"
      << R"("more": ["templates/listed.json", "templates/spawned.json"], )"
      << R"("laterLook": "art/later.svg"}}]}]})";
  Assets::SetContentDir(dir.string());
  ASSERT_TRUE(engine->LoadSceneFileNow((dir / "scene.json").string()));
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0].text;
  fs::remove_all(dir / "art");  // measured already: the bounds need the files no more

  const struct {
    const char* sprite;
    Vec2 extents;
  } cases[] = {
      {"art/later.svg", {1, 0.5f}},
      {"art/spawned.svg", {1.5f, 0.5f}},
      {"art/deep.svg", {0.5f, 2}},
      {"art/listed.svg", {0.5f, 1}},
  };
  // Nothing is spawned. One renderer is given each name in turn, and a name that was not measured
  // at load would now log a missing file and fall back to the size field.
  GameObject* o = engine->GetScene().CreateObject("shown later");
  auto* s = o->AddComponent<SpriteRenderer>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite);
    s->sprite = c.sprite;
    Bounds b = s->GetBounds();
    EXPECT_NEAR(b.extents.x, c.extents.x, kEps);
    EXPECT_NEAR(b.extents.y, c.extents.y, kEps);
  }
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0].text;
  fs::remove_all(dir);
}

// A kept bounds must follow a move however far up the chain it happens.
TEST_F(RenderViewTest, KeptBoundsFollowAMoveManyParentsUp) {
  Scene& scene = engine->GetScene();
  GameObject* top = scene.CreateObject("top");
  // Each round hangs a new link one unit to the right of the last, so the ninth, which carries the
  // sprite, ends at x 9.
  Transform* at = &top->transform();
  for (int i = 0; i < 9; ++i) {
    GameObject* o = scene.CreateObject("link");
    o->transform().SetParent(at, false);
    o->transform().SetLocalPosition({1, 0, 0});
    at = &o->transform();
  }
  auto* s = at->gameObject().AddComponent<SpriteRenderer>();
  s->sprite = "red.svg";
  // Asking here makes the renderer keep its bounds before anything above it moves.
  EXPECT_NEAR(s->GetBounds().center.x, 9, kEps);
  top->transform().SetPosition({0, 3, 0});
  EXPECT_NEAR(s->GetBounds().center.y, 3, kEps);
  // The first link stands at (1, 3). Turned by 90 degrees, the eight links below it point upward,
  // so the last one is at (1, 3 + 8) = (1, 11).
  scene.Find("link")->transform().SetLocalRotation(90);  // the first link turns the rest
  EXPECT_NEAR(s->GetBounds().center.x, 1, kEps);
  EXPECT_NEAR(s->GetBounds().center.y, 11, kEps);
}

// The notice is worked out from bounds and camera rectangles, so it comes the same with or
// without a renderer.
class RenderVisibilityTest : public RenderViewTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    RenderViewTest::SetUp();
    // The parameter decides whether a renderer is attached; everything after that is the same for
    // both. The inherited TearDown detaches and frees it.
    if (GetParam()) {
      renderer = Renderer::CreateOffscreen();
      RenderEngine::Current()->SetRenderer(renderer.get());
    }
    // A view of about 3.56 x 2 units around the origin.
    MakeCamera("cam", {0, 0}, 1, "MainCamera");
  }

  // Returns the watcher and not the object, since its count is what the tests read; the object is
  // reached through it.
  Watcher* MakeSprite(Vec2 at) {
    GameObject* o = engine->GetScene().CreateObject("sprite");
    o->transform().SetPosition(at);
    o->AddComponent<SpriteRenderer>()->sprite = "red.svg";  // 0.5 units square
    return o->AddComponent<Watcher>();
  }
};

TEST_P(RenderVisibilityTest, LeavingEveryViewSendsOneNoticePerDeparture) {
  Watcher* w = MakeSprite({0, 0});
  Transform& t = w->Object()->transform();
  // The counts are running totals over one object's path. At x 2.0 the sprite's left edge is at
  // 1.75, inside the 1.78 limit; at 2.1 it is at 1.85, outside. The last step leaves on the other
  // side, so both edges are tried.
  const struct {
    float x;
    int notices;
  } steps[] = {
      {0, 0},     // in view
      {2.0f, 0},  // the edge is at 1.78: half the sprite still shows
      {2.1f, 1},  // gone
      {5, 1},     // still gone: nothing new
      {0, 1},     // back
      {-3, 2},    // gone again
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << "x " << s.x);
    t.SetPosition({s.x, 0, 0});
    engine->Frame();
    EXPECT_EQ(w->invisible, s.notices);
  }
}

TEST_P(RenderVisibilityTest, NeverSeenHiddenOrSeenByAnotherCameraSendsNothing) {
  Watcher* neverSeen = MakeSprite({10, 0});
  Watcher* deactivated = MakeSprite({0, 0});
  Watcher* disabled = MakeSprite({0, 0.5f});
  Watcher* watched = MakeSprite({0, -0.5f});
  // This second view covers about x 18.2 to 21.8. The sprite at x 10 is outside both cameras
  // throughout.
  MakeCamera("far camera", {20, 0}, 1);
  // This frame marks three of the sprites as seen, which is what makes their silence later mean
  // something.
  engine->Frame();
  // Two ways of hiding are tried, the whole object and the renderer alone. Both happen while the
  // sprite is still in view, and neither counts as leaving it.
  deactivated->Object()->SetActive(false);
  disabled->Object()->GetComponent<SpriteRenderer>()->SetEnabled(false);
  // It leaves the first camera and arrives in the second within one frame, so it is seen without a
  // break.
  watched->Object()->transform().SetPosition({20, 0, 0});
  engine->Frame();
  // Out of view while hidden, then shown again out of view: it was not seen last frame.
  deactivated->Object()->transform().SetPosition({10, 0, 0});
  disabled->Object()->transform().SetPosition({10, 0, 0});
  engine->Frame();
  deactivated->Object()->SetActive(true);
  disabled->Object()->GetComponent<SpriteRenderer>()->SetEnabled(true);
  // More than one frame, so that a notice arriving late would also be caught.
  engine->RunFrames(3);
  EXPECT_EQ(neverSeen->invisible, 0);
  EXPECT_EQ(deactivated->invisible, 0);
  EXPECT_EQ(disabled->invisible, 0);
  EXPECT_EQ(watched->invisible, 0);
}

TEST_P(RenderVisibilityTest, EveryKindOfRendererAndEveryComponentOfTheObjectIsTold) {
  GameObject* line = engine->GetScene().CreateObject("line");
  auto* stroke = line->AddComponent<LineRenderer>();
  stroke->points = {{0, 0, 0}, {1, 0, 0}};
  stroke->useWorldSpace = false;  // so that moving the object moves the line
  GameObject* water = engine->GetScene().CreateObject("water");
  auto* tiles = water->AddComponent<TiledSpriteRenderer>();
  tiles->sprite = "stripes.svg";
  tiles->size = {2, 1};
  std::vector<Watcher*> watchers;
  // Two watchers on each object show that the notice goes to all its components and does not stop
  // at the first.
  for (GameObject* o : {line, water}) {
    watchers.push_back(o->AddComponent<Watcher>());
    watchers.push_back(o->AddComponent<Watcher>());
  }
  engine->Frame();
  // The line now spans x -5 to -4, left of the edge at -1.78. The water, one unit high at y 3,
  // starts at 2.5, above the edge at 1.
  line->transform().SetPosition({-5, 0, 0});
  water->transform().SetPosition({0, 3, 0});
  engine->Frame();
  for (Watcher* w : watchers) EXPECT_EQ(w->invisible, 1);
}

TEST_P(RenderVisibilityTest, AnObjectMayDestroyItselfWhenItLeaves) {
  // The common use: a shot that removes itself once off screen.
  Watcher* shot = MakeSprite({0, 0});
  shot->destroySelf = true;
  // The watcher dies with its object, so the outcome is read through this reference, which turns
  // false once the object is gone. The plain pointer must not be used after the frames below.
  Ref<GameObject> ref = shot->Object();
  engine->Frame();
  shot->Object()->transform().SetPosition({9, 0, 0});
  engine->RunFrames(2);
  EXPECT_FALSE(ref);
}

// The check keeps each sprite's bounds between frames, so whatever changes them without the
// renderer's own transform moving must still count: with the camera still, the change alone
// may take the sprite out of view, and once the camera leaves, the notice tells whether the
// check still knew the sprite was seen.
TEST_P(RenderVisibilityTest, ChangesOtherThanItsOwnMoveAreSeenWhileTheCameraIsStill) {
  // What a case's change may act on: the renderer, its object and the parent that holds it.
  struct Setup {
    SpriteRenderer* sprite;
    GameObject* parent;
  };
  // `parent` holds the sprite's object at the origin; the sprite sits at `at` below it.
  auto make = [&](Vec2 at, const std::string& sprite) {
    Scene& scene = engine->GetScene();
    GameObject* parent = scene.CreateObject("parent");
    GameObject* o = scene.CreateObject("sprite", &parent->transform());
    o->transform().SetLocalPosition(at);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = sprite;
    return Setup{s, parent};
  };
  // The clip's sprite takes the place of the renderer's own name. At x -2.2 that decides
  // visibility: pair.svg#right reaches from -2.2 to -1.2, into the view, while red.svg spans -2.45
  // to -1.95 and stays out.
  auto animate = [](GameObject* o) {
    auto* a = o->AddComponent<Animator>();
    a->controller = Assets::Load<AnimatorController>("blink.anim.json");
    a->Play("Blue");  // pair.svg#right
    return a;
  };
  // pair.svg#right: a unit square right of and above its position; red.svg: 0.5 units square,
  // centred. The view reaches 1.78 to each side and 1 up and down.
  const struct {
    // Both numbers are running totals. 1 and 1: the change itself took the sprite out, and the
    // camera's leaving adds nothing. 0 and 1: it was still known as seen until the camera left. 0
    // and 0: it was forgotten on being hidden.
    const char* name;
    std::function<Setup()> setup;
    std::function<void(Setup&)> change;
    int afterChange, afterCameraLeft;
  } cases[] = {
      {.name = "nothing changes",
       .setup =
           [&] {
             return make({0, 0}, "red.svg");
           },
       .change = [](Setup&) {},
       .afterChange = 0,
       .afterCameraLeft = 1},
      {.name = "a new sprite name",
       .setup =
           [&] {
             // The same place with the smaller art falls outside: -1.2 was the right end before,
             // and -1.95 is after.
             return make({-2.2f, 0}, "pair.svg#right");
           },
       .change = [](Setup& s) { s.sprite->SetSprite("red.svg"); },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "no sprite any more",
       .setup =
           [&] {
             // The object stays in the middle of the view, so the notice has to come from the
             // sprite going and not from any move.
             return make({0, 0}, "red.svg");
           },
       .change = [](Setup& s) { s.sprite->SetSprite(""); },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "flipped in x",
       .setup =
           [&] {
             // The square spans -2.5 to -1.5 at first. Mirrored about its pivot it spans -3.5 to
             // -2.5, wholly outside.
             return make({-2.5f, 0}, "pair.svg#right");
           },
       .change = [](Setup& s) { s.sprite->SetFlipX(true); },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "flipped in y",
       .setup =
           [&] {
             // The same in y: -1.5 to -0.5 crosses the lower edge at -1, and the flip turns it
             // into -2.5 to -1.5.
             return make({0, -1.5f}, "pair.svg#right");
           },
       .change = [](Setup& s) { s.sprite->SetFlipY(true); },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "a smaller size for an unmeasurable sprite",
       .setup =
           [&] {
             // With no art to measure, the size field sets the bounds. The default size must reach
             // past -1.78 for the sprite to be seen first; at half a unit it ends at -1.95.
             return make({-2.2f, 0}, "missing.svg");
           },
       .change =
           [](Setup& s) {
             s.sprite->SetSize({0.5f, 0.5f});
           },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "the parent moves",
       .setup =
           [&] {
             return make({0, 0}, "red.svg");
           },
       .change =
           [](Setup& s) {
             // The sprite's local position is untouched; its world place changes through the
             // parent alone.
             s.parent->transform().SetPosition({5, 0, 0});
           },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "a far new parent",
       .setup =
           [&] {
             return make({0, 0}, "red.svg");
           },
       .change =
           [&](Setup& s) {
             GameObject* far = engine->GetScene().CreateObject("far");
             far->transform().SetPosition({9, 0, 0});
             // False keeps the local offset of zero, so the sprite jumps to x 9 with its new
             // parent. Keeping the world place would leave it in view and the case would test
             // nothing.
             s.sprite->transform().SetParent(&far->transform(), false);
           },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "its animator plays another clip",
       .setup =
           [&] {
             // The renderer's own red.svg would be out of view here, so the sprite is seen at
             // first thanks to the Blue clip alone.
             Setup s = make({-2.2f, 0}, "red.svg");
             animate(s.sprite->Object());
             return s;
           },
       .change = [](Setup& s) { s.sprite->Object()->GetComponent<Animator>()->Play("Red"); },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "its switched-off animator plays another clip",
       .setup =
           [&] {
             Setup s = make({-2.2f, 0}, "red.svg");
             // The clip's sprite still applies while the animator is off, and a Play on it must
             // count although the component gets no updates.
             animate(s.sprite->Object())->SetEnabled(false);
             return s;
           },
       .change = [](Setup& s) { s.sprite->Object()->GetComponent<Animator>()->Play("Red"); },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "its animator goes",
       .setup =
           [&] {
             // Once the animator is destroyed, the renderer's own red.svg applies again, and it
             // lies outside.
             Setup s = make({-2.2f, 0}, "red.svg");
             animate(s.sprite->Object());
             return s;
           },
       .change = [](Setup& s) { Destroy(s.sprite->Object()->GetComponent<Animator>()); },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "the parent's animator plays another clip",
       .setup =
           [&] {
             // The animator sits on the parent, and the renderer uses it because of this switch.
             // The clip change therefore happens on another object than the sprite's.
             Setup s = make({-2.2f, 0}, "red.svg");
             s.sprite->SetAnimatorOfParent(true);
             animate(s.parent);
             return s;
           },
       .change = [](Setup& s) { s.parent->GetComponent<Animator>()->Play("Red"); },
       .afterChange = 1,
       .afterCameraLeft = 1},
      {.name = "it takes its parent's animator",
       .setup =
           [&] {
             Setup s = make({-2.2f, 0}, "pair.svg#right");
             // This replaces the Blue clip that animate started. The renderer ignores the parent's
             // animator until the change, so at first its own pair.svg#right is what is seen.
             animate(s.parent)->Play("Red");
             return s;
           },
       .change = [](Setup& s) { s.sprite->SetAnimatorOfParent(true); },
       .afterChange = 1,
       .afterCameraLeft = 1},
      // Hidden renderers are forgotten, and shown again they count from then on.
      {.name = "switched off",
       .setup =
           [&] {
             return make({0, 0}, "red.svg");
           },
       .change = [](Setup& s) { s.sprite->SetEnabled(false); },
       .afterChange = 0,
       .afterCameraLeft = 0},
      {.name = "switched on",
       .setup =
           [&] {
             // Hidden during the first frame, seen in the second, so the camera's leaving in the
             // third brings its first notice.
             Setup s = make({0, 0}, "red.svg");
             s.sprite->SetEnabled(false);
             return s;
           },
       .change = [](Setup& s) { s.sprite->SetEnabled(true); },
       .afterChange = 0,
       .afterCameraLeft = 1},
      {.name = "its object deactivated",
       .setup =
           [&] {
             return make({0, 0}, "red.svg");
           },
       .change = [](Setup& s) { s.sprite->Object()->SetActive(false); },
       .afterChange = 0,
       .afterCameraLeft = 0},
      {.name = "its object activated",
       .setup =
           [&] {
             Setup s = make({0, 0}, "red.svg");
             s.sprite->Object()->SetActive(false);
             return s;
           },
       .change = [](Setup& s) { s.sprite->Object()->SetActive(true); },
       .afterChange = 0,
       .afterCameraLeft = 1},
      {.name = "the parent activated",
       .setup =
           [&] {
             Setup s = make({0, 0}, "red.svg");
             // The sprite's own object keeps its active flag; it is hidden and shown through the
             // parent, with no call on the object or the renderer.
             s.parent->SetActive(false);
             return s;
           },
       .change = [](Setup& s) { s.parent->SetActive(true); },
       .afterChange = 0,
       .afterCameraLeft = 1},
  };
  // Alone, or in a crowd that moves out of view at the same time, so that most of the scene
  // changed in that frame.
  for (const auto& c : cases) {
    // 0 leaves the changed sprite nearly alone in the scene; 200 makes it one change among many in
    // the same frame. The result must be the same.
    for (int crowd : {0, 200}) {
      SCOPED_TRACE(testing::Message() << c.name << ", a crowd of " << crowd);
      // The test framework has already run SetUp once, so the teardown comes first, and the last
      // case is left for the framework to tear down. The setup functions read the engine when
      // called and so get the new one.
      TearDown();  // a fresh engine and camera for each case
      SetUp();
      Setup s = c.setup();
      Watcher* w = s.sprite->Object()->AddComponent<Watcher>();
      std::vector<Transform*> others;
      for (int i = 0; i < crowd; ++i) {
        GameObject* o = engine->GetScene().CreateObject("other");
        o->AddComponent<SpriteRenderer>()->sprite = "red.svg";
        others.push_back(&o->transform());
      }
      // The sprite must be checked once before the change, so that there are kept bounds and a
      // seen state for the change to upset.
      engine->Frame();
      c.change(s);
      // The crowd starts at the origin, in view, and leaves in the very frame in which the case's
      // change is checked.
      for (Transform* t : others) t->SetPosition({-50, 0, 0});
      engine->Frame();
      EXPECT_EQ(w->invisible, c.afterChange);
      // Moving the camera this far puts the sprite out of view wherever the case left it, so a
      // sprite still known as seen sends its notice now.
      Camera::Main()->transform().SetPosition({100, 0, -10});
      engine->Frame();
      EXPECT_EQ(w->invisible, c.afterCameraLeft);
    }
  }
}

// Every visibility test runs twice, without and with a renderer, and the names end in Headless and
// Drawn in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(HeadlessAndDrawn, RenderVisibilityTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Drawn" : "Headless"; });

}  // namespace
}  // namespace fen
