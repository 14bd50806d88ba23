// Small builders for physics tests: shapes described in one line.
#pragma once

#include <initializer_list>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace fen::test {

// The size is the full width and height: a 1x1 box placed at x = 3 has its left face at 2.5. The
// owner value comes back in the hits on the shape.
inline ShapeDesc Box(Vec2 size, int layer = 0, bool trigger = false, uint64_t owner = 0) {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.size = size;
  d.layer = layer;
  d.trigger = trigger;
  d.owner = owner;
  return d;
}

inline ShapeDesc Circle(float radius, int layer = 0, bool trigger = false) {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Circle;
  d.radius = radius;
  d.layer = layer;
  d.trigger = trigger;
  return d;
}

inline ShapeDesc Polygon(std::initializer_list<Vec2> points) {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Polygon;
  d.points = points;
  return d;
}

// The points form an open chain within one shape, so three points make two segments.
inline ShapeDesc Edge(std::initializer_list<Vec2> points, int layer = 0) {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Edge;
  d.points = points;
  d.layer = layer;
  return d;
}

// Rotation is in degrees, and scale multiplies the shape's own size.
inline Pose At(Vec2 position, float rotationDeg = 0, Vec2 scale = {1, 1}) {
  return {position, rotationDeg, scale};
}

// Silences the log and starts each test with an empty one.
class QuietLog {
 public:
  // The log is shared by the whole process, so lines left by an earlier test must go before errors
  // are counted.
  QuietLog() {
    Log::SetEcho(false);
    Log::Clear();
  }
  ~QuietLog() { Log::SetEcho(true); }
  static int Errors() {
    int n = 0;
    for (const LogLine& line : Log::Lines()) n += line.level == LogLevel::Error;
    return n;
  }
};

}  // namespace fen::test
