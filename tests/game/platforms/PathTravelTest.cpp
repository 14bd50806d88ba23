// Waypoint travel, the same for a moving platform and for a path follower that carries
// nobody: easing, pauses, cyclic and back-and-forth paths, and paths that cannot be travelled.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/game/platforms/PlatformTestSupport.h"

namespace fen::game::testing {
namespace {

// The two movers that share the travel rules; the parameterised tests run on both, so a difference
// between them shows as a failure of one kind.
enum class Kind { Platform, Pathed };

std::string KindName(Kind k) {
  return k == Kind::Platform ? "Platform" : "Pathed";
}
void PrintTo(Kind k, std::ostream* os) {
  *os << KindName(k);
}

class PathTravelTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Load();
  }
  // Places the object at the given point with its path ready before the first frame. Waypoints are
  // offsets from that point: from (1, 1), the waypoint (2, 0) lies at (3, 1).
  GameObject* Traveller(Kind kind, Vec2 at, const PathSetup& path, float rotation = 0) {
    if (kind == Kind::Platform) {
      PlatformController* p = Platform(at, {1, 0.5f}, path);
      p->transform().SetRotation(rotation);
      return p->Object();
    }
    GameObject* o = engine.GetScene().CreateObject("Mover");
    // Kept inactive while it is built, so that the component does not wake before its path,
    // position and rotation are set.
    o->SetActive(false);
    o->transform().SetPosition({at.x, at.y, 0});
    o->transform().SetRotation(rotation);
    return WithPath(o->AddComponent<SimplePathedMoving>(), path)->Object();
  }
  // Must match the names the two kinds of object are created with, because the error message
  // begins with this path.
  static std::string PathOf(Kind kind) { return kind == Kind::Platform ? "/Platform" : "/Mover"; }
};

struct EaseCase {
  float easeAmount;
  int frames;
  float x;
};
void PrintTo(const EaseCase& c, std::ostream* os) {
  *os << "ease " << c.easeAmount << " after " << c.frames << " frames";
}

class EaseTest : public PathTravelTest,
                 public ::testing::WithParamInterface<std::tuple<Kind, EaseCase>> {};

// One leg of 6 at speed 3: two seconds, 120 frames.
TEST_P(EaseTest, ProgressAlongALegFollowsTheEasingCurve) {
  auto [kind, c] = GetParam();
  // After the waypoints come speed, cyclic, pause and easing. The leg is straight along x, so y
  // must stay at zero whatever the easing.
  GameObject* o = Traveller(kind, {0, 0}, {{{0, 0, 0}, {6, 0, 0}}, 3, false, 0, c.easeAmount});
  engine.RunFrames(c.frames);
  EXPECT_NEAR(o->transform().Position().x, c.x, 1e-3);
  EXPECT_NEAR(o->transform().Position().y, 0, 1e-6);
}

// The exponent is the easing amount plus one, so 0 gives even motion: 30 of 120 frames is a
// quarter of 6, or 1.5. The curve is symmetric about the middle, where every easing gives 3, and
// the distance left after 90 frames equals that covered after 30: 6 - 0.6 = 5.4.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Combine(::testing::Values(Kind::Platform, Kind::Pathed),
                       ::testing::Values(EaseCase{0, 30, 1.5f}, EaseCase{0, 60, 3},
                                         EaseCase{0, 90, 4.5f},
                                         // x^2 / (x^2 + (1-x)^2) at a quarter: 0.1
                                         EaseCase{1, 30, 0.6f}, EaseCase{1, 90, 5.4f},
                                         // x^3 / (x^3 + (1-x)^3) at a quarter: 1/28
                                         EaseCase{2, 30, 6.0f / 28}, EaseCase{2, 60, 3},
                                         EaseCase{2, 90, 6 - 6.0f / 28})),
    [](const auto& info) {
      // Test names may not contain a decimal point, hence the cast. It keeps them unique only
      // while the easing amounts are whole numbers.
      const EaseCase& c = std::get<1>(info.param);
      return KindName(std::get<0>(info.param)) + "Ease" + std::to_string(int(c.easeAmount)) +
             "After" + std::to_string(c.frames);
    });

struct Rest {
  Vec3 at;
  int frames;
};

// Where the traveller stood still, in order, and for how many frames each time.
std::vector<Rest> Rests(Engine& engine, const GameObject* o, int frames) {
  std::vector<Rest> rests;
  Vec3 last = o->transform().Position();
  bool resting = false;
  for (int i = 0; i < frames; ++i) {
    engine.Frame();
    Vec3 now = o->transform().Position();
    // Exact comparison, so even very slow motion does not count as rest. The frame of arrival
    // still counts as motion; the first rest frame is the one after it.
    if (now == last) {
      // Only the first still frame opens an entry, at zero, and the next line counts it. A rest
      // cut off by the last frame is recorded too, with fewer frames.
      if (!resting) rests.push_back({now, 0});
      ++rests.back().frames;
      resting = true;
    } else {
      resting = false;
    }
    last = now;
  }
  return rests;
}

