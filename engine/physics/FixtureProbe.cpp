#include "engine/physics/FixtureProbe.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace fen {
namespace {

// b2TestOverlap's own tolerance for "touching".
constexpr float kTouch = 10.0f * b2_epsilon;
// How many float steps of the coordinates an overlap may be off by.
constexpr float kFloatSteps = 8.0f;

struct Sweep {
  b2Vec2 origin, direction;
  float radius, maxDistance;
};

// Keeps `candidate` in `best` when it is nearer.
void Keep(SweepHit& best, bool& found, float distance, b2Vec2 point, b2Vec2 normal) {
  if (found && distance >= best.distance) return;
  best = {distance, point, normal};
  found = true;
}

// Circle of `sweep` against a disc of radius `discRadius` around `center`.
void SweepDisc(const Sweep& s, b2Vec2 center, float discRadius, SweepHit& best, bool& found) {
  float reach = discRadius + s.radius;
  b2Vec2 rel = s.origin - center;
  float b = b2Dot(rel, s.direction);
  float c = b2Dot(rel, rel) - reach * reach;
  float t;
  if (c <= 0) {
    t = 0;  // already touching: the overlap test missed it by rounding
  } else {
    float disc = b * b - c;
    if (disc < 0) return;
    t = -b - std::sqrt(disc);
    if (t < 0) return;
  }
  if (t > s.maxDistance) return;
  b2Vec2 normal = s.origin + t * s.direction - center;
  if (normal.Normalize() < b2_epsilon) normal = -s.direction;
  Keep(best, found, t, center + discRadius * normal, normal);
}

// Circle of `sweep` against the face a-b seen from the side of unit `normal`.
void SweepFace(const Sweep& s, b2Vec2 a, b2Vec2 b, b2Vec2 normal, SweepHit& best, bool& found) {
  float approach = -b2Dot(normal, s.direction);
  if (approach <= 0) return;
  b2Vec2 plane = a + s.radius * normal;
  float height = b2Dot(normal, s.origin - plane);
  if (height < 0) return;  // behind this face: a vertex or another face is met first
  float t = height / approach;
  if (t > s.maxDistance) return;
  b2Vec2 centre = s.origin + t * s.direction;
  b2Vec2 edge = b - a;
  float along = b2Dot(centre - plane, edge);
  if (along < 0 || along > b2Dot(edge, edge)) return;
  Keep(best, found, t, centre - s.radius * normal, normal);
}

void SweepPolygon(const Sweep& s, const b2PolygonShape& polygon, const b2Transform& xf,
                  SweepHit& best, bool& found) {
  int n = polygon.m_count;
  for (int i = 0; i < n; ++i) {
    b2Vec2 a = b2Mul(xf, polygon.m_vertices[i]);
    b2Vec2 b = b2Mul(xf, polygon.m_vertices[(i + 1) % n]);
    SweepFace(s, a, b, b2Mul(xf.q, polygon.m_normals[i]), best, found);
    SweepDisc(s, a, 0, best, found);
  }
}

void SweepEdge(const Sweep& s, const b2EdgeShape& edge, const b2Transform& xf, SweepHit& best,
               bool& found) {
  b2Vec2 a = b2Mul(xf, edge.m_vertex1);
  b2Vec2 b = b2Mul(xf, edge.m_vertex2);
  b2Vec2 normal = b2Cross(b - a, 1.0f);
  normal.Normalize();
  SweepFace(s, a, b, normal, best, found);
  SweepFace(s, b, a, -normal, best, found);
  SweepDisc(s, a, 0, best, found);
  SweepDisc(s, b, 0, best, found);
}

}  // namespace

b2DistanceProxy FixtureProbe::ProxyOf(const b2Fixture& fixture) {
  b2DistanceProxy proxy;
  proxy.Set(fixture.GetShape(), 0);
  if (fixture.GetType() != b2Shape::e_circle) proxy.m_radius = 0;
  return proxy;
}

bool FixtureProbe::Overlaps(const b2Fixture& fixture, const b2Transform& xf,
                            const b2DistanceProxy& probe, const b2Transform& probeXf) {
  b2DistanceInput input;
  input.proxyA = ProxyOf(fixture);
  input.proxyB = probe;
  input.transformA = xf;
  input.transformB = probeXf;
  input.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // Overlapping shapes come out a few float steps apart rather than at 0, and a float step grows
  // with the distance from the origin (1.9e-6 at x = 20): the tolerance grows with it, or a hero
  // put down well inside a trigger twenty units out is missed.
  float reach = std::max({1.0f, std::fabs(output.pointA.x), std::fabs(output.pointA.y)});
  return output.distance < kTouch + kFloatSteps * b2_epsilon * reach;
}

bool FixtureProbe::Overlaps(const b2Fixture& a, const b2Transform& xfA, const b2Fixture& b,
                            const b2Transform& xfB) {
  return Overlaps(a, xfA, ProxyOf(b), xfB);
}

bool FixtureProbe::SweepCircle(const b2Fixture& fixture, const b2Transform& xf, b2Vec2 origin,
                               b2Vec2 direction, float radius, float maxDistance, SweepHit& hit) {
  Sweep s{origin, direction, radius, maxDistance};
  bool found = false;
  switch (fixture.GetType()) {
    case b2Shape::e_circle: {
      auto* circle = static_cast<const b2CircleShape*>(fixture.GetShape());
      SweepDisc(s, b2Mul(xf, circle->m_p), circle->m_radius, hit, found);
      break;
    }
    case b2Shape::e_polygon:
      SweepPolygon(s, *static_cast<const b2PolygonShape*>(fixture.GetShape()), xf, hit, found);
      break;
    case b2Shape::e_edge:
      SweepEdge(s, *static_cast<const b2EdgeShape*>(fixture.GetShape()), xf, hit, found);
      break;
    default:
      break;
  }
  return found;
}

}  // namespace fen
