// The shapes a batch of rays from one small area can meet, gathered once for all of them: a
// mover casts about ten short rays a frame around its box, and each would otherwise walk the
// grid, look up its cells and read its candidates' records again. Filled by
// PhysicsWorld::ScopeRays and read by PhysicsWorld::RayCast; a scope the world's shapes have
// changed under since (a move, a new or removed shape, a step) is gathered again by the next ray.
#pragma once

#include <box2d/b2_math.h>

#include <cstdint>

#include "engine/physics/InlineList.h"
#include "engine/physics/PhysicsTypes.h"

class b2Shape;

namespace fen {

class PhysicsWorld;

class RayScope final {
 public:
  RayScope() = default;

  // How many fixtures the last gathering kept (for tests and benchmarks).
  size_t Candidates() const { return candidates.size(); }
  const QueryFilter& Filter() const { return filter; }

 private:
  friend class PhysicsWorld;
  friend class WorldQuery;

  // One fixture as a ray test needs it, copied out of the world's records.
  struct Candidate {
    const b2Shape* shape = nullptr;
    b2Transform xf;
    b2Vec2 lower, upper;  // its box in the query grid (a little larger than the shape)
    ShapeId id;
    uint64_t owner = 0;
    uint64_t serial = 0;
  };

  const PhysicsWorld* world = nullptr;  // null until gathered
  uint64_t changes = 0;                 // the world's query changes when gathered
  QueryFilter filter;
  b2Vec2 lower, upper;  // the area
  InlineList<Candidate, 8> candidates;
};

}  // namespace fen
