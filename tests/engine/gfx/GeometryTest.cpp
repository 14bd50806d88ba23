/*
 * Checks the geometry behind 2D drawing against figures small enough to work out by hand. Results
 * with a fixed point order are compared corner by corner, while stroked outlines are judged by
 * triangle count, extent and summed area, so their vertex order may change freely. Input that
 * cannot be drawn must come back as an empty list. The tests share only the small helpers at the
 * top and keep no state between them.
 */
#include "engine/gfx/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fen::geometry {
namespace {

// Half the cross product of two edges. The absolute value makes winding irrelevant, and points on
// one line give 0.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Takes points in threes. Overlapping triangles count twice, so a matching total also speaks
// against overlap.
float TotalArea(const std::vector<Vec2>& tris) {
  float area = 0;
  // Written as i + 2 < size because size() - 2 would wrap around for an empty list.
  for (size_t i = 0; i + 2 < tris.size(); i += 3)
    area += TriangleArea(tris[i], tris[i + 1], tris[i + 2]);
  return area;
}

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
}

TEST(SpriteCorners, PlaceTheSpriteByItsPivotThenScaleThenRotate) {
  const struct {
    const char* what;
    float rotation;
    Vec2 scale;
    Vec2 topLeft, bottomRight;
  } cases[] = {
      // A 2 x 1 sprite pivoted at its bottom centre, placed at (10, 0).
      {"plain", 0, {1, 1}, {9, 1}, {11, 0}},
      {"flipped on x swaps left and right", 0, {-1, 1}, {11, 1}, {9, 0}},
      {"flipped on y hangs below the pivot", 0, {1, -1}, {9, -1}, {11, 0}},
      {"doubled", 0, {2, 2}, {8, 2}, {12, 0}},
      {"quarter turn anticlockwise", 90, {1, 1}, {9, -1}, {10, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto corners = SpriteCorners({10, 0}, c.rotation, c.scale, {2, 1}, {0.5f, 0});
    // Corners 0 and 2 are opposite corners of the art, not of the screen: flipped on x, the art's
    // top left lands on the right, at (11, 1). In the quarter turn its offset from the pivot, (-1,
    // 1), becomes (-1, -1), hence (9, -1).
    ExpectNear(corners[0], c.topLeft);
    ExpectNear(corners[2], c.bottomRight);
  }
}

TEST(TileSpans, SplitTheTextureRangeWhereItWraps) {
  // Each span reads texture from, texture to, quad from, quad to. An offset of -0.25 starts at
  // 0.75 in the texture; the quarter left before the wrap fills the quad up to 0.25, and the rest
  // starts again from 0.
  const struct {
    const char* what;
    float offset, tiling;
    std::vector<TileSpan> spans;
  } cases[] = {
      {"no offset", 0, 1, {{0, 1, 0, 1}}},
      {"half offset starts mid-texture", 0.5f, 1, {{0.5f, 1, 0, 0.5f}, {0, 0.5f, 0.5f, 1}}},
      {"negative offset wraps backwards", -0.25f, 1, {{0.75f, 1, 0, 0.25f}, {0, 0.75f, 0.25f, 1}}},
      {"whole offsets change nothing", 7, 1, {{0, 1, 0, 1}}},
      {"two repeats", 0, 2, {{0, 1, 0, 0.5f}, {0, 1, 0.5f, 1}}},
      {"part of a repeat", 3.5f, 0.25f, {{0.5f, 0.75f, 0, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto spans = TileSpans(c.offset, c.tiling, 64);
    // Stops the case here on a wrong count, since the loop indexes both lists together.
    ASSERT_EQ(spans.size(), c.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].texture0, c.spans[i].texture0, 1e-5);
      EXPECT_NEAR(spans[i].texture1, c.spans[i].texture1, 1e-5);
      EXPECT_NEAR(spans[i].quad0, c.spans[i].quad0, 1e-5);
      EXPECT_NEAR(spans[i].quad1, c.spans[i].quad1, 1e-5);
    }
  }
}

TEST(TileSpans, AlwaysCoverTheQuadWithoutGaps) {
  for (float offset : {0.0f, 0.3f, -2.7f, 12345.6f}) {
    for (float tiling : {0.1f, 1.0f, 2.5f, 63.0f}) {
      auto spans = TileSpans(offset, tiling, 64);
      ASSERT_FALSE(spans.empty());
      EXPECT_NEAR(spans.front().quad0, 0, 1e-5);
      EXPECT_NEAR(spans.back().quad1, 1, 1e-4);
      // Each piece must begin where the one before it ended, or a seam would show between repeats.
      for (size_t i = 1; i < spans.size(); ++i) EXPECT_FLOAT_EQ(spans[i].quad0, spans[i - 1].quad1);
    }
  }
}

TEST(TileSpans, RefuseTilingsThatCannotBeDrawn) {
  // The third argument is the largest tiling accepted, so 65 is refused. NAN needs its own care:
  // it compares false with everything, so a check like tiling > 64 lets it through.
  for (float tiling : {0.0f, -1.0f, NAN, INFINITY, 65.0f})
    EXPECT_TRUE(TileSpans(0, tiling, 64).empty()) << tiling;
  EXPECT_TRUE(TileSpans(NAN, 1, 64).empty());
}

TEST(RadialFan, SweepsClockwiseFromTwelveOClock) {
  Rect square{0, 0, 10, 10};  // y grows down
  EXPECT_TRUE(RadialFan(square, 0).empty());
  EXPECT_TRUE(RadialFan(square, NAN).empty());

  auto quarter = RadialFan(square, 0.25f);
  // A centre, the start, one corner passed on the way and the end.
  ASSERT_EQ(quarter.size(), 4u);
  ExpectNear(quarter[0], {5, 5});   // centre
  ExpectNear(quarter[1], {5, 0});   // twelve o'clock
  ExpectNear(quarter[2], {10, 0});  // top-right corner
  ExpectNear(quarter[3], {10, 5});  // three o'clock

  auto full = RadialFan(square, 1.0f);
  // A centre, the start, four corners and the start again; without that repeat the last triangle
  // would be missing.
  ASSERT_EQ(full.size(), 7u);
  ExpectNear(full.back(), {5, 0});
  float area = 0;
  for (size_t i = 1; i + 1 < full.size(); ++i) area += TriangleArea(full[0], full[i], full[i + 1]);
  EXPECT_NEAR(area, 100, 1e-3);
}

TEST(RadialFan, FollowsTheCornersOfAWideRect) {
  auto half = RadialFan({0, 0, 40, 10}, 0.5f);
  ExpectNear(half.back(), {20, 10});  // six o'clock
  // Corners passed on the way become points of the fan, after the centre and the start. Without
  // them the edge would cut straight across the rect.
  ExpectNear(half[2], {40, 0});
  ExpectNear(half[3], {40, 10});
}

TEST(StrokePolyline, CoversTheLineAtItsWidth) {
  Vec2 straight[] = {{0, 0}, {10, 0}};
  auto tris = StrokePolyline(straight, 1, false);
  EXPECT_EQ(tris.size(), 6u);
  EXPECT_NEAR(TotalArea(tris), 20, 1e-3);

  // A right-angled bend is mitred: the outer corner reaches out to (11, -1).
  Vec2 bend[] = {{0, 0}, {10, 0}, {10, 10}};
  auto mitred = StrokePolyline(bend, 1, false);
  float maxX = 0, minY = 0;
  for (Vec2 p : mitred) {
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
  }
  EXPECT_NEAR(maxX, 11, 1e-4);
  EXPECT_NEAR(minY, -1, 1e-4);
  // Two legs of 20 each: the square the mitre adds outside the bend equals the overlap removed
  // inside it.
  EXPECT_NEAR(TotalArea(mitred), 40, 1e-3);
}

TEST(StrokePolyline, ClosesLoopsAndSkipsRepeatedPoints) {
  Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  auto loop = StrokePolyline(square, 1, true);
  // Four sides, the closing one included, at two triangles each.
  EXPECT_EQ(loop.size(), 24u);
  EXPECT_NEAR(TotalArea(loop), 12 * 12 - 8 * 8, 1e-3);

  Vec2 repeated[] = {{0, 0}, {0, 0}, {5, 0}, {5, 0}};
  // Repeats at both ends drop out, leaving one segment. A zero-length segment has no direction to
  // widen across.
  EXPECT_EQ(StrokePolyline(repeated, 1, false).size(), 6u);
  Vec2 single[] = {{3, 3}, {3, 3}};
  EXPECT_TRUE(StrokePolyline(single, 1, false).empty());
  Vec2 segment[] = {{0, 0}, {1, 0}};
  EXPECT_TRUE(StrokePolyline(segment, 0, false).empty());
}

TEST(ClipPolygon, CutsToTheRectAndInterpolatesTextureCoordinates) {
  std::vector<Vertex> square{
      {{-10, -10}, {0, 0}}, {{10, -10}, {1, 0}}, {{10, 10}, {1, 1}}, {{-10, 10}, {0, 1}}};
  auto clipped = ClipPolygon(square, {0, 0, 5, 5});
  ASSERT_EQ(clipped.size(), 4u);
  for (const Vertex& v : clipped) {
    EXPECT_GE(v.position.x, -1e-4);
    EXPECT_LE(v.position.x, 5 + 1e-4);
    // The square runs from -10 to 10 while its texture runs from 0 to 1, so a cut at x = 5 must
    // carry 0.5 + 5 / 20 = 0.75.
    EXPECT_NEAR(v.uv.x, 0.5f + v.position.x / 20, 1e-5);
    EXPECT_NEAR(v.uv.y, 0.5f + v.position.y / 20, 1e-5);
  }
  EXPECT_TRUE(ClipPolygon(square, {100, 100, 5, 5}).empty());
  // A rect is x, y, width, height, so this one reaches from -50 to 50 and holds the whole square,
  // which keeps its four corners.
  EXPECT_EQ(ClipPolygon(square, {-50, -50, 100, 100}).size(), 4u);
}

}  // namespace
}  // namespace fen::geometry
