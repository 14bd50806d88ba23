#include "engine/physics/WorldQuery.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/FixtureProbe.h"

namespace fen {
namespace {

// Clip used once a shape holding the origin is found: nothing can be nearer, but the tree walk
// must still visit the other shapes at the origin so the earliest created one wins.
constexpr float kInsideClip = 1e-30f;

Vec2 ToVec(b2Vec2 v) {
  return {v.x, v.y};
}

bool Contains(const b2AABB& box, b2Vec2 p) {
  return p.x >= box.lowerBound.x && p.x <= box.upperBound.x && p.y >= box.lowerBound.y &&
         p.y <= box.upperBound.y;
}

RayHit InsideHit(const ShapeRecord& record, b2Vec2 origin, b2Vec2 direction) {
  return {record.id, record.desc.owner, ToVec(origin), ToVec(-direction), 0, 0};
}

// One hit per shape, its nearest.
void KeepNearestPerShape(std::vector<RayHit>& hits, size_t from) {
  auto first = hits.begin() + static_cast<std::ptrdiff_t>(from);
  std::sort(first, hits.end(), [](const RayHit& a, const RayHit& b) {
    return a.shape != b.shape ? a.shape < b.shape : a.distance < b.distance;
  });
  hits.erase(std::unique(first, hits.end(),
                         [](const RayHit& a, const RayHit& b) { return a.shape == b.shape; }),
             hits.end());
}

struct RaySegment {
  b2Vec2 origin, direction;
  float length;
};

// Walks the broadphase along the ray; `Report` decides whether to clip (first hit) or go on.
template <typename Report>
struct RayWalk {
  const WorldQuery& query;
  const b2BroadPhase& broadPhase;
  RaySegment ray;
  Report report;

  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
    const b2Fixture& fixture = *proxy->fixture;
    const ShapeRecord* record = query.Accept(fixture);
    if (!record) return -1;
    b2RayCastOutput out;
    if (fixture.RayCast(&out, input, proxy->childIndex)) {
      float distance = out.fraction * ray.length;
      RayHit hit{
          record->id,        record->desc.owner, ToVec(ray.origin + distance * ray.direction),
          ToVec(out.normal), distance,           out.fraction};
      return report(hit, *record, out.fraction);
    }
    // Box2D's casts miss a shape that holds the start point; the game's casts must not.
    if (Contains(proxy->aabb, ray.origin) && fixture.TestPoint(ray.origin))
      return report(InsideHit(*record, ray.origin, ray.direction), *record, kInsideClip);
    return -1;
  }
};

template <typename Report>
void Walk(const WorldQuery& query, const b2World& world, const RaySegment& ray, Report report) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  RayWalk<Report> walk{query, broadPhase, ray, report};
  b2RayCastInput input;
  input.p1 = ray.origin;
  input.p2 = ray.origin + ray.length * ray.direction;
  input.maxFraction = 1;
  broadPhase.RayCast(&walk, input);
}

}  // namespace

WorldQuery::WorldQuery(const b2World& world_, const ShapeTable& shapes_, QueryFilter filter_)
    : world(world_), shapes(shapes_), filter(filter_) {}

const ShapeRecord* WorldQuery::Accept(const b2Fixture& fixture) const {
  const ShapeRecord& record = shapes.AtIndex(FixtureProbe::ShapeIndexOf(fixture));
  if ((filter.mask & (1u << record.desc.layer)) == 0) return nullptr;
  if (record.desc.trigger && !filter.hitTriggers) return nullptr;
  return &record;
}

std::optional<RayHit> WorldQuery::FirstRayHit(b2Vec2 origin, b2Vec2 direction,
                                              float distance) const {
  std::optional<RayHit> best;
  uint64_t bestSerial = 0;
  auto report = [&](const RayHit& hit, const ShapeRecord& record, float clip) {
    bool nearer = !best || hit.distance < best->distance ||
                  (hit.distance == best->distance && record.serial < bestSerial);
    if (nearer) {
      best = hit;
      bestSerial = record.serial;
    }
    return clip;
  };
  Walk(*this, world, {origin, direction, distance}, report);
  return best;
}

void WorldQuery::AllRayHits(b2Vec2 origin, b2Vec2 direction, float distance,
                            std::vector<RayHit>& hits) const {
  size_t from = hits.size();
  auto report = [&](const RayHit& hit, const ShapeRecord&, float) {
    hits.push_back(hit);
    return 1.0f;  // never clip: every shape along the ray is wanted
  };
  Walk(*this, world, {origin, direction, distance}, report);
  KeepNearestPerShape(hits, from);
}

void WorldQuery::PointHits(b2Vec2 point, b2Vec2 direction, std::vector<RayHit>& hits) const {
  size_t from = hits.size();
  FixtureProbe::ForEachIn(world, b2AABB{point, point}, [&](const b2Fixture& fixture) {
    const ShapeRecord* record = Accept(fixture);
    if (record && fixture.TestPoint(point)) hits.push_back(InsideHit(*record, point, direction));
  });
  KeepNearestPerShape(hits, from);
}

void WorldQuery::CircleHits(b2Vec2 origin, float radius, b2Vec2 direction, float distance,
                            std::vector<RayHit>& hits) const {
  size_t from = hits.size();
  b2Vec2 end = origin + distance * direction;
  b2Vec2 reach(radius, radius);
  b2AABB box{b2Min(origin, end) - reach, b2Max(origin, end) + reach};
  b2CircleShape start;
  start.m_radius = radius;
  b2DistanceProxy probe;
  probe.Set(&start, 0);
  b2Transform at(origin, b2Rot(0));
  FixtureProbe::ForEachIn(world, box, [&](const b2Fixture& fixture) {
    const ShapeRecord* record = Accept(fixture);
    if (!record) return;
    if (FixtureProbe::Overlaps(fixture, probe, at)) {
      hits.push_back(InsideHit(*record, origin, direction));
      return;
    }
    SweepHit sweep;
    if (distance > 0 &&
        FixtureProbe::SweepCircle(fixture, origin, direction, radius, distance, sweep))
      hits.push_back({record->id, record->desc.owner, ToVec(sweep.point), ToVec(sweep.normal),
                      sweep.distance, sweep.distance / distance});
  });
  KeepNearestPerShape(hits, from);
}

void WorldQuery::Overlapping(const b2DistanceProxy& probe, const b2Transform& probeXf,
                             const b2AABB& bounds, std::vector<ShapeId>& out) const {
  std::vector<const ShapeRecord*> found;
  FixtureProbe::ForEachIn(world, bounds, [&](const b2Fixture& fixture) {
    const ShapeRecord* record = Accept(fixture);
    if (record && FixtureProbe::Overlaps(fixture, probe, probeXf)) found.push_back(record);
  });
  std::sort(found.begin(), found.end(),
            [](const ShapeRecord* a, const ShapeRecord* b) { return a->serial < b->serial; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (const ShapeRecord* record : found) out.push_back(record->id);
}

}  // namespace fen
