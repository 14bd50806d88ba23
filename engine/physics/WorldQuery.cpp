#include "engine/physics/WorldQuery.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/FixtureProbe.h"
#include "engine/physics/RayScope.h"

namespace fen {
namespace {

Vec2 ToVec(b2Vec2 v) {
  return {v.x, v.y};
}

RayHit InsideHit(const ShapeRecord& record, b2Vec2 origin, b2Vec2 direction) {
  return {record.id, record.owner, ToVec(origin), ToVec(-direction), 0, 0};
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

// The exact test of one fixture, placed by `xf`, against `input` (the ray up to its cut): the
// nearest point of its surface, or distance 0 when it holds the start. Neither depends on the
// cut beyond whether the hit lies within it, so the nearest hit of a set of fixtures does not
// depend on the order they are tested in.
bool FixtureHit(const b2Shape& shape, const b2Transform& xf, const b2RayCastInput& input,
                const RaySegment& ray, bool holdsStart, ShapeId id, uint64_t owner, RayHit& hit) {
  b2RayCastOutput out;
  if (shape.RayCast(&out, input, xf, 0)) {
    float distance = out.fraction * ray.length;
    hit = {id,       owner,       ToVec(ray.origin + distance * ray.direction), ToVec(out.normal),
           distance, out.fraction};
    return true;
  }
  // Box2D's casts miss a shape that holds the start point; the game's casts must not.
  if (holdsStart && shape.TestPoint(xf, ray.origin)) {
    hit = {id, owner, ToVec(ray.origin), ToVec(-ray.direction), 0, 0};
    return true;
  }
  return false;
}

// Walks the query's grids along the ray; `Report` decides whether to cut (first hit) or go on.
template <typename Report>
void Walk(const WorldQuery& query, const LayerGrids& grids, uint64_t groups, const RaySegment& ray,
          Report report) {
  b2RayCastInput input;
  input.p1 = ray.origin;
  input.p2 = ray.origin + ray.length * ray.direction;
  grids.RayCast(groups, input.p1, input.p2,
                [&](const b2Fixture& fixture, float maxFraction, bool holdsStart) {
                  const ShapeRecord* record = query.Accept(fixture);
                  if (!record) return maxFraction;
                  input.maxFraction = maxFraction;
                  RayHit hit;
                  if (FixtureHit(*fixture.GetShape(), FixtureProbe::TransformOf(*record), input,
                                 ray, holdsStart, record->id, record->owner, hit))
                    return report(hit, *record, hit.fraction);
                  return maxFraction;
                });
}

bool Holds(b2Vec2 lower, b2Vec2 upper, b2Vec2 p) {
  return lower.x <= p.x && p.x <= upper.x && lower.y <= p.y && p.y <= upper.y;
}

// Whether the segment p1 + [0, maxFraction] * d meets the box (the grid's own test).
bool SegmentMeets(b2Vec2 lower, b2Vec2 upper, b2Vec2 p1, b2Vec2 d, float maxFraction) {
  b2Vec2 end = p1 + maxFraction * d;
  b2AABB segment{b2Min(p1, end), b2Max(p1, end)};
  if (!b2TestOverlap(b2AABB{lower, upper}, segment)) return false;
  b2Vec2 v = b2Cross(1.0f, d);
  b2Vec2 c = 0.5f * (lower + upper), h = 0.5f * (upper - lower);
  return b2Abs(b2Dot(v, p1 - c)) - b2Dot(b2Abs(v), h) <= 0;
}

}  // namespace

WorldQuery::WorldQuery(const LayerGrids& grids_, const ShapeTable& shapes_,
                       const QueryFilter& filter_)
    : grids(grids_),
      shapes(shapes_),
      filter(filter_),
      groups(LayerGrids::GroupsOf(filter_.mask, filter_.hitTriggers)) {}

const ShapeRecord* WorldQuery::Accept(const b2Fixture& fixture) const {
  const ShapeRecord& record = shapes.AtIndex(FixtureProbe::ShapeIndexOf(fixture));
  if (record.id == filter.ignoreShape) return nullptr;
  if (!filter.ignoreBody.IsNull() && record.body == filter.ignoreBody) return nullptr;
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
  Walk(*this, grids, groups, {origin, direction, distance}, report);
  return best;
}

void WorldQuery::Gather(RayScope& scope) const {
  scope.candidates.clear();
  grids.Query(groups, b2AABB{scope.lower, scope.upper},
              [&](const b2Fixture& fixture, const b2AABB& kept) {
                const ShapeRecord* record = Accept(fixture);
                if (!record) return;
                scope.candidates.push_back({fixture.GetShape(), FixtureProbe::TransformOf(*record),
                                            kept.lowerBound, kept.upperBound, record->id,
                                            record->owner, record->serial});
              });
}

bool WorldQuery::ScopedRayHit(const RayScope& scope, b2Vec2 origin, b2Vec2 direction,
                              float distance, std::optional<RayHit>& best) {
  if (!Holds(scope.lower, scope.upper, origin)) return false;
  const RaySegment ray{origin, direction, distance};
  b2RayCastInput input;
  input.p1 = origin;
  input.p2 = origin + distance * direction;
  input.maxFraction = 1;
  const b2Vec2 d = input.p2 - input.p1;
  best.reset();
  uint64_t bestSerial = 0;
  // Hits at the best distance that the walk's order would decide between: two fixtures of one
  // shape, or fractions that differ but round to the same distance (the walk's cut at the
  // smaller one would drop the other).
  bool tied = false;
  for (const RayScope::Candidate& c : scope.candidates) {
    if (!SegmentMeets(c.lower, c.upper, input.p1, d, input.maxFraction)) continue;
    RayHit hit;
    if (!FixtureHit(*c.shape, c.xf, input, ray, Holds(c.lower, c.upper, origin), c.id, c.owner,
                    hit))
      continue;
    if (best && hit.distance == best->distance) {
      if (c.serial == bestSerial || hit.fraction != best->fraction) tied = true;
      if (c.serial < bestSerial) {
        best = hit;
        bestSerial = c.serial;
      }
    } else if (!best || hit.distance < best->distance) {
      best = hit;
      bestSerial = c.serial;
      tied = false;
    }
    input.maxFraction = std::min(input.maxFraction, hit.fraction);
  }
  if (tied) return false;
  // Every shape the ray meets before its answer lies in the area, so it was gathered.
  return Holds(scope.lower, scope.upper, input.p1 + input.maxFraction * d);
}

// Every fixture whose box holds a point of the area overlaps the area, so it was gathered.
bool WorldQuery::ScopedPointHit(const RayScope& scope, b2Vec2 point, b2Vec2 direction,
                                std::optional<RayHit>& best) {
  if (!Holds(scope.lower, scope.upper, point)) return false;
  best.reset();
  uint64_t bestSerial = 0;
  for (const RayScope::Candidate& c : scope.candidates) {
    if (best && c.serial >= bestSerial) continue;
    if (!Holds(c.lower, c.upper, point) || !c.shape->TestPoint(c.xf, point)) continue;
    best = RayHit{c.id, c.owner, ToVec(point), ToVec(-direction), 0, 0};
    bestSerial = c.serial;
  }
  return true;
}

void WorldQuery::AllRayHits(b2Vec2 origin, b2Vec2 direction, float distance,
                            std::vector<RayHit>& hits) const {
  size_t from = hits.size();
  auto report = [&](const RayHit& hit, const ShapeRecord&, float) {
    hits.push_back(hit);
    return 1.0f;  // never clip: every shape along the ray is wanted
  };
  Walk(*this, grids, groups, {origin, direction, distance}, report);
  KeepNearestPerShape(hits, from);
}

void WorldQuery::PointHits(b2Vec2 point, b2Vec2 direction, std::vector<RayHit>& hits) const {
  size_t from = hits.size();
  grids.Query(groups, b2AABB{point, point}, [&](const b2Fixture& fixture) {
    const ShapeRecord* record = Accept(fixture);
    if (record && fixture.GetShape()->TestPoint(FixtureProbe::TransformOf(*record), point))
      hits.push_back(InsideHit(*record, point, direction));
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
  grids.Query(groups, box, [&](const b2Fixture& fixture) {
    const ShapeRecord* record = Accept(fixture);
    if (!record) return;
    const b2Transform& xf = FixtureProbe::TransformOf(*record);
    if (FixtureProbe::Overlaps(fixture, xf, probe, at)) {
      hits.push_back(InsideHit(*record, origin, direction));
      return;
    }
    SweepHit sweep;
    if (distance > 0 &&
        FixtureProbe::SweepCircle(fixture, xf, origin, direction, radius, distance, sweep))
      hits.push_back({record->id, record->owner, ToVec(sweep.point), ToVec(sweep.normal),
                      sweep.distance, sweep.distance / distance});
  });
  KeepNearestPerShape(hits, from);
}

void WorldQuery::Overlapping(const b2DistanceProxy& probe, const b2Transform& probeXf,
                             const b2AABB& bounds, std::vector<ShapeId>& out) const {
  std::vector<const ShapeRecord*> found;
  grids.Query(groups, bounds, [&](const b2Fixture& fixture) {
    const ShapeRecord* record = Accept(fixture);
    if (record &&
        FixtureProbe::Overlaps(fixture, FixtureProbe::TransformOf(*record), probe, probeXf))
      found.push_back(record);
  });
  std::sort(found.begin(), found.end(),
            [](const ShapeRecord* a, const ShapeRecord* b) { return a->serial < b->serial; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (const ShapeRecord* record : found) out.push_back(record->id);
}

}  // namespace fen
