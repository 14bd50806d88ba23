// Weak references with a generation: a handle reads as null once its target is gone, so
// code may keep references across frames without ever touching freed memory.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace fen {

struct HandleId {
  uint32_t index = 0;  // 0 is the null handle
  uint32_t generation = 0;
  constexpr bool operator==(const HandleId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

class Handled;

// One table for every object and component of the program. Main thread only.
class HandleTable {
 public:
  static HandleId Register(Handled* target);
  static void Release(HandleId id);
  static Handled* Get(HandleId id) {
    auto& t = Slots();
    if (id.index == 0 || id.index >= t.size()) return nullptr;
    const Slot& s = t[id.index];
    return s.generation == id.generation ? s.target : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Slot {
    Handled* target = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
};

// Base of everything a Ref can point to. Not copyable: identity is the handle.
class Handled {
 public:
  Handled() : handle_(HandleTable::Register(this)) {}
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  virtual ~Handled() { HandleTable::Release(handle_); }
  HandleId Handle() const { return handle_; }
  // The engine's identity number of this thing (stable for its lifetime).
  uint64_t InstanceId() const { return (uint64_t(handle_.generation) << 32) | handle_.index; }

 private:
  HandleId handle_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                           // NOLINT
  Ref(T* target) : id_(target ? target->Handle() : HandleId{}) {}  // NOLINT: implicit by design
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  T* Get() const { return static_cast<T*>(HandleTable::Get(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }  // NOLINT
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  HandleId Id() const { return id_; }

 private:
  HandleId id_;
};

}  // namespace fen
