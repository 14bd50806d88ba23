/*
 * Holds the heavier vector and smoothing maths: the angle between two vectors, a bounded step
 * towards a point, and a damped follow whose velocity the caller keeps between calls.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <limits>

namespace fen {

float Vec2::Angle(Vec2 a, Vec2 b) {
  float denom = std::sqrt(a.SqrLength() * b.SqrLength());
  if (denom < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  float d = math::Clamp(Dot(a, b) / denom, -1, 1);
  return std::acos(d) * kRad2Deg;
}

namespace math {

Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta) {
  Vec3 d = target - cur;
  float len = d.Length();
  // The zero test keeps a negative maxDelta from reaching the division by len.
  if (len <= maxDelta || len == 0) return target;
  return cur + d / len * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * k;
  float result = target + (change + temp) * k;
  // A result that passes the unclamped target is pinned to it and the velocity cleared, so the
  // motion does not overshoot.
  if ((original - current > 0.0f) == (result > original)) {
    result = original;
    velocity = 0;
  }
  return result;
}

}  // namespace math
}  // namespace fen
