// The broad phase of the world's queries: one grid for each layer's solid shapes and one for
// its triggers, holding the Box2D fixtures of every enabled shape. A query walks only the grids
// its filter asks for, so a mover's short rays against the ground never meet the crowd of
// other movers (nor its own box) and cost the same however many of them the level holds.
// Box2D's own tree still serves the simulation and the trigger pass.
#pragma once

#include <box2d/b2_fixture.h>

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/physics/BoxGrid.h"

namespace fen {

class LayerGrids final {
 public:
  static constexpr int kGroups = 64;

  static int GroupOf(int layer, bool trigger) { return layer * 2 + (trigger ? 1 : 0); }
  // The groups a query sees: the layers of `mask`, their triggers only if `triggers`.
  static uint64_t GroupsOf(uint32_t mask, bool triggers);

  // `box` is the fixture's world box; the handle is for Remove and Move within `group`.
  int32_t Insert(int group, const b2AABB& box, const b2Fixture* fixture);
  void Remove(int group, int32_t handle);
  void Move(int group, int32_t handle, const b2AABB& box);

  // Calls f(fixture) for each fixture of `groups` whose box overlaps `box`, once; an f taking a
  // second argument is also given the fixture's box in its grid.
  template <typename F>
  void Query(uint64_t groups, const b2AABB& box, F&& f) const {
    for (uint64_t left = groups & occupied; left; left &= left - 1)
      grids[Lowest(left)]->Query(box, [&](const void* data, const b2AABB& kept) {
        if constexpr (std::is_invocable_v<F&, const b2Fixture&, const b2AABB&>)
          f(*static_cast<const b2Fixture*>(data), kept);
        else
          f(*static_cast<const b2Fixture*>(data));
      });
  }

  // Counts every insert, removal and move, so a caller holding fixtures found earlier can tell
  // whether they may have changed.
  uint64_t Changes() const { return changes; }

  // Walks the segment p1-p2 through the grids of `groups` with one shared cut (see
  // BoxGrid::RayCast): f(fixture, maxFraction, holdsStart) returns the fraction to cut at;
  // `holdsStart` is false when the fixture cannot hold p1.
  template <typename F>
  void RayCast(uint64_t groups, b2Vec2 p1, b2Vec2 p2, F&& f) const {
    float cut = 1;
    for (uint64_t left = groups & occupied; left; left &= left - 1)
      cut = grids[Lowest(left)]->RayCast(
          p1, p2, cut, [&](const void* data, float maxFraction, bool holdsStart) {
            return f(*static_cast<const b2Fixture*>(data), maxFraction, holdsStart);
          });
  }

 private:
  // Levels are built of boxes a few units across; a short ray then looks into one or two cells.
  static constexpr float kCellSize = 4.0f;

  static int Lowest(uint64_t bits) { return __builtin_ctzll(bits); }

  std::array<std::unique_ptr<BoxGrid>, kGroups> grids;
  uint64_t occupied = 0;  // groups whose grid holds a fixture
  uint64_t changes = 0;
};

}  // namespace fen
