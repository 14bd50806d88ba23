// Records addressed by generation-checked handles. Slots are reused; a stale handle finds nothing.
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <vector>

namespace fen {

template <typename Record, typename Id>
class SlotTable {
 public:
  // Stores `record` and returns its new handle; `record.id` is set to it.
  Id Add(Record record) {
    uint32_t index;
    if (freeSlots.empty()) {
      index = static_cast<uint32_t>(slots.size());
      slots.emplace_back();
    } else {
      index = freeSlots.back();
      freeSlots.pop_back();
    }
    Slot& slot = slots[index];
    if (++slot.generation == 0) slot.generation = 1;  // 0 is the null handle
    Id id{index, slot.generation};
    record.id = id;
    slot.record.emplace(std::move(record));
    return id;
  }

  Record* Find(Id id) {
    if (id.index >= slots.size()) return nullptr;
    Slot& slot = slots[id.index];
    return slot.generation == id.generation && slot.record ? &*slot.record : nullptr;
  }
  const Record* Find(Id id) const { return const_cast<SlotTable*>(this)->Find(id); }

  // The live record at a slot index (as kept in Box2D user data); the slot must be live.
  Record& AtIndex(uint32_t index) {
    assert(index < slots.size() && slots[index].record && "a live slot");
    return *slots[index].record;
  }
  const Record& AtIndex(uint32_t index) const {
    return const_cast<SlotTable*>(this)->AtIndex(index);
  }

  void Remove(Id id) {
    if (!Find(id)) return;
    slots[id.index].record.reset();
    freeSlots.push_back(id.index);
  }

  template <typename F>
  void ForEach(F&& f) {
    for (Slot& slot : slots)
      if (slot.record) f(*slot.record);
  }
  template <typename F>
  void ForEach(F&& f) const {
    for (const Slot& slot : slots)
      if (slot.record) f(*slot.record);
  }

 private:
  struct Slot {
    uint32_t generation = 0;
    std::optional<Record> record;
  };
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
};

}  // namespace fen
