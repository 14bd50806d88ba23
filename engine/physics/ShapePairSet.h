// A set of pairs of (non-null) shapes in one flat table: open addressing, linear probing.
// The trigger system asks it several times for every trigger event, thousands a step in a
// crowded level, so a lookup touches one cache line instead of a node of a tree or a list.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace fen {

class ShapePairSet final {
 public:
  using Pair = std::pair<ShapeId, ShapeId>;

  bool Contains(const Pair& p) const {
    if (table.empty()) return false;
    Key k = KeyOf(p);
    for (size_t i = Home(k);; i = Next(i)) {
      if (table[i].Empty()) return false;
      if (table[i] == k) return true;
    }
  }
  // False when already there.
  bool Insert(const Pair& p) {
    if ((count + 1) * 2 > table.size()) Grow();
    Key k = KeyOf(p);
    size_t i = Home(k);
    for (; !table[i].Empty(); i = Next(i))
      if (table[i] == k) return false;
    table[i] = k;
    ++count;
    return true;
  }
  // False when it was not there.
  bool Erase(const Pair& p) {
    if (table.empty()) return false;
    Key k = KeyOf(p);
    size_t i = Home(k);
    for (; !(table[i] == k); i = Next(i))
      if (table[i].Empty()) return false;
    // Shifts later keys of the same run back, so no lookup ever stops at a hole too early.
    for (size_t j = Next(i);; j = Next(j)) {
      if (table[j].Empty()) break;
      size_t home = Home(table[j]);
      bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
      if (stays) continue;
      table[i] = table[j];
      i = j;
    }
    table[i] = Key{};
    --count;
    return true;
  }
  size_t Size() const { return count; }

 private:
  struct Key {
    uint64_t first = 0, second = 0;  // generation and index of each side; 0: a free slot
    bool Empty() const { return first == 0; }
    bool operator==(const Key&) const = default;
  };
  static uint64_t Pack(ShapeId s) { return uint64_t(s.generation) << 32 | s.index; }
  static Key KeyOf(const Pair& p) { return {Pack(p.first), Pack(p.second)}; }
  size_t Home(const Key& k) const {
    uint64_t h = (k.first * 0x9E3779B97F4A7C15ull) ^ (k.second * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 31;
    return size_t(h) & (table.size() - 1);
  }
  size_t Next(size_t i) const { return (i + 1) & (table.size() - 1); }
  void Grow() {
    std::vector<Key> old;
    old.swap(table);
    table.assign(old.empty() ? 64 : old.size() * 2, Key{});
    for (const Key& k : old) {
      if (k.Empty()) continue;
      size_t i = Home(k);
      while (!table[i].Empty()) i = Next(i);
      table[i] = k;
    }
  }

  std::vector<Key> table;  // size a power of two, at most half full
  size_t count = 0;
};

}  // namespace fen
