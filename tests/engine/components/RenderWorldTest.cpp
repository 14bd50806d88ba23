// The world and interface passes of a frame, drawn offscreen at 1280 x 720 through a camera
// at the origin with a half-height of 3.6 units: 100 pixels per unit, world (x, y) at pixel
// (640 + 100 x, 360 - 100 y).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/components/Button.h"
#include "engine/components/Camera.h"
#include "engine/components/Drawable.h"
#include "engine/components/LineRenderer.h"
#include "engine/components/RectTransform.h"
#include "engine/components/RenderEngine.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/components/TiledSpriteRenderer.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen {

inline void PrintTo(const Rgba8& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace {

const Rgba8 kBlack{0, 0, 0, 255};
const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kGreen{0, 255, 0, 255};
const Rgba8 kBlue{0, 0, 255, 255};

bool Near(Rgba8 a, Rgba8 b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 6; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

#define EXPECT_PIXEL(image, x, y, colour)                                \
  EXPECT_TRUE(Near((image).At((x), (y)), (colour)))                      \
      << "pixel (" << (x) << ", " << (y) << ") is "                      \
      << ::testing::PrintToString((image).At((x), (y))) << ", expected " \
      << ::testing::PrintToString(colour)

// An interface rectangle of one colour, in logical units.
class Panel : public Component, public InterfaceDrawable {
 public:
  Rect rect;
  Color colour;
  bool overlay = false;
  bool IsOverlay() const override { return overlay; }
  void DrawInterface(Renderer& r) override { r.DrawImage(nullptr, rect, colour); }
};
FEN_REGISTER(Panel) {}

class RenderWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    previousContent = Assets::ContentDir();
    Assets::SetContentDir(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/render");
    renderer = Renderer::CreateOffscreen(1280, 720);
    ASSERT_NE(renderer, nullptr);
    engine = std::make_unique<Engine>();
    engine->AddSystem(std::make_unique<RenderEngine>());
    render = engine->GetSystem<RenderEngine>();
    render->SetRenderer(renderer.get());
    GameObject* cam = engine->GetScene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 3.6f;
    camera->backgroundColor = Color::Black();
  }
  void TearDown() override {
    engine.reset();
    Assets::SetContentDir(previousContent);
  }

  Image Frame() {
    engine->Frame();
    return renderer->Capture();
  }

  GameObject* Object(const std::string& name, Vec2 at, Transform* parent = nullptr) {
    GameObject* o = engine->GetScene().CreateObject(name, parent);
    o->transform().SetPosition(at);
    return o;
  }

  SpriteRenderer* Sprite(const std::string& name, const std::string& sprite, Vec2 at) {
    auto* s = Object(name, at)->AddComponent<SpriteRenderer>();
    s->sprite = sprite;
    return s;
  }

  std::string previousContent;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Engine> engine;
  RenderEngine* render = nullptr;
  Camera* camera = nullptr;
};

TEST_F(RenderWorldTest, ASpriteLandsWhereItsObjectIs) {
  // red.svg is 50 px at 100 px per unit, pivot in the middle: 0.5 units square.
  Sprite("square", "red.svg", {2, 1});
  Image frame = Frame();
  EXPECT_PIXEL(frame, 840, 260, kRed);
  EXPECT_PIXEL(frame, 817, 237, kRed);
  EXPECT_PIXEL(frame, 863, 283, kRed);
  EXPECT_PIXEL(frame, 812, 260, kBlack);
  EXPECT_PIXEL(frame, 868, 260, kBlack);
  EXPECT_PIXEL(frame, 840, 232, kBlack);
  EXPECT_PIXEL(frame, 840, 288, kBlack);
  EXPECT_PIXEL(frame, 640, 360, kBlack);
}

TEST_F(RenderWorldTest, TheCameraChoosesCentreZoomAndBackground) {
  Sprite("square", "red.svg", {10, 0});
  camera->Object()->transform().SetPosition({10, 0, -10});
  camera->orthographicSize = 1.8f;  // 200 px per unit: the square is 100 px wide
  camera->backgroundColor = {0, 1, 0, 1};
  Image frame = Frame();
  EXPECT_PIXEL(frame, 640, 360, kRed);
  EXPECT_PIXEL(frame, 595, 360, kRed);
  EXPECT_PIXEL(frame, 585, 360, kGreen);
  EXPECT_PIXEL(frame, 10, 10, kGreen);
}

TEST_F(RenderWorldTest, SortingOrderThenJoiningOrderDecidesWhatIsOnTop) {
  const struct {
    int redOrder, blueOrder;
    bool redFirst;
    Rgba8 expected;
  } cases[] = {
      {0, 0, true, kBlue},  {0, 0, false, kRed},  {5, 0, true, kRed},
      {0, 5, false, kBlue}, {-1, -2, true, kRed}, {3, 3, false, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "red " << c.redOrder << ", blue " << c.blueOrder
                                    << (c.redFirst ? ", red made first" : ", blue made first"));
    auto makeRed = [&] { return Sprite("red", "red.svg", {0, 0}); };
    // The right half of pair.svg: blue, one unit square, pivot at its lower-left corner.
    auto makeBlue = [&] { return Sprite("blue", "pair.svg#right", {-0.5f, -0.5f}); };
    SpriteRenderer* red = c.redFirst ? makeRed() : nullptr;
    SpriteRenderer* blue = makeBlue();
    if (!red) red = makeRed();
    red->sortingOrder = c.redOrder;
    blue->sortingOrder = c.blueOrder;
    Image frame = Frame();
    EXPECT_PIXEL(frame, 640, 360, c.expected);
    EXPECT_PIXEL(frame, 680, 320, kBlue);  // only blue reaches out there
    engine->GetScene().Destroy(red->Object());
    engine->GetScene().Destroy(blue->Object());
    engine->Frame();
  }
}

TEST_F(RenderWorldTest, FlipsMirrorAboutThePivot) {
  // pair.svg: red left half, blue right half, 2 x 1 units with the pivot at the bottom middle.
  const struct {
    const char* what;
    bool flipX, flipY;
    float scaleX;
    Rgba8 upperLeft, upperRight, lowerLeft;
  } cases[] = {
      {"as drawn", false, false, 1, kRed, kBlue, kBlack},
      {"flipX", true, false, 1, kBlue, kRed, kBlack},
      {"negative scale", false, false, -1, kBlue, kRed, kBlack},
      {"flipX on a negative scale", true, false, -1, kRed, kBlue, kBlack},
      {"flipY hangs below the pivot", false, true, 1, kBlack, kBlack, kRed},
  };
  SpriteRenderer* s = Sprite("pair", "pair.svg", {0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s->flipX = c.flipX;
    s->flipY = c.flipY;
    s->Object()->transform().SetLocalScale({c.scaleX, 1, 1});
    Image frame = Frame();
    EXPECT_PIXEL(frame, 590, 310, c.upperLeft);
    EXPECT_PIXEL(frame, 690, 310, c.upperRight);
    EXPECT_PIXEL(frame, 590, 410, c.lowerLeft);
  }
}

TEST_F(RenderWorldTest, AnAnimatorsCurrentFrameReplacesTheSprite) {
  SpriteRenderer* s = Sprite("blinker", "red.svg", {0, 0});
  auto* animator = s->Object()->AddComponent<Animator>();
  animator->controller = Assets::Load<AnimatorController>("blink.anim.json");
  ASSERT_TRUE(animator->controller);
  Image frame = Frame();
  EXPECT_EQ(s->ShownSprite(), "pair.svg#right");
  EXPECT_EQ(s->sprite, "red.svg");
  EXPECT_PIXEL(frame, 690, 310, kBlue);
  EXPECT_PIXEL(frame, 630, 370, kBlack);  // red.svg would cover the middle
  Bounds b = s->GetBounds();
  EXPECT_FLOAT_EQ(b.center.x, 0.5f);
  EXPECT_FLOAT_EQ(b.extents.y, 0.5f);
}

TEST_F(RenderWorldTest, TiledTextureOffsetsWrapAndShiftTheTexture) {
  // stripes.svg: the left quarter red, the rest blue, stretched over a 4 x 1 area at the
  // origin, so with tiling 1 each unit of offset is the whole area.
  auto* tiles = Object("water", {0, 0})->AddComponent<TiledSpriteRenderer>();
  tiles->sprite = "stripes.svg";
  tiles->size = {4, 1};
  const struct {
    Vec2 offset, tiling;
    Rgba8 atMinus15, atMinus05, atPlus05, atPlus15;  // samples at x = -1.5, -0.5, 0.5, 1.5
  } cases[] = {
      {{0, 0}, {1, 1}, kRed, kBlue, kBlue, kBlue},
      {{0.5f, 0}, {1, 1}, kBlue, kBlue, kRed, kBlue},
      {{0.75f, 0}, {1, 1}, kBlue, kRed, kBlue, kBlue},
      {{-0.125f, 0}, {2, 1}, kRed, kBlue, kRed, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", tiling " << c.tiling.x);
    tiles->tiling = c.tiling;
    tiles->textureOffset = c.offset;
    Image frame = Frame();
    EXPECT_PIXEL(frame, 490, 360, c.atMinus15);
    EXPECT_PIXEL(frame, 590, 360, c.atMinus05);
    EXPECT_PIXEL(frame, 690, 360, c.atPlus05);
    EXPECT_PIXEL(frame, 790, 360, c.atPlus15);
    EXPECT_PIXEL(frame, 640, 300, kBlack);  // above the area
    // Whole turns of the offset, either way, look the same.
    for (float turns : {1.0f, -1.0f, 3.0f}) {
      tiles->textureOffset = {c.offset.x + turns, c.offset.y - turns};
      Image again = Frame();
      for (int x : {450, 490, 540, 590, 640, 690, 740, 790, 830})
        EXPECT_EQ(again.At(x, 360), frame.At(x, 360)) << "x " << x << ", turns " << turns;
    }
  }
}

// Repeats meet without a hairline wherever the camera stands, and so do two tiled areas that
// share an edge: every tile edge lands on a whole pixel, the same one for both neighbours.
TEST_F(RenderWorldTest, TiledRepeatsAndNeighboursLeaveNoGapAtAnyCameraPosition) {
  camera->orthographicSize = 3.7f;  // 97.3 pixels to the unit: tile edges fall between pixels
  auto* left = Object("left", {-2.5f, 0})->AddComponent<TiledSpriteRenderer>();
  left->sprite = "red.svg";
  left->size = {5, 1.3f};
  left->tiling = {7, 1.3f};
  auto* right = Object("right", {2.5f, 0})->AddComponent<TiledSpriteRenderer>();
  right->sprite = "red.svg";
  right->size = {5, 1.3f};
  right->tiling = {3, 1};
  int gaps = 0;
  for (int step = 0; step < 24; ++step) {
    float shift = step * 0.0417f;
    camera->transform().SetPosition({shift, shift * 0.5f, -10});
    Image frame = Frame();
    // The row through the middle and the column through the shared edge, inside the areas.
    float ppu = 720 / 7.4f;
    int y = int(360 + shift * 0.5f * ppu);
    int x0 = int(640 + (-4.9f - shift) * ppu), x1 = int(640 + (4.9f - shift) * ppu);
    for (int x = x0; x <= x1; ++x) gaps += !Near(frame.At(x, y), kRed);
    int edge = int(640 - shift * ppu);
    for (int dy = -50; dy <= 50; ++dy) gaps += !Near(frame.At(edge, y + dy), kRed);
  }
  EXPECT_EQ(gaps, 0) << "pixels where the black background shows between tiles";
}

TEST_F(RenderWorldTest, LinesInWorldOrObjectSpace) {
  auto* ground = Object("ground", {0, 0})->AddComponent<LineRenderer>();
  ground->points = {{-4, -2, 0}, {4, -2, 0}};
  ground->width = 0.2f;
  ground->color = {0, 1, 0, 1};
  // In object space: a line along the object's x axis, turned upright with the object.
  GameObject* pole = Object("pole", {0, 1});
  pole->transform().SetRotation(90);
  auto* mast = pole->AddComponent<LineRenderer>();
  mast->useWorldSpace = false;
  mast->points = {{0, 0, 0}, {2, 0, 0}};
  mast->width = 0.1f;
  mast->color = {0, 0, 1, 1};
  Image frame = Frame();
  EXPECT_PIXEL(frame, 640, 560, kGreen);
  EXPECT_PIXEL(frame, 250, 560, kGreen);
  EXPECT_PIXEL(frame, 640, 575, kBlack);
  EXPECT_PIXEL(frame, 1050, 560, kBlack);
  EXPECT_PIXEL(frame, 640, 160, kBlue);   // (0, 2)
  EXPECT_PIXEL(frame, 640, 300, kBlack);  // (0, 0.6): below the pole's foot
  EXPECT_PIXEL(frame, 840, 260, kBlack);  // where the points would be in world space

  // Moving the object moves an object-space line; the world-space one stays.
  pole->transform().SetPosition({-3, 1, 0});
  ground->SetPosition(1, {4, -1, 0});
  frame = Frame();
  EXPECT_PIXEL(frame, 340, 160, kBlue);
  EXPECT_PIXEL(frame, 640, 160, kBlack);
  EXPECT_PIXEL(frame, 1030, 462, kGreen);  // near (3.9, -1.02) on the tilted ground
  EXPECT_PIXEL(frame, 1030, 560, kBlack);
}

TEST_F(RenderWorldTest, InterfaceDrawsOverTheWorldInHierarchyOrderAndOverlaysLast) {
  Sprite("square", "red.svg", {0, 0});
  // The overlay is made first, yet it draws after every other interface piece.
  auto* fade = Object("fade", {0, 0})->AddComponent<Panel>();
  fade->rect = {0, 0, 1280, 720};
  fade->colour = {1, 1, 1, 0.5f};
  fade->overlay = true;
  GameObject* ui = Object("ui", {0, 0});
  auto* back = Object("back", {0, 0}, &ui->transform())->AddComponent<Panel>();
  back->rect = {600, 300, 200, 100};
  back->colour = {0, 1, 0, 1};
  auto* badge = Object("badge", {0, 0}, &back->Object()->transform())->AddComponent<Panel>();
  badge->rect = {760, 380, 20, 10};
  badge->colour = {1, 0, 0, 1};
  auto* front = Object("front", {0, 0}, &ui->transform())->AddComponent<Panel>();
  front->rect = {620, 340, 40, 40};
  front->colour = {0, 0, 1, 1};
  Image frame = Frame();
  const Rgba8 halfWhite{128, 128, 128, 255}, paleGreen{128, 255, 128, 255},
      paleBlue{128, 128, 255, 255}, paleRed{255, 128, 128, 255};
  EXPECT_PIXEL(frame, 100, 100, halfWhite);
  EXPECT_PIXEL(frame, 700, 320, paleGreen);
  EXPECT_PIXEL(frame, 640, 360, paleBlue);  // the front panel hides the world's red square
  EXPECT_PIXEL(frame, 770, 385, paleRed);   // a child draws after its parent
  EXPECT_GE(render->DrawnLastFrame(), 5);
}

// The keyboard's focus: a ring just outside the selected button, only while it can be pressed.
TEST_F(RenderWorldTest, TheSelectedButtonHasAFocusRing) {
  ASSERT_TRUE(
      engine->LoadSceneFileNow(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/ui/menu.json"));
  auto* play = engine->GetScene().Find("/Canvas/Play")->GetComponent<ui::Button>();
  std::optional<Rect> rect = ui::RectTransform::ViewRectOf(*play->Object());
  ASSERT_TRUE(rect);
  int ringX = int(rect->x - ui::Button::kRingGap - ui::Button::kRingWidth / 2);
  int midY = int(rect->y + rect->h / 2);
  const Rgba8 ring{255, 199, 25, 255};
  EXPECT_FALSE(Near(Frame().At(ringX, midY), ring)) << "not selected";
  play->SetSelected(true);
  Image frame = Frame();
  EXPECT_PIXEL(frame, ringX, midY, ring);
  EXPECT_PIXEL(frame, int(rect->x + rect->w / 2), int(rect->y - ui::Button::kRingGap - 3), ring);
  EXPECT_FALSE(Near(frame.At(int(rect->x - 1), midY), ring)) << "a gap between ring and button";
  play->interactable = false;
  EXPECT_FALSE(Near(Frame().At(ringX, midY), ring)) << "nothing to press, no ring";
}

TEST_F(RenderWorldTest, SwitchedOffAndInactiveThingsAreNotDrawn) {
  SpriteRenderer* disabled = Sprite("disabled", "red.svg", {-2, 0});
  disabled->SetEnabled(false);
  SpriteRenderer* inactive = Sprite("inactive", "red.svg", {0, 0});
  inactive->Object()->SetActive(false);
  GameObject* hiddenUi = Object("hidden ui", {0, 0});
  auto* panel = Object("panel", {0, 0}, &hiddenUi->transform())->AddComponent<Panel>();
  panel->rect = {1000, 100, 50, 50};
  panel->colour = {0, 1, 0, 1};
  hiddenUi->SetActive(false);
  SpriteRenderer* shown = Sprite("shown", "red.svg", {2, 0});
  SpriteRenderer* empty = Sprite("no sprite", "", {3, 0});
  (void)empty;
  Image frame = Frame();
  EXPECT_PIXEL(frame, 440, 360, kBlack);
  EXPECT_PIXEL(frame, 640, 360, kBlack);
  EXPECT_PIXEL(frame, 1025, 125, kBlack);
  EXPECT_PIXEL(frame, 840, 360, kRed);
  EXPECT_PIXEL(frame, 940, 360, kBlack);
  EXPECT_EQ(render->DrawnLastFrame(), 2);  // the shown square and the empty renderer

  // Turned back on, each shows again; a destroyed one is gone for good.
  disabled->SetEnabled(true);
  inactive->Object()->SetActive(true);
  hiddenUi->SetActive(true);
  engine->GetScene().Destroy(shown->Object());
  engine->Frame();
  frame = Frame();
  EXPECT_PIXEL(frame, 440, 360, kRed);
  EXPECT_PIXEL(frame, 640, 360, kRed);
  EXPECT_PIXEL(frame, 1025, 125, kGreen);
  EXPECT_PIXEL(frame, 840, 360, kBlack);
}

TEST_F(RenderWorldTest, AMissingSpriteShowsTheCheckerAndSaysWhichOne) {
  Sprite("lost", "no/such/art.svg", {0, 0});
  Image frame = Frame();
  int magenta = 0;
  for (int y = 330; y < 390; ++y)
    for (int x = 610; x < 670; ++x)
      if (Near(frame.At(x, y), {255, 0, 255, 255})) ++magenta;
  EXPECT_GT(magenta, 500);
  EXPECT_TRUE(Log::ContainsError("no/such/art.svg"));
}

}  // namespace
}  // namespace fen
