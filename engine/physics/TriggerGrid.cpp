/*
 * Keeps boxes in a hash of square cells, each listing the handles of the boxes that touch it, so a
 * query of ordinary size visits just the cells under its area. Adding, moving and removing go
 * through Link and Unlink, which derive the cells from the stored box instead of recording them.
 * That box must therefore stay unchanged while its handle is linked.
 */
#include "engine/physics/TriggerGrid.h"

#include <algorithm>
#include <cmath>

namespace fen {

int32_t TriggerGrid::CellOf(float v) const {
  // Clamped first: far-off but finite coordinates must not overflow the cast.
  float cell = std::floor(v / cellSize);
  // The limit also keeps x1 - x0 + 1 inside int32, at most 2,000,000,001. Because of the floor, v
  // = -0.5 with a cell size of 4 gives cell -1, not 0.
  return static_cast<int32_t>(std::clamp(cell, -1.0e9f, 1.0e9f));
}

TriggerGrid::CellRange TriggerGrid::RangeOf(const b2AABB& box) const {
  return {CellOf(box.lowerBound.x), CellOf(box.lowerBound.y), CellOf(box.upperBound.x),
          CellOf(box.upperBound.y)};
}

int32_t TriggerGrid::Insert(const b2AABB& box, const void* data) {
  int32_t handle;
  if (freeHandles.empty()) {
    handle = static_cast<int32_t>(items.size());
    items.emplace_back();
  } else {
    handle = freeHandles.back();
    freeHandles.pop_back();
  }
  items[handle].box = box;
  items[handle].data = data;
  Link(handle);
  return handle;
}

void TriggerGrid::Remove(int32_t handle) {
  Unlink(handle);
  // Null data marks the slot as free for the full scan in Query.
  items[handle].data = nullptr;
  freeHandles.push_back(handle);
}

void TriggerGrid::Move(int32_t handle, const b2AABB& box) {
  // Unlinking comes first because it finds the cells from the old box.
  Unlink(handle);
  items[handle].box = box;
  Link(handle);
}

std::vector<int32_t>& TriggerGrid::CellFor(uint64_t key) {
  if (int32_t list = FindCell(key); list >= 0) return cellLists[list];
  if (2 * (cellLists.size() + 1) > table.size()) {
    std::vector<Slot> old = std::move(table);
    table.assign(std::max<size_t>(64, old.size() * 2), Slot{});
    for (const Slot& slot : old)
      if (slot.list >= 0) Place(slot);
  }
  cellLists.emplace_back();
  // The slot stores an index, not a pointer, since cellLists may reallocate as it grows.
  Place({key, static_cast<int32_t>(cellLists.size() - 1)});
  return cellLists.back();
}

void TriggerGrid::Place(const Slot& slot) {
  size_t mask = table.size() - 1;
  size_t i = Hash(slot.key) & mask;
  while (table[i].list >= 0) i = (i + 1) & mask;
  table[i] = slot;
}

// Stamps mark the boxes one query has seen; when the counter wraps, old marks are cleared so
// none can pass for the new query's.
void TriggerGrid::NextStamp() const {
  if (++stamp != 0) return;
  for (const Item& item : items) item.stamp = 0;
  stamp = 1;
}

void TriggerGrid::Link(int32_t handle) {
  CellRange range = RangeOf(items[handle].box);
  if (range.Count() > kMaxCellsPerBox) {
    oversized.push_back(handle);
    return;
  }
  for (int32_t y = range.y0; y <= range.y1; ++y)
    for (int32_t x = range.x0; x <= range.x1; ++x) CellFor(Key(x, y)).push_back(handle);
}

void TriggerGrid::Unlink(int32_t handle) {
  CellRange range = RangeOf(items[handle].box);
  if (range.Count() > kMaxCellsPerBox) {
    std::erase(oversized, handle);
    return;
  }
  for (int32_t y = range.y0; y <= range.y1; ++y)
    for (int32_t x = range.x0; x <= range.x1; ++x)
      std::erase(cellLists[FindCell(Key(x, y))], handle);
}

}  // namespace fen
