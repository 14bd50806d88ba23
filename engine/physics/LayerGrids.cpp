/*
 * Creates a group's grid on its first insert and keeps it once empty; the group's bit in
 * `occupied` then drops, so queries skip it without touching the grid.
 */
#include "engine/physics/LayerGrids.h"

namespace fen {

// Mask 0b101 gives groups 0 and 4, and with triggers also 1 and 5: 0x33.
uint64_t LayerGrids::GroupsOf(uint32_t mask, bool triggers) {
  uint64_t groups = 0;
  for (uint32_t left = mask; left; left &= left - 1) {
    int layer = __builtin_ctz(left);
    groups |= uint64_t(1) << GroupOf(layer, false);
    if (triggers) groups |= uint64_t(1) << GroupOf(layer, true);
  }
  return groups;
}

int32_t LayerGrids::Insert(int group, const b2AABB& box, const b2Fixture* fixture) {
  ++changes;
  if (!grids[group]) grids[group] = std::make_unique<BoxGrid>(kCellSize);
  occupied |= uint64_t(1) << group;
  return grids[group]->Insert(box, fixture);
}

void LayerGrids::Remove(int group, int32_t handle) {
  ++changes;
  grids[group]->Remove(handle);
  if (grids[group]->Empty()) occupied &= ~(uint64_t(1) << group);
}

void LayerGrids::Move(int group, int32_t handle, const b2AABB& box) {
  ++changes;
  grids[group]->Move(handle, box);
}

}  // namespace fen
