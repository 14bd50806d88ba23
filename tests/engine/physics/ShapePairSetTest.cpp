// The flat pair set against std::set over a long run of inserts and erases: erasing from the
// middle of a probe run must keep every later key of that run findable.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/physics/ShapePairSet.h"

namespace fen {
namespace {

TEST(ShapePairSetTest, AgreesWithAnOrderedSetThroughInsertsErasesAndGrowth) {
  ShapePairSet pairs;
  std::set<ShapePairSet::Pair> expected;
  uint64_t state = 12345;
  auto next = [&state](uint32_t below) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return uint32_t(state >> 33) % below;
  };
  // Few distinct indices and two generations: many collisions, long runs, reused slots.
  auto pick = [&] {
    ShapeId a{next(40), 1 + next(2)}, b{next(40), 1 + next(2)};
    return ShapePairSet::Pair{a, b};
  };
  for (int step = 0; step < 20000; ++step) {
    ShapePairSet::Pair p = pick();
    if (next(3) == 0) {
      ASSERT_EQ(pairs.Erase(p), expected.erase(p) == 1) << "step " << step;
    } else {
      ASSERT_EQ(pairs.Insert(p), expected.insert(p).second) << "step " << step;
    }
    ShapePairSet::Pair probe = pick();
    ASSERT_EQ(pairs.Contains(probe), expected.count(probe) == 1) << "step " << step;
    ASSERT_EQ(pairs.Size(), expected.size());
  }
  for (const ShapePairSet::Pair& p : expected) EXPECT_TRUE(pairs.Contains(p));
  EXPECT_FALSE(pairs.Contains({ShapeId{1, 3}, ShapeId{2, 3}}));
}

}  // namespace
}  // namespace fen
