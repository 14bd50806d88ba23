// A sparse uniform grid of boxes, for the trigger pass: finding the bodyless triggers near a
// shape costs the same however many triggers the level holds (a Box2D tree query grows with
// the tree).
#pragma once

#include <box2d/b2_collision.h>

#include <cstdint>
#include <vector>

namespace fen {

class TriggerGrid final {
 public:
  explicit TriggerGrid(float cellSize_ = 4.0f) : cellSize(cellSize_) {}

  // Adds `box` and returns its handle; `data` is handed back by Query.
  int32_t Insert(const b2AABB& box, const void* data);
  void Remove(int32_t handle);
  void Move(int32_t handle, const b2AABB& box);

  // Calls f(data) once for every box overlapping `box`.
  template <typename F>
  void Query(const b2AABB& box, F&& f) const {
    NextStamp();
    auto visit = [&](int32_t handle) {
      const Item& item = items[handle];
      if (item.stamp == stamp) return;
      item.stamp = stamp;
      if (b2TestOverlap(item.box, box)) f(item.data);
    };
    for (int32_t handle : oversized) visit(handle);
    CellRange range = RangeOf(box);
    if (range.Count() > kMaxCellsPerBox) {
      for (int32_t handle = 0; handle < static_cast<int32_t>(items.size()); ++handle)
        if (items[handle].data) visit(handle);
      return;
    }
    for (int32_t y = range.y0; y <= range.y1; ++y)
      for (int32_t x = range.x0; x <= range.x1; ++x) {
        int32_t list = FindCell(Key(x, y));
        if (list < 0) continue;
        for (int32_t handle : cellLists[list]) visit(handle);
      }
  }

 private:
  // A box spanning more cells than this (a level-wide kill zone) is kept on a list that every
  // query checks, so it costs neither memory per cell nor time per insert.
  static constexpr int64_t kMaxCellsPerBox = 1024;

  struct CellRange {
    int32_t x0, y0, x1, y1;
    int64_t Count() const { return int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1); }
  };
  struct Slot {
    uint64_t key = 0;
    int32_t list = -1;  // -1: empty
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
  // Cell list of `key`, or -1. The table is open-addressed so a lookup touches one or two
  // cache lines; cells are never removed, only emptied, so probing needs no tombstones.
  int32_t FindCell(uint64_t key) const {
    if (table.empty()) return -1;
    size_t mask = table.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      if (table[i].list < 0) return -1;
      if (table[i].key == key) return table[i].list;
    }
  }
  std::vector<int32_t>& CellFor(uint64_t key);
  void Place(const Slot& slot);
  int32_t CellOf(float v) const;
  CellRange RangeOf(const b2AABB& box) const;
  void Link(int32_t handle);
  void NextStamp() const;
  void Unlink(int32_t handle);

  float cellSize;
  std::vector<Slot> table;  // size a power of two, at most half full
  std::vector<std::vector<int32_t>> cellLists;
  std::vector<int32_t> oversized;
  std::vector<Item> items;
  std::vector<int32_t> freeHandles;
  mutable uint32_t stamp = 0;
};

}  // namespace fen