class VisitTest : public PathTravelTest,
                  public ::testing::WithParamInterface<std::tuple<Kind, bool>> {};

// Three waypoints from (1, 1): (1, 1), (3, 1), (3, 3); legs of 2 at speed 4, pauses of 0.25 s.
TEST_P(VisitTest, ThreeWaypointsAreVisitedInOrderWithAPauseAtEach) {
  auto [kind, cyclic] = GetParam();
  GameObject* o = Traveller(kind, {1, 1}, {{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 4, cyclic, 0.25f, 0});
  const Vec3 w0{1, 1, 0}, w1{3, 1, 0}, w2{3, 3, 0};
  // There is no pause at the start, so the first rest is at w1. After w2 a cyclic path goes
  // straight back to w0, while the other turns round and passes w1 again.
  const std::vector<Vec3> expected = cyclic ? std::vector<Vec3>{w1, w2, w0, w1, w2, w0}
                                            : std::vector<Vec3>{w1, w2, w1, w0, w1, w2};

  // A leg of 2 takes 30 frames and its pause 15, so six rests back and forth need about 270
  // frames. The cyclic path's diagonal takes about 42, giving about 295 for two rounds; 360 covers
  // both.
  std::vector<Rest> rests = Rests(engine, o, 360);
  ASSERT_GE(rests.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("rest " + std::to_string(i));
    EXPECT_NEAR(rests[i].at.x, expected[i].x, 1e-4);
    EXPECT_NEAR(rests[i].at.y, expected[i].y, 1e-4);
    // 0.25 s is 15 frames; one either way allows for an arrival that falls between two frames.
    EXPECT_NEAR(rests[i].frames, 15, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, VisitTest,
                         ::testing::Combine(::testing::Values(Kind::Platform, Kind::Pathed),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return KindName(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Cyclic" : "BackAndForth");
                         });

class KindTest : public PathTravelTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(KindTest, APathTooShortToTravelIsReportedAndTheObjectStays) {
  // No waypoint and a single one are both too few, as there is no leg to travel.
  const std::vector<std::vector<Vec3>> paths = {{}, {{2, 0, 0}}};
  for (const auto& waypoints : paths) {
    SCOPED_TRACE(std::to_string(waypoints.size()) + " waypoints");
    // Otherwise the error from the first round would satisfy the check in the second.
    Log::Clear();
    GameObject* o = Traveller(GetParam(), {1, 1}, {waypoints});
    engine.RunFrames(60);
    EXPECT_EQ(o->transform().Position(), Vec3(1, 1, 0));
    EXPECT_TRUE(Log::ContainsError(PathOf(GetParam()) + ": a path needs at least two waypoints"));
    // Removed before the next round, so that two objects never share the path named in the error.
    engine.GetScene().Destroy(o);
    engine.Frame();
  }
}

TEST_P(KindTest, ARepeatedWaypointIsPassedWithoutAJump) {
  GameObject* o = Traveller(GetParam(), {0, 0}, {{{0, 0, 0}, {0, 0, 0}, {3, 0, 0}}, 3});
  bool reachedEnd = false;
  for (int i = 0; i < 150; ++i) {
    engine.Frame();
    Vec3 p = o->transform().Position();
    // A leg of length zero would make progress a division by zero, which shows up as a position
    // that is not finite.
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << i;
    ASSERT_LE(p.x, 3 + 1e-4f);
    ASSERT_GE(p.x, -1e-4f);
    // Remembered rather than checked at the end, because the 3 units take only 60 of the 150
    // frames and the traveller may have moved on by then.
    reachedEnd = reachedEnd || std::fabs(p.x - 3) < 1e-4f;
  }
  EXPECT_TRUE(reachedEnd);
}

TEST_P(KindTest, ATurnedObjectStillKeepsToItsWaypoints) {
  // Turned by 90 degrees, a traveller moving along its own axes would go up to (1, 4) instead of
  // across to (4, 1).
  GameObject* o = Traveller(GetParam(), {1, 1}, {{{0, 0, 0}, {3, 0, 0}}, 3, false, 1}, 90);
  // 60 frames of travel and 10 of the 60 frames of pause, so the traveller is surely at rest at
  // the far end.
  engine.RunFrames(70);  // one second of travel, then the pause
  EXPECT_NEAR(o->transform().Position().x, 4, 1e-4);
  EXPECT_NEAR(o->transform().Position().y, 1, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Both, KindTest, ::testing::Values(Kind::Platform, Kind::Pathed),
                         [](const auto& info) { return KindName(info.param); });

}  // namespace
}  // namespace fen::game::testing
