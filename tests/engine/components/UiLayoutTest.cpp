// Layout of interface rectangles: anchors, pivots, offsets, nesting and scale, in logical
// units with the origin at the top-left.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/base/Log.h"
#include "engine/components/Canvas.h"
#include "engine/components/RectTransform.h"
#include "engine/core/Engine.h"

namespace fen {
// Checks how interface rectangles are computed, first for one element against a plain parent
// rectangle, then for a small tree under a canvas. The table test fills a RectTransform that
// belongs to no object and compares what Place returns with fixed numbers. The tree test builds
// objects in an engine's scene and asks ViewRectOf where they land in the view, then asks again
// after scaling, mirroring and disabling. Both compare whole rectangles through the equality and
// printing helpers here.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
// Must stay in namespace fen: GoogleTest's templates find this and PrintTo through the namespace
// of Rect, and would miss them in the unnamed namespace below.
inline bool operator==(const Rect& a, const Rect& b) {
  // Exact comparison suits these tests because their inputs are whole numbers and halves, which
  // floats hold without rounding.
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace fen

namespace {

using fen::Rect;
using fen::Vec2;
using fen::ui::RectTransform;

TEST(UiLayoutTest, AnchorsPivotsAndOffsetsPlaceARectInItsParent) {
  const Rect parent{100, 50, 400, 200};
  const struct {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
  } cases[] = {
      {"centred point, default pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {},
       {100, 40},
       {250, 130, 100, 40}},
      {"centred, moved right and down",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {30, 10},
       {100, 40},
       {280, 140, 100, 40}},
      {"top-left corner, top-left pivot",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 5},
       {50, 20},
       {110, 55, 50, 20}},
      {"bottom-right corner, bottom-right pivot",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -5},
       {50, 20},
       {440, 225, 50, 20}},
      {"bottom-right corner, centred pivot",
       {1, 1},
       {1, 1},
       {0.5f, 0.5f},
       {},
       {50, 20},
       {475, 240, 50, 20}},
      {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}, {100, 50, 400, 200}},
      {"stretched with a 10 margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {},
       {-20, -20},
       {110, 60, 380, 180}},
      {"stretched, pivot left, grown right",
       {0, 0},
       {1, 1},
       {0, 0.5f},
       {},
       {40, 0},
       {100, 50, 440, 200}},
      {"a bar across the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 30}, {100, 58, 400, 30}},
      {"the right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}, {300, 50, 200, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform rt;
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    // The size is the anchor span plus sizeDelta; the pivot sits at its own fraction of that span,
    // moved by anchoredPosition. For the top bar the span is 400 by 0, so the size is 400 by 30.
    // The pivot lands at x 300, y 50 + 8 = 58, and half the width back gives x 100.
    EXPECT_EQ(rt.Place(parent), c.expected);
  }
}

class UiTreeTest : public ::testing::Test {
 protected:
  void SetUp() override { fen::Log::SetEcho(false); }

  fen::GameObject* Add(const char* name, fen::GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                       Vec2 pivot, Vec2 position, Vec2 size) {
    auto* o = engine.GetScene().CreateObject(name, parent ? &parent->transform() : nullptr);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return o;
  }
  static Rect View(const fen::GameObject* o) {
    auto r = RectTransform::ViewRectOf(*o);
    // No layout becomes a rectangle of negative size, which matches no expected value here, so the
    // comparison fails with a readable message instead of reading an empty result.
    return r ? *r : Rect{-1, -1, -1, -1};
  }

  fen::Engine engine;
};

TEST_F(UiTreeTest, NestedElementsLayOutFromTheirParentsRects) {
  auto* canvas = engine.GetScene().CreateObject("Canvas");
  canvas->AddComponent<fen::ui::Canvas>();
  // A panel with a 40 margin, a header bar inside it, a button at the header's right end.
  auto* panel = Add("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-80, -80});
  auto* header = Add("Header", panel, {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 100});
  auto* close = Add("Close", header, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {60, 60});
  // No RectTransform: fills the parent.
  auto* glow = engine.GetScene().CreateObject("Glow", &close->transform());

  EXPECT_EQ(View(canvas), (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(View(panel), (Rect{40, 40, 1200, 640}));
  EXPECT_EQ(View(header), (Rect{40, 40, 1200, 100}));
  EXPECT_EQ(View(close), (Rect{1170, 60, 60, 60}));
  EXPECT_EQ(View(glow), (Rect{1170, 60, 60, 60}));

  // Scale shrinks an element and its children about its pivot.
  header->transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(View(header), (Rect{340, 40, 600, 50}));
  // The header's pivot is its top centre, (640, 40). The button's left edge was 530 to the right
  // of it and is now 265, giving 905; its top was 20 below and is now 10, giving 50.
  EXPECT_EQ(View(close), (Rect{905, 50, 30, 30}));
  // A mirrored element still covers a proper rectangle.
  header->transform().SetLocalScale({-1, 1, 1});
  // Mirroring about x 640 sends the edges 1170 and 1230 to 110 and 50. They swap sides, so the
  // smaller one has to become x for the width to stay positive.
  EXPECT_EQ(View(close), (Rect{50, 60, 60, 60}));

  // Outside a canvas, or under a disabled one, there is no layout.
  auto* loose = Add("Loose", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  EXPECT_FALSE(RectTransform::ViewRectOf(*loose));
  canvas->GetComponent<fen::ui::Canvas>()->SetEnabled(false);
  EXPECT_FALSE(RectTransform::ViewRectOf(*close));
}

}  // namespace
