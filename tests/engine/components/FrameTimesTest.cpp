#include "engine/components/FrameTimes.h"

#include <gtest/gtest.h>

namespace fen {
namespace {

// A frame is work, a wait for its tick, then its present; the interval runs from present to
// present, so the wait counts in the interval and not in the work, and the present in both.
TEST(FrameTimes, IntervalsRunPresentToPresentAndWorkExcludesThePacing) {
  FrameTimes t;
  t.Presented(0.0, 0.0);  // the first present has no interval before it and no measured work
  EXPECT_EQ(t.Frames(), 0u);
  double now = 0.0;
  for (int i = 0; i < 99; ++i) {
    t.WorkStarted(now);
    t.WorkDone(now + 0.004);  // 4 ms of work, then the wait
    now += 0.0166;
    t.Presented(now - 0.0006, now);  // a present of 0.6 ms on the tick
  }
  t.WorkStarted(now);  // one slow frame
  t.WorkDone(now + 0.048);
  now += 0.050;
  t.Presented(now - 0.001, now);
  EXPECT_EQ(t.Frames(), 100u);
  EXPECT_NEAR(t.Interval(0.5), 0.0166, 1e-6);
  EXPECT_NEAR(t.Work(0.5), 0.0046, 1e-6);
  EXPECT_NEAR(t.Interval(0.99), 0.050, 1e-6);
  EXPECT_NEAR(t.LastWork(), 0.049, 1e-6);
  EXPECT_EQ(t.Summary(),
            "100 frames: interval median 16.6 ms, p99 50.0 ms; work median 4.6 ms, p99 49.0 ms");
}

TEST(FrameTimes, NothingRecordedGivesZeros) {
  FrameTimes t;
  EXPECT_EQ(t.Interval(0.5), 0);
  EXPECT_EQ(t.Work(0.99), 0);
  EXPECT_EQ(t.Summary(),
            "0 frames: interval median 0.0 ms, p99 0.0 ms; work median 0.0 ms, p99 0.0 ms");
}

}  // namespace
}  // namespace fen
