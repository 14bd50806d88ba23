/*
 * Checks a shape description and turns it into Box2D pieces in the body's frame. Validate judges
 * the unscaled numbers and answers with a reason or an empty string, while Build applies the frame
 * and silently leaves out pieces that end up too small or too far out. Build does not repeat
 * checks such as convexity, so a description has to pass Validate first. Both Bounds overloads
 * feed one accumulator, whether the pieces are held here or belong to fixtures.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace fen {
namespace {

// Box2D welds polygon points closer than half a slop and asserts on slivers; anything smaller
// than one slop across is too small to simulate or query reliably.
constexpr float kMinExtent = b2_linearSlop;

bool InRange(float v) {
  return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}
bool InRange(Vec2 v) {
  return InRange(v.x) && InRange(v.y);
}

std::string Format(Vec2 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ")";
  return out.str();
}

// Positive when c lies left of the line from a to b, zero when the three are in line: (0, 0), (1,
// 0), (0, 1) gives 1.
float Cross(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return b2Cross(b - a, c - a);
}

// Twice the signed area.
float SignedArea2(const b2Vec2* v, int count) {
  float area = 0;
  // The modulo closes the loop from the last point to the first. A counter-clockwise unit square
  // sums to 2, a clockwise one to -2.
  for (int i = 0; i < count; ++i) area += b2Cross(v[i], v[(i + 1) % count]);
  return area;
}

// Every other point strictly on one side of every edge: convex, simple, no three in a line.
bool StrictlyConvex(const std::vector<Vec2>& points) {
  int n = static_cast<int>(points.size());
  // Zero until the first cross product; from then on every sign must match it, so either winding
  // passes.
  float side = 0;
  for (int i = 0; i < n; ++i) {
    b2Vec2 a(points[i].x, points[i].y);
    b2Vec2 b(points[(i + 1) % n].x, points[(i + 1) % n].y);
    // Testing all points, not just the next corner, catches a five-pointed star: it turns the same
    // way at every corner yet has points on both sides of each edge.
    for (int k = 0; k < n; ++k) {
      if (k == i || k == (i + 1) % n) continue;
      float c = Cross(a, b, b2Vec2(points[k].x, points[k].y));
      if (c == 0 || (side != 0 && (c > 0) != (side > 0))) return false;
      side = c;
    }
  }
  return true;
}

bool SpacedApart(const b2Vec2* v, int count) {
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (b2DistanceSquared(v[i], v[j]) < kMinExtent * kMinExtent) return false;
  return true;
}

std::string ValidatePolygon(const std::vector<Vec2>& points) {
  // With fewer than three points StrictlyConvex would find nothing to test and return true, so the
  // count is checked first.
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices)
    return "polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) + " points, got " +
           std::to_string(points.size());
  std::vector<b2Vec2> v;
  for (Vec2 p : points) v.emplace_back(p.x, p.y);
  if (!SpacedApart(v.data(), static_cast<int>(v.size())))
    return "polygon points must be at least " + std::to_string(kMinExtent) + " apart";
  if (!StrictlyConvex(points)) return "polygon is not convex";
  return {};
}

std::string ValidateEdge(const std::vector<Vec2>& points) {
  if (points.size() < 2)
    return "edge needs at least 2 points, got " + std::to_string(points.size());
  // Only neighbours are compared, so a line may close on its own start.
  for (size_t i = 0; i + 1 < points.size(); ++i)
    if (Vec2::Distance(points[i], points[i + 1]) < kMinExtent)
      return "edge segment " + std::to_string(i) + " is shorter than " + std::to_string(kMinExtent);
  return {};
}

std::string ValidateKind(const ShapeDesc& desc) {
  switch (desc.kind) {
    case ShapeDesc::Kind::Box:
      if (!InRange(desc.size) || desc.size.x < kMinExtent || desc.size.y < kMinExtent)
        return "box size " + Format(desc.size) + " must be at least " + std::to_string(kMinExtent);
      return {};
    case ShapeDesc::Kind::Circle:
      if (!InRange(desc.radius) || desc.radius < kMinExtent / 2)
        return "circle radius " + std::to_string(desc.radius) + " must be at least " +
               std::to_string(kMinExtent / 2);
      return {};
    case ShapeDesc::Kind::Polygon:
      return ValidatePolygon(desc.points);
    case ShapeDesc::Kind::Edge:
      return ValidateEdge(desc.points);
  }
  return "unknown shape kind";
}

// Geometry scaled past the coordinate limit is dropped like geometry scaled to nothing: Box2D's
// area and inertia sums would overflow and trip its asserts.
bool Within(b2Vec2 v) {
  return std::fabs(v.x) <= kMaxCoordinate && std::fabs(v.y) <= kMaxCoordinate;
}

// Scale comes first, along the shape's own axes: (1, 0) with scale (2, 1), a 90 degree turn and
// position (5, 0) lands on (5, 2).
b2Vec2 Apply(const b2Transform& xf, b2Vec2 scale, Vec2 local) {
  return b2Mul(xf, b2Vec2(local.x * scale.x, local.y * scale.y));
}

}  // namespace

std::string ShapeGeometry::Validate(const ShapeDesc& desc) {
  if (!InRange(desc.offset))
    return "offset " + Format(desc.offset) + " is not finite or beyond 1e6";
  for (Vec2 p : desc.points)
    if (!InRange(p)) return "point " + Format(p) + " is not finite or beyond 1e6";
  if (desc.layer < 0 || desc.layer > 31)
    return "layer " + std::to_string(desc.layer) + " is outside 0..31";
  if (!std::isfinite(desc.friction) || !std::isfinite(desc.bounciness))
    return "friction and bounciness must be finite";
  return ValidateKind(desc);
}

void ShapeGeometry::Build(const ShapeDesc& desc, const Pose& frame) {
  polygons.clear();
  circles.clear();
  edges.clear();
  b2Transform xf(b2Vec2(frame.position.x, frame.position.y), b2Rot(frame.rotationDeg * kDeg2Rad));
  b2Vec2 scale(frame.scale.x, frame.scale.y);
  switch (desc.kind) {
    case ShapeDesc::Kind::Box:
      BuildBox(desc, xf, scale);
      break;
    case ShapeDesc::Kind::Circle:
      BuildCircle(desc, xf, scale);
      break;
    case ShapeDesc::Kind::Polygon:
      BuildPolygon(desc, xf, scale);
      break;
    case ShapeDesc::Kind::Edge:
      BuildEdges(desc, xf, scale);
      break;
  }
}

namespace {
struct BoundsSum {
  // Starts inside out so the first point sets both corners. With no pieces it stays that way,
  // lower above upper.
  b2Vec2 lower{b2_maxFloat, b2_maxFloat}, upper{-b2_maxFloat, -b2_maxFloat};
  void Add(b2Vec2 p, float radius) {
    b2Vec2 r(radius, radius);
    lower = b2Min(lower, p - r);
    upper = b2Max(upper, p + r);
  }
  void Add(const b2Transform& xf, const b2PolygonShape& s) {
    for (int i = 0; i < s.m_count; ++i) Add(b2Mul(xf, s.m_vertices[i]), 0);
  }
  void Add(const b2Transform& xf, const b2CircleShape& s) { Add(b2Mul(xf, s.m_p), s.m_radius); }
  void Add(const b2Transform& xf, const b2EdgeShape& s) {
    Add(b2Mul(xf, s.m_vertex1), 0);
    Add(b2Mul(xf, s.m_vertex2), 0);
  }
};
}  // namespace

b2AABB ShapeGeometry::Bounds(const b2Transform& xf) const {
  BoundsSum sum;
  for (const b2PolygonShape& s : polygons) sum.Add(xf, s);
  for (const b2CircleShape& s : circles) sum.Add(xf, s);
  for (const b2EdgeShape& s : edges) sum.Add(xf, s);
  return {sum.lower, sum.upper};
}

b2AABB ShapeGeometry::Bounds(std::span<b2Fixture* const> fixtures, const b2Transform& xf) {
  BoundsSum sum;
  for (const b2Fixture* fixture : fixtures) {
    const b2Shape* shape = fixture->GetShape();
    switch (shape->GetType()) {
      case b2Shape::e_polygon:
        sum.Add(xf, *static_cast<const b2PolygonShape*>(shape));
        break;
      case b2Shape::e_circle:
        sum.Add(xf, *static_cast<const b2CircleShape*>(shape));
        break;
      case b2Shape::e_edge:
        sum.Add(xf, *static_cast<const b2EdgeShape*>(shape));
        break;
      // Other shape types, such as chains, add nothing to the box; Build makes none of them.
      default:
        break;
    }
  }
  return {sum.lower, sum.upper};
}

void ShapeGeometry::BuildBox(const ShapeDesc& desc, const b2Transform& xf, b2Vec2 scale) {
  // A mirroring scale would make the half extent negative. A box mirrored about its centre is the
  // same box, so the sign matters only for the offset: size 2 with scale -3 gives hx = 3.
  float hx = 0.5f * desc.size.x * std::fabs(scale.x);
  float hy = 0.5f * desc.size.y * std::fabs(scale.y);
  b2Vec2 center = Apply(xf, scale, desc.offset);
  // Written as a negated >= so that NaN also returns here.
  if (!(2 * hx >= kMinExtent && 2 * hy >= kMinExtent)) return;
  // hx + hy covers the corners at any rotation, since the half diagonal is never longer: 3 and 4
  // give 5 against 7.
  if (!Within(center + b2Vec2(hx + hy, hx + hy)) || !Within(center - b2Vec2(hx + hy, hx + hy)))
    return;
  b2PolygonShape box;
  box.SetAsBox(hx, hy, center, xf.q.GetAngle());
  polygons.push_back(box);
}

void ShapeGeometry::BuildCircle(const ShapeDesc& desc, const b2Transform& xf, b2Vec2 scale) {
  // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 with scale (2, -3)
  // gives 1.5, and scale (0, 1) still keeps the circle.
  float radius = desc.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  b2Vec2 center = Apply(xf, scale, desc.offset);
  if (!(2 * radius >= kMinExtent)) return;
  if (!Within(center + b2Vec2(radius, radius)) || !Within(center - b2Vec2(radius, radius))) return;
  b2CircleShape circle;
  circle.m_p = center;
  circle.m_radius = radius;
  circles.push_back(circle);
}

void ShapeGeometry::BuildPolygon(const ShapeDesc& desc, const b2Transform& xf, b2Vec2 scale) {
  b2Vec2 v[b2_maxPolygonVertices];
  for (b2Vec2& p : v) p.SetZero();  // b2Vec2 starts undefined; keep the optimiser sure too
  int count = static_cast<int>(desc.points.size());
  if (count > b2_maxPolygonVertices) return;  // refused by the shape check already
  for (int i = 0; i < count; ++i) {
    // The offset is added before scaling and turning, so it follows both. One point out of range
    // drops the whole polygon.
    v[i] = Apply(xf, scale, desc.points[i] + desc.offset);
    if (!Within(v[i])) return;
  }
  // A squeezed polygon would trip Box2D's hull and mass asserts.
  if (!SpacedApart(v, count) || !(std::fabs(SignedArea2(v, count)) >= 2 * kMinExtent * kMinExtent))
    return;
  // Set works out the hull and its winding itself, so points reversed by a mirroring scale need no
  // reordering; the area check above takes the magnitude for the same reason.
  b2PolygonShape polygon;
  polygon.Set(v, count);
  polygons.push_back(polygon);
}

void ShapeGeometry::BuildEdges(const ShapeDesc& desc, const b2Transform& xf, b2Vec2 scale) {
  // Separate two-sided segments: Box2D chains collide from one side only, but ground and
  // slopes must stop rays and bodies from either side.
  for (size_t i = 0; i + 1 < desc.points.size(); ++i) {
    b2Vec2 a = Apply(xf, scale, desc.points[i] + desc.offset);
    b2Vec2 b = Apply(xf, scale, desc.points[i + 1] + desc.offset);
    // Only this segment is skipped; its neighbours are still built.
    if (!(b2Distance(a, b) >= kMinExtent) || !Within(a) || !Within(b)) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(a, b);
    edges.push_back(edge);
  }
}

}  // namespace fen
