/*
 * Turns the timestamps of a frame, passed to WorkStarted, WorkDone and Presented in that order,
 * into work times and intervals; -1 marks a missing timestamp, so a pair that is incomplete or
 * runs backwards records nothing.
 */
#include "engine/components/FrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace fen {
namespace {
double Quantile(std::vector<float> v, double p) {
  if (v.empty()) return 0;
  // With 4 samples, p 0.5 gives index 2, the upper of the two middle ones; p 1 gives 4, which the
  // min pulls back to 3.
  size_t i = std::min(v.size() - 1, size_t(std::clamp(p, 0.0, 1.0) * double(v.size())));
  // This reorders v, which is why the samples are taken by value.
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(i), v.end());
  return v[i];
}
}  // namespace

void FrameTimes::WorkStarted(double now) {
  workStart_ = now;
}

void FrameTimes::WorkDone(double now) {
  pendingWork_ = workStart_ >= 0 && now >= workStart_ ? now - workStart_ : -1;
  workStart_ = -1;
}

void FrameTimes::Presented(double started, double now) {
  if (pendingWork_ >= 0 && now >= started) {
    lastWork_ = pendingWork_ + (now - started);
    if (work_.size() < kMaxSamples) work_.push_back(float(lastWork_));
  }
  pendingWork_ = -1;
  if (lastPresent_ >= 0 && now >= lastPresent_) {
    lastInterval_ = now - lastPresent_;
    if (intervals_.size() < kMaxSamples) intervals_.push_back(float(lastInterval_));
  }
  lastPresent_ = now;
}

double FrameTimes::Interval(double p) const {
  return Quantile(intervals_, p);
}
double FrameTimes::Work(double p) const {
  return Quantile(work_, p);
}

std::string FrameTimes::Summary() const {
  char line[200];
  std::snprintf(
      line, sizeof line,
      "%zu frames: interval median %.1f ms, p99 %.1f ms; work median %.1f ms, p99 %.1f ms",
      Frames(), Interval(0.5) * 1e3, Interval(0.99) * 1e3, Work(0.5) * 1e3, Work(0.99) * 1e3);
  return line;
}

}  // namespace fen
