// The grid that finds bodyless triggers near a moving shape and shapes along a query's ray:
// every overlapping box exactly once, whether it is small, spans many cells, or is larger than
// the grid keeps per cell; rays meet boxes cell by cell and stop once past their cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/BoxGrid.h"

namespace fen {
namespace {

b2AABB Box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y1}};
}

std::vector<int> Found(const BoxGrid& grid, const b2AABB& box) {
  std::vector<int> found;
  grid.Query(box, [&](const void* data) { found.push_back(*static_cast<const int*>(data)); });
  std::sort(found.begin(), found.end());
  return found;
}

TEST(BoxGridTest, FindsEachOverlappingBoxOnce) {
  BoxGrid grid(4);
  const int small = 1, wide = 2, levelWide = 3, negative = 4;
  grid.Insert(Box(1, 1, 2, 2), &small);
  grid.Insert(Box(-10, 0, 30, 3), &wide);               // ten cells
  grid.Insert(Box(-5000, -50, 5000, -40), &levelWide);  // beyond the per-cell limit
  grid.Insert(Box(-7, -7, -6, -6), &negative);          // cells below zero

  struct Case {
    const char* name;
    b2AABB query;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"small and wide", Box(1.5f, 1.5f, 1.8f, 1.8f), {small, wide}},
      {"wide only, far along it", Box(25, 1, 26, 2), {wide}},
      {"query spanning many cells", Box(-20, -1, 40, 4), {small, wide}},
      {"level-wide zone", Box(4000, -45, 4001, -44), {levelWide}},
      {"touching edges count", Box(2, 2, 2.5f, 2.5f), {small, wide}},
      {"negative coordinates", Box(-6.5f, -6.5f, -6.4f, -6.4f), {negative}},
      {"empty space", Box(100, 100, 101, 101), {}},
      {"a query as big as the world",
       Box(-1e7f, -1e7f, 1e7f, 1e7f),
       {small, wide, levelWide, negative}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Found(grid, c.query), c.expected);
  }
}

TEST(BoxGridTest, MovedAndRemovedBoxesLeaveTheirOldCells) {
  BoxGrid grid(4);
  const int a = 1, b = 2;
  int32_t handleA = grid.Insert(Box(0, 0, 1, 1), &a);
  int32_t handleB = grid.Insert(Box(0, 0, 1, 1), &b);
  grid.Move(handleA, Box(50, 50, 51, 51));
  EXPECT_EQ(Found(grid, Box(0, 0, 1, 1)), std::vector<int>{b});
  EXPECT_EQ(Found(grid, Box(50, 50, 51, 51)), std::vector<int>{a});
  grid.Move(handleA, Box(-3000, 0, 3000, 1));  // grows past the per-cell limit
  grid.Move(handleA, Box(10, 10, 11, 11));     // and shrinks back
  EXPECT_EQ(Found(grid, Box(-2000, 0, -1999, 1)), std::vector<int>{});
  EXPECT_EQ(Found(grid, Box(10, 10, 11, 11)), std::vector<int>{a});
  grid.Remove(handleB);
  EXPECT_TRUE(Found(grid, Box(0, 0, 1, 1)).empty());
  const int c = 3;
  int32_t reused = grid.Insert(Box(0, 0, 1, 1), &c);
  EXPECT_EQ(reused, handleB);
  EXPECT_EQ(Found(grid, Box(0, 0, 1, 1)), std::vector<int>{c});
}

