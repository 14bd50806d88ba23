// Small value types shared by every engine module: vectors, colours, rectangles.
// Positions are world units; angles are degrees unless a name says otherwise.
#pragma once

#include <cmath>
#include <cstdint>

namespace fen {

inline constexpr float kDeg2Rad = 0.017453292f;
inline constexpr float kRad2Deg = 57.29578f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares components exactly, with no tolerance, so two results of different arithmetic may
  // differ; math::Approximately compares single floats loosely.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Spares the square root; compare it with a squared limit.
  constexpr float SqrLength() const { return x * x + y * y; }
  // A vector of length 1e-5 or less gives the zero vector instead of dividing by almost nothing,
  // so the result is not certain to have length 1. Example: (3, 4) has length 5 and gives (0.6,
  // 0.8).
  Vec2 Normalized() const {
    float l = Length();
    return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static float Angle(Vec2 a, Vec2 b);  // unsigned angle in degrees, 0..180
};
inline constexpr Vec2 operator*(float s, Vec2 v) {
  return v * s;
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine users expect
  // Drops z without a cast, so a position passed through a Vec2 comes back with z = 0.
  constexpr operator Vec2() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  // Depth counts here: (3, 4, 12) has length 13, while its Vec2 part has length 5. Convert to Vec2
  // first for a distance in the plane.
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};
inline constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}

// RGBA with components in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Black with zero alpha, so fading from White darkens as well: halfway is 0.5 in all four
  // channels.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: lower-left corner in world units
  constexpr bool Contains(Vec2 p) const {
    // All four edges count as inside, so a point on the border shared by two neighbouring
    // rectangles is in both.
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
  }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons, unlike Contains: rectangles that only touch do not overlap. With x = 0,
    // w = 2 against x = 2, w = 1, the test 2 < 2 fails.
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// Axis-aligned bounds given by centre and half extents, as collider and sprite bounds are read.
struct Bounds {
  Vec2 center, extents;
  constexpr Vec2 Min() const { return center - extents; }
  constexpr Vec2 Max() const { return center + extents; }
  constexpr Vec2 Size() const { return extents * 2.0f; }
};

namespace math {
inline float Sign(float v) {
  return v >= 0 ? 1.0f : -1.0f;
}  // movement code's sign: 0 counts as +1
// Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
  return Clamp(v, 0, 1);
}
// t is clamped, so this never extrapolates: Lerp(10, 20, 1.5) is 20. The vector and colour forms
// below do the same.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline Color Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
// Returning the target once it is within reach prevents overshoot and jitter around it. With
// maxDelta 3 and target 10, 2 becomes 5, and 9 becomes 10 rather than 12.
inline float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + Sign(target - cur) * maxDelta;
}
Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta);
// Critically damped smoothing step; `velocity` is read and written.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt);
// floor rounds towards minus infinity, so negative t wraps forwards too: Repeat(-1, 4) is -1 + 4 =
// 3. length must not be zero.
inline float Repeat(float t, float length) {
  return t - std::floor(t / length) * length;
}
// Rises from 0 to length and falls back over a period of twice length. PingPong(5, 4) wraps to 5
// within 8, then gives 4 - |5 - 4| = 3.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2);
  return length - std::fabs(t - length);
}
// The tolerance grows with the larger magnitude, about 0.001 at 1000, and has a floor near 9.5e-7
// so that values around zero can still match.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}
}  // namespace math

}  // namespace fen
