#include "engine/physics/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fen {

// Far from the origin a float step is coarser than kPad; the pad grows with it.
b2AABB BoxGrid::Padded(const b2AABB& box) {
  float reach = std::max({std::fabs(box.lowerBound.x), std::fabs(box.lowerBound.y),
                          std::fabs(box.upperBound.x), std::fabs(box.upperBound.y)});
  float pad = kPad + reach * 4.0e-7f;
  b2Vec2 r(pad, pad);
  return {box.lowerBound - r, box.upperBound + r};
}

bool BoxGrid::Clip(const b2AABB& box, b2Vec2 p1, b2Vec2 d, double& t0, double& t1) {
  const double origin[2] = {p1.x, p1.y}, dir[2] = {d.x, d.y};
  const double lower[2] = {box.lowerBound.x, box.lowerBound.y};
  const double upper[2] = {box.upperBound.x, box.upperBound.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (dir[axis] == 0) {
      if (origin[axis] < lower[axis] || origin[axis] > upper[axis]) return false;
      continue;
    }
    double a = (lower[axis] - origin[axis]) / dir[axis];
    double b = (upper[axis] - origin[axis]) / dir[axis];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  return t0 <= t1;
}

int32_t BoxGrid::Insert(const b2AABB& box, const void* data) {
  int32_t handle;
  if (freeHandles.empty()) {
    handle = static_cast<int32_t>(items.size());
    items.emplace_back();
    ranges.emplace_back();
  } else {
    handle = freeHandles.back();
    freeHandles.pop_back();
  }
  items[handle].box = Padded(box);
  items[handle].data = data;
  ++live;
  Link(handle);
  return handle;
}

void BoxGrid::Remove(int32_t handle) {
  Unlink(handle);
  items[handle].data = nullptr;
  --live;
  freeHandles.push_back(handle);
}

// Most moves stay within the same cells (a walker steps a few hundredths a frame): then only
// the box changes.
void BoxGrid::Move(int32_t handle, const b2AABB& box) {
  Item& item = items[handle];
  b2AABB padded = Padded(box);
  if (RangeOf(padded) == ranges[handle]) {
    item.box = padded;
    if (!Oversized(handle)) extent.Combine(padded);
    return;
  }
  Unlink(handle);
  item.box = padded;
  Link(handle);
}

BoxGrid::Cell& BoxGrid::CellFor(uint64_t key) {
  if (Cell* cell = FindCell(key)) return *cell;
  for (Recent& recent : recents) recent.valid = false;  // a miss, or a slot that moves
  if (2 * (cells + 1) > table.size()) {
    std::vector<Cell> old = std::move(table);
    table.assign(std::max<size_t>(64, old.size() * 2), Cell{});
    for (const Cell& cell : old)
      if (cell.count >= 0) Place(cell);
  }
  ++cells;
  Cell fresh;
  fresh.key = key;
  fresh.count = 0;
  Place(fresh);
  return *FindCell(key);
}

void BoxGrid::Place(const Cell& cell) {
  size_t mask = table.size() - 1;
  size_t i = Home(cell.key) & mask;
  while (table[i].count >= 0) i = (i + 1) & mask;
  table[i] = cell;
}

void BoxGrid::AddTo(Cell& cell, int32_t handle) {
  if (cell.spill < 0 && cell.count < kInline) {
    cell.handles[cell.count++] = handle;
    return;
  }
  if (cell.spill < 0) {
    cell.spill = static_cast<int32_t>(spills.size());
    spills.emplace_back(cell.handles, cell.handles + cell.count);
  }
  spills[cell.spill].push_back(handle);
  ++cell.count;
}

// Order within a cell means nothing, so the last handle fills the gap.
void BoxGrid::RemoveFrom(Cell& cell, int32_t handle) {
  int32_t* handles = cell.spill < 0 ? cell.handles : spills[cell.spill].data();
  int32_t* found = std::find(handles, handles + cell.count, handle);
  *found = handles[cell.count - 1];
  --cell.count;
  if (cell.spill >= 0) spills[cell.spill].pop_back();
}

// Stamps mark the boxes one query has seen; when the counter wraps, old marks are cleared so
// none can pass for the new query's.
void BoxGrid::NextStamp() const {
  if (++stamp != 0) return;
  for (const Item& item : items) item.stamp = 0;
  stamp = 1;
}

void BoxGrid::Link(int32_t handle) {
  const b2AABB& box = items[handle].box;
  CellRange range = ranges[handle] = RangeOf(box);
  if (Oversized(handle)) {
    oversized.push_back(handle);
    return;
  }
  if (linked++ == 0)
    extent = box;
  else
    extent.Combine(box);
  for (int32_t y = range.y0; y <= range.y1; ++y)
    for (int32_t x = range.x0; x <= range.x1; ++x) AddTo(CellFor(Key(x, y)), handle);
}

void BoxGrid::Unlink(int32_t handle) {
  if (Oversized(handle)) {
    std::erase(oversized, handle);
    return;
  }
  --linked;
  const CellRange& range = ranges[handle];
  for (int32_t y = range.y0; y <= range.y1; ++y)
    for (int32_t x = range.x0; x <= range.x1; ++x) RemoveFrom(*FindCell(Key(x, y)), handle);
}

}  // namespace fen
