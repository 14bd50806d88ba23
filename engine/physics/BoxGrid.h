// A sparse uniform grid of boxes. Finding the boxes near a small box or along a short segment
// costs the same however many boxes the grid holds (a Box2D tree walk grows with the tree), so
// the trigger pass uses one for the bodyless triggers and the world's queries one per layer.
//
// Boxes are kept a little larger than given (kPad, more far from the origin), so rounding at
// cell edges never loses one: Query and RayCast may report a box that only comes that close,
// and callers make the exact test.
#pragma once

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace fen {

class BoxGrid final {
 public:
  static constexpr float kPad = 0.01f;

  explicit BoxGrid(float cellSize_ = 4.0f) : cellSize(cellSize_), perCell(1.0f / cellSize_) {}

  // Adds `box` and returns its handle; `data` is handed back by Query and RayCast.
  int32_t Insert(const b2AABB& box, const void* data);
  void Remove(int32_t handle);
  void Move(int32_t handle, const b2AABB& box);
  bool Empty() const { return live == 0; }

  // Calls f(data) once for every box overlapping `box`; an f taking a second argument is also
  // given the box as kept (padded).
  template <typename F>
  void Query(const b2AABB& box, F&& f) const {
    NextStamp();
    auto visit = [&](int32_t handle) {
      const Item& item = items[handle];
      if (item.stamp == stamp) return;
      item.stamp = stamp;
      if (!b2TestOverlap(item.box, box)) return;
      if constexpr (std::is_invocable_v<F&, const void*, const b2AABB&>)
        f(item.data, item.box);
      else
        f(item.data);
    };
    for (int32_t handle : oversized) visit(handle);
    // A box away from everything held in cells (a crowd far from a layer's few shapes) looks
    // into no cell.
    if (linked == 0 || !b2TestOverlap(extent, box)) return;
    CellRange range = RangeOf(box);
    if (range.Count() > kMaxCellsPerBox) {
      for (int32_t handle = 0; handle < static_cast<int32_t>(items.size()); ++handle)
        if (items[handle].data) visit(handle);
      return;
    }
    VisitCells(range, visit);
  }

  // Walks the segment p1 + [0, maxFraction] * (p2 - p1) cell by cell from p1 and calls
  // f(data, maxFraction) once for every box it meets. f returns the fraction to cut the segment
  // at (a larger one leaves it as it is); once every cell up to the cut is walked, the walk ends.
  // A cut to 0 still meets every box that holds p1. Returns the final cut.
  // An f taking a third argument is also told whether the box holds p1 (when it does not, the
  // boxed shape cannot either).
  template <typename F>
  float RayCast(b2Vec2 p1, b2Vec2 p2, float maxFraction, F&& f) const {
    if (live == 0) return maxFraction;
    NextStamp();
    const b2Vec2 d = p2 - p1;
    auto visit = [&](int32_t handle) {
      const Item& item = items[handle];
      if (item.stamp == stamp) return;
      item.stamp = stamp;
      if (!Meets(item.box, p1, d, maxFraction)) return;
      if constexpr (std::is_invocable_v<F&, const void*, float, bool>) {
        bool holdsStart = item.box.lowerBound.x <= p1.x && p1.x <= item.box.upperBound.x &&
                          item.box.lowerBound.y <= p1.y && p1.y <= item.box.upperBound.y;
        maxFraction = std::min(maxFraction, f(item.data, maxFraction, holdsStart));
      } else {
        maxFraction = std::min(maxFraction, f(item.data, maxFraction));
      }
    };
    for (int32_t handle : oversized) visit(handle);
    if (linked == 0) return maxFraction;
    // A short segment (a mover's probe) looks into the few cells around it, in any order.
    CellRange near = RangeOf(SegmentBox(p1, d, 0, maxFraction));
    if (near.Count() <= kShortWalk) {
      VisitCells(near, visit);
      return maxFraction;
    }
    // Only the part of the segment inside the linked boxes' extent can meet a cell of theirs.
    double t0 = 0, t1 = maxFraction;
    if (!Clip(extent, p1, d, t0, t1)) return maxFraction;
    near = RangeOf(SegmentBox(p1, d, float(t0), float(t1)));
    if (near.Count() <= kShortWalk) {
      VisitCells(near, visit);
      return maxFraction;
    }
    // A long walk through sparse cells costs more than looking at every box once.
    double cells = (std::fabs(d.x) + std::fabs(d.y)) * (t1 - t0) / cellSize + 2;
    if (cells > static_cast<double>(linked)) {
      for (int32_t handle = 0; handle < static_cast<int32_t>(items.size()); ++handle)
        if (items[handle].data && !Oversized(handle)) visit(handle);
      return maxFraction;
    }
    Walk(p1, d, t0, t1, maxFraction, [&](uint64_t key) {
      if (const Cell* cell = FindCell(key)) VisitCell(*cell, visit);
    });
    return maxFraction;
  }

 private:
  // A box spanning more cells than this (a level-wide kill zone) is kept on a list that every
  // query checks, so it costs neither memory per cell nor time per insert.
  static constexpr int64_t kMaxCellsPerBox = 1024;
  // Segments whose box covers at most this many cells skip the walk in order.
  static constexpr int64_t kShortWalk = 4;
  // Handles a cell keeps in the table itself; a fuller cell spills them all into a list.
  static constexpr int32_t kInline = 4;

  struct CellRange {
    int32_t x0, y0, x1, y1;
    int64_t Count() const { return int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1); }
    bool operator==(const CellRange&) const = default;
  };
  // One slot of the open-addressed table: a cell and the boxes linked to it. Cells are never
  // removed, only emptied, so probing needs no tombstones.
  struct Cell {
    uint64_t key = 0;
    int32_t count = -1;  // -1: a free slot
    int32_t spill = -1;  // the list holding the handles, or -1 while they fit in `handles`
    int32_t handles[kInline] = {};
  };
  struct Item {
    b2AABB box;
    const void* data = nullptr;  // null: free slot
    mutable uint32_t stamp = 0;
  };

  static uint64_t Key(int32_t x, int32_t y) {
    return (uint64_t(uint32_t(x)) << 32) | uint64_t(uint32_t(y));
  }
  static size_t Hash(uint64_t key) {  // splitmix64's finaliser: every key bit moves low bits
    key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ull;
    key = (key ^ (key >> 27)) * 0x94D049BB133111EBull;
    return size_t(key ^ (key >> 31));
  }
  // Where a cell's probe starts. Runs of kRun neighbouring columns of a row share neighbouring
  // slots, so a crowd handled from left to right finds its cells in lines already loaded
  // instead of missing the cache at every lookup of a large table.
  static constexpr uint64_t kRunBits = 2;
  static size_t Home(uint64_t key) {
    uint64_t column = key >> 32, row = key & 0xFFFFFFFFull;
    uint64_t run = Hash(((column >> kRunBits) << 32) | row);
    return size_t((run << kRunBits) | (column & ((1u << kRunBits) - 1)));
  }
  // The cell of `key`, or null. A lookup touches one or two cache lines, the handles included.
  // A mover's ten rays a frame look into the same few cells, so the last answer for each
  // parity of column and row is kept until a cell is added.
  const Cell* FindCell(uint64_t key) const {
    Recent& recent = recents[((key >> 32) & 1) | ((key & 1) << 1)];
    if (!recent.valid || recent.key != key) recent = {key, ProbeCell(key), true};
    return recent.slot < 0 ? nullptr : &table[size_t(recent.slot)];
  }
  int64_t ProbeCell(uint64_t key) const {  // the slot, or -1
    if (table.empty()) return -1;
    size_t mask = table.size() - 1;
    for (size_t i = Home(key) & mask;; i = (i + 1) & mask) {
      if (table[i].count < 0) return -1;
      if (table[i].key == key) return int64_t(i);
    }
  }
  Cell* FindCell(uint64_t key) {
    return const_cast<Cell*>(static_cast<const BoxGrid*>(this)->FindCell(key));
  }
  const int32_t* HandlesOf(const Cell& cell) const {
    return cell.spill < 0 ? cell.handles : spills[cell.spill].data();
  }
  template <typename V>
  void VisitCell(const Cell& cell, V& visit) const {
    const int32_t* handles = HandlesOf(cell);
    for (int32_t i = 0; i < cell.count; ++i) visit(handles[i]);
  }
  template <typename V>
  void VisitCells(const CellRange& range, V& visit) const {
    for (int32_t y = range.y0; y <= range.y1; ++y)
      for (int32_t x = range.x0; x <= range.x1; ++x)
        if (const Cell* cell = FindCell(Key(x, y))) VisitCell(*cell, visit);
  }

  static b2AABB SegmentBox(b2Vec2 p1, b2Vec2 d, float from, float to) {
    b2Vec2 a = p1 + from * d, b = p1 + to * d;
    return {b2Min(a, b), b2Max(a, b)};
  }
  // Whether the segment p1 + [0, maxFraction] * d meets `box` (Box2D's tree test).
  static bool Meets(const b2AABB& box, b2Vec2 p1, b2Vec2 d, float maxFraction) {
    if (!b2TestOverlap(box, SegmentBox(p1, d, 0, maxFraction))) return false;
    b2Vec2 v = b2Cross(1.0f, d);  // normal of the segment's line
    b2Vec2 c = box.GetCenter(), h = box.GetExtents();
    return b2Abs(b2Dot(v, p1 - c)) - b2Dot(b2Abs(v), h) <= 0;
  }
  // Cuts [t0, t1] to the part of p1 + t * d inside `box`; false when nothing is left.
  static bool Clip(const b2AABB& box, b2Vec2 p1, b2Vec2 d, double& t0, double& t1);

  // Calls visit(key) for the cells p1 + [t0, ...] * d passes through, in order, until the next
  // cell starts beyond min(t1, cut) (cut is re-read after every cell).
  template <typename V>
  void Walk(b2Vec2 p1, b2Vec2 d, double t0, double t1, const float& cut, V&& visit) const {
    const double ox = p1.x, oy = p1.y, dx = d.x, dy = d.y;
    const double size = cellSize;
    int32_t x = CellOf(float(ox + t0 * dx)), y = CellOf(float(oy + t0 * dy));
    const int32_t stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? 1 : -1;
    // Fractions at which the walk crosses into the next column and the next row.
    double crossX = dx == 0 ? INFINITY : ((x + (dx > 0 ? 1 : 0)) * size - ox) / dx;
    double crossY = dy == 0 ? INFINITY : ((y + (dy > 0 ? 1 : 0)) * size - oy) / dy;
    const double stepTX = dx == 0 ? INFINITY : size / std::fabs(dx);
    const double stepTY = dy == 0 ? INFINITY : size / std::fabs(dy);
    for (;;) {
      visit(Key(x, y));
      double next = std::min(crossX, crossY);
      if (next > std::min(t1, double(cut))) return;
      if (crossX <= crossY) {
        x += stepX;
        crossX += stepTX;
      } else {
        y += stepY;
        crossY += stepTY;
      }
    }
  }

  int32_t CellOf(float v) const {
    // Clamped first: far-off but finite coordinates must not overflow the cast.
    float cell = std::floor(v * perCell);
    return static_cast<int32_t>(std::clamp(cell, -1.0e9f, 1.0e9f));
  }
  CellRange RangeOf(const b2AABB& box) const {
    return {CellOf(box.lowerBound.x), CellOf(box.lowerBound.y), CellOf(box.upperBound.x),
            CellOf(box.upperBound.y)};
  }
  bool Oversized(int32_t handle) const { return ranges[handle].Count() > kMaxCellsPerBox; }
  static b2AABB Padded(const b2AABB& box);
  Cell& CellFor(uint64_t key);
  void Place(const Cell& cell);
  void AddTo(Cell& cell, int32_t handle);
  void RemoveFrom(Cell& cell, int32_t handle);
  void Link(int32_t handle);
  void Unlink(int32_t handle);
  void NextStamp() const;

  float cellSize;
  float perCell;            // 1 / cellSize
  std::vector<Cell> table;  // size a power of two, at most half full
  struct Recent {
    uint64_t key = 0;
    int64_t slot = -1;
    bool valid = false;
  };
  mutable Recent recents[4];  // FindCell's last answers
  size_t cells = 0;           // slots in use
  std::vector<std::vector<int32_t>> spills;
  std::vector<int32_t> oversized;
  std::vector<Item> items;
  std::vector<CellRange> ranges;  // of each item, as linked
  std::vector<int32_t> freeHandles;
  int32_t live = 0;    // boxes held
  int32_t linked = 0;  // boxes held in cells (not oversized)
  b2AABB extent{};     // covers every box linked since the grid last held none in cells
  mutable uint32_t stamp = 0;
};

}  // namespace fen
