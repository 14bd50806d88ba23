/*
 * Hands out index-and-generation ids for live objects and reuses the slots of released ones.
 * Register takes the most recently freed slot or grows the table. Release empties the slot and
 * moves its generation on, so ids still held elsewhere stop matching in Get.
 */
#include "engine/core/Handle.h"

#include <cassert>

namespace fen {
namespace {
// Never freed: handles may be released by objects torn down during static destruction.
std::vector<uint32_t>& FreeList() {
  static auto* free = new std::vector<uint32_t>();
  return *free;
}
size_t& Live() {
  static size_t live = 0;
  return live;
}
}  // namespace

std::vector<HandleTable::Slot>& HandleTable::Slots() {
  static auto* slots = new std::vector<Slot>(1);  // slot 0 stays the null handle
  return *slots;
}

HandleId HandleTable::Register(Handled* target) {
  auto& slots = Slots();
  auto& free = FreeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].target = target;
  ++Live();
  return {index, slots[index].generation};
}

void HandleTable::Release(HandleId id) {
  auto& slots = Slots();
  assert(
      (id.index == 0 || (id.index < slots.size() && slots[id.index].generation == id.generation)) &&
      "a handle is released once, by its owner");
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation)
    return;
  Slot& s = slots[id.index];
  s.target = nullptr;
  // Slot 5 at generation 1 becomes generation 2: an old {5, 1} now reads as null, and the next
  // owner of the slot gets {5, 2}.
  ++s.generation;
  // On wrap-around 0 is skipped, because slots start at generation 1.
  if (s.generation == 0) s.generation = 1;
  FreeList().push_back(id.index);
  --Live();
}

size_t HandleTable::LiveCount() {
  return Live();
}

}  // namespace fen