// Lookups are remembered: a cell looked into while empty, or before the table grows, must
// still be found once a box joins it.
TEST(BoxGridTest, BoxesJoiningCellsLookedIntoBeforeAreFound) {
  BoxGrid grid(4);
  const int corner = 1, farCorner = 2, late = 3;
  grid.Insert(Box(0, 0, 1, 1), &corner);
  grid.Insert(Box(12, 12, 13, 13), &farCorner);  // the cells between lie within reach
  const b2AABB between = Box(5, 5, 6, 6);
  EXPECT_EQ(Found(grid, between), std::vector<int>{});
  grid.Insert(between, &late);
  EXPECT_EQ(Found(grid, between), std::vector<int>{late});
  auto rayHits = [&](b2Vec2 from, b2Vec2 to) {
    std::vector<int> met;
    grid.RayCast(from, to, 1, [&](const void* data, float maxFraction) {
      met.push_back(*static_cast<const int*>(data));
      return maxFraction;
    });
    return met;
  };
  EXPECT_EQ(rayHits({5.5f, 7}, {5.5f, 4}), std::vector<int>{late});
  std::vector<int> crowd(300);
  for (int i = 0; i < 300; ++i) grid.Insert(Box(100.0f + i * 8, 0, 101.0f + i * 8, 1), &crowd[i]);
  EXPECT_EQ(Found(grid, between), std::vector<int>{late}) << "after the table grew";
  EXPECT_EQ(Found(grid, Box(0.5f, 0.5f, 0.6f, 0.6f)), std::vector<int>{corner});
  EXPECT_EQ(rayHits({5.5f, 7}, {5.5f, 4}), std::vector<int>{late});
}

// Boxes 1 unit wide every 3 units along the x axis (ids 0..9 at x = 0, 3, .. 27), one level-wide
// box below them, one far off; each case cuts the ray at the first box it is told of (a first-hit
// cast) or never (an all-hits cast).
TEST(BoxGridTest, RaysMeetTheBoxesOnTheirWayAndStopPastTheirCut) {
  BoxGrid grid(4);
  int ids[12];
  for (int i = 0; i < 10; ++i) {
    ids[i] = i;
    grid.Insert(Box(3.0f * i - 0.5f, -0.5f, 3.0f * i + 0.5f, 0.5f), &ids[i]);
  }
  ids[10] = 10;
  grid.Insert(Box(-5000, -3, 5000, -2), &ids[10]);
  ids[11] = 11;
  grid.Insert(Box(90000, -0.5f, 90001, 0.5f), &ids[11]);

  struct Case {
    const char* name;
    b2Vec2 from, to;
    bool cutAtFirst;
    std::vector<int> met;  // sorted; with a cut, at least these and none a cell past the cut
  };
  const Case cases[] = {
      {"a short probe inside one box", {6.1f, 0}, {6.3f, 0}, false, {2}},
      {"a short probe in a gap", {7, 0}, {7.5f, 0}, false, {}},
      {"all along the row", {-2, 0}, {28, 0}, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"the first hit ends the walk a cell on", {-2, 0}, {28, 0}, true, {0}},
      {"backwards from the far end", {29, 0}, {-2, 0}, true, {9}},
      {"downwards through the row and the floor", {9, 10}, {9, -10}, false, {3, 10}},
      {"an unlimited ray leaves the crowd for the far box",
       {20, 0},
       {100020, 0},
       false,
       {7, 8, 9, 11}},
      {"a slanted ray between the boxes", {1, 1}, {2.4f, -1}, false, {}},
      {"from inside a box, cut to nothing, still that box", {3, 0}, {30, 0}, true, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> met;
    float cut = 1;
    grid.RayCast(c.from, c.to, 1, [&](const void* data, float maxFraction) {
      met.push_back(*static_cast<const int*>(data));
      // Only the boxes of the row count as hits of a first-hit cast.
      if (!c.cutAtFirst || met.back() >= 10) return maxFraction;
      float near = std::max(0.0f, std::fabs(3.0f * met.back() - c.from.x) - 0.5f);
      cut = std::min(cut, near / (c.to - c.from).Length());
      return cut;
    });
    std::sort(met.begin(), met.end());
    if (!c.cutAtFirst) {
      EXPECT_EQ(met, c.met);
      continue;
    }
    for (int id : c.met) EXPECT_TRUE(std::count(met.begin(), met.end(), id)) << id;
    float reach = cut * (c.to - c.from).Length() + 2 * 4;  // the cut, then at most a cell on
    for (int id : met) EXPECT_LE(std::fabs(3.0f * id - c.from.x) - 0.5f, reach) << id;
  }
}

}  // namespace
}  // namespace fen
