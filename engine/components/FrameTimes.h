// How a windowed run's frames went: the interval between presented frames, and the work of
// each (update, physics, drawing and the present), for the debug overlay and the summary a
// verbose run prints at the end. Wall-clock figures for people; they never reach the game.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fen {

class FrameTimes {
 public:
  // Seconds on a monotonic clock. A frame's work runs from WorkStarted to WorkDone, then it
  // waits for its tick, and the present that began at `started` is counted in it too.
  void WorkStarted(double now);
  void WorkDone(double now);
  void Presented(double started, double now);

  double LastInterval() const { return lastInterval_; }  // 0 before the second present
  double LastWork() const { return lastWork_; }
  size_t Frames() const { return intervals_.size(); }
  // The p-th quantile (0..1) of the recorded intervals or work times; 0 when none.
  double Interval(double p) const;
  double Work(double p) const;
  // "600 frames: interval median 16.7 ms, p99 17.1 ms; work median 4.2 ms, p99 6.0 ms".
  std::string Summary() const;

  // Samples kept: an hour at 60 fps; later frames still show on the overlay.
  static constexpr size_t kMaxSamples = 216000;

 private:
  std::vector<float> intervals_, work_;
  double lastPresent_ = -1, workStart_ = -1, pendingWork_ = -1;
  double lastInterval_ = 0, lastWork_ = 0;
};

}  // namespace fen
