// One query against the layer grids the filter asks for, leaving out the caster's own shape or
// body. Inputs are already checked by PhysicsWorld: finite, unit directions, positive lengths.
#pragma once

#include <box2d/b2_distance.h>

#include <optional>
#include <vector>

#include "engine/physics/LayerGrids.h"
#include "engine/physics/PhysicsRecords.h"

namespace fen {

class RayScope;

class WorldQuery final {
 public:
  WorldQuery(const LayerGrids& grids, const ShapeTable& shapes, const QueryFilter& filter);

  // Nearest hit of the segment origin + [0, distance] * direction; a shape holding the origin
  // is hit at distance 0.
  std::optional<RayHit> FirstRayHit(b2Vec2 origin, b2Vec2 direction, float distance) const;
  // Keeps in `scope` the fixtures of the filter's grids whose boxes meet its area.
  void Gather(RayScope& scope) const;
  // FirstRayHit of the segment answered from a scope's fixtures alone, when that is sure to be
  // FirstRayHit's own answer: false when the segment leaves the area before its answer (a shape
  // not gathered could come first), or two fixtures of one shape tie for it.
  static bool ScopedRayHit(const RayScope& scope, b2Vec2 origin, b2Vec2 direction, float distance,
                           std::optional<RayHit>& hit);
  // The first of PointHits' answers, sorted as a zero-length cast sorts them (creation order),
  // from a scope's fixtures alone: false when `point` lies outside the area.
  static bool ScopedPointHit(const RayScope& scope, b2Vec2 point, b2Vec2 direction,
                             std::optional<RayHit>& hit);
  // Every shape the segment touches, one hit each (its nearest), unsorted.
  void AllRayHits(b2Vec2 origin, b2Vec2 direction, float distance, std::vector<RayHit>& hits) const;
  // Every shape holding `point`, as distance-0 hits facing -direction.
  void PointHits(b2Vec2 point, b2Vec2 direction, std::vector<RayHit>& hits) const;
  // Every shape met by a circle swept from `origin`, one hit each, unsorted; distance 0 sweeps
  // report only the overlaps at the start.
  void CircleHits(b2Vec2 origin, float radius, b2Vec2 direction, float distance,
                  std::vector<RayHit>& hits) const;
  // Every shape overlapping `probe`, in creation order.
  void Overlapping(const b2DistanceProxy& probe, const b2Transform& probeXf, const b2AABB& bounds,
                   std::vector<ShapeId>& out) const;

  // The record of a fixture of the filter's grids, or null for the caster's own.
  const ShapeRecord* Accept(const b2Fixture& fixture) const;

 private:
  const LayerGrids& grids;
  const ShapeTable& shapes;
  const QueryFilter& filter;
  uint64_t groups;
};

}  // namespace fen
