// The grid that finds bodyless triggers near a moving shape: every overlapping box exactly
// once, whether it is small, spans many cells, or is larger than the grid keeps per cell.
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

}  // namespace
}  // namespace fen
