// A short list of plain values kept inside its owner while it holds at most N of them, and on
// the heap beyond. The world's records mostly hold one fixture, one grid handle and one shape:
// reading them through a separate heap block costs a cache miss per record, which a crowd of
// movers pays thousands of times a step.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace fen {

template <class T, size_t N>
class InlineList final {
  static_assert(std::is_trivially_copyable_v<T>, "values are copied as bytes");
  static_assert(N > 0);

 public:
  InlineList() = default;
  InlineList(const InlineList&) = default;
  InlineList& operator=(const InlineList&) = default;
  InlineList(InlineList&& o) noexcept : size_(o.size_), spilled_(std::move(o.spilled_)) {
    std::copy(o.inline_, o.inline_ + N, inline_);
    o.clear();
  }
  InlineList& operator=(InlineList&& o) noexcept {
    if (this == &o) return *this;
    size_ = o.size_;
    spilled_ = std::move(o.spilled_);
    std::copy(o.inline_, o.inline_ + N, inline_);
    o.clear();
    return *this;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Once spilled, the values stay on the heap until clear().
  T* data() { return spilled_.empty() ? inline_ : spilled_.data(); }
  const T* data() const { return spilled_.empty() ? inline_ : spilled_.data(); }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }

  void push_back(const T& value) {
    if (spilled_.empty() && size_ < N) {
      inline_[size_++] = value;
      return;
    }
    if (spilled_.empty()) spilled_.assign(inline_, inline_ + size_);
    spilled_.push_back(value);
    ++size_;
  }
  void clear() {
    spilled_.clear();
    size_ = 0;
  }
  // Removes every value equal to `value`, keeping the order of the rest.
  void erase(const T& value) {
    if (!spilled_.empty()) {
      std::erase(spilled_, value);
      size_ = uint32_t(spilled_.size());
      return;
    }
    size_ = uint32_t(std::remove(inline_, inline_ + size_, value) - inline_);
  }

 private:
  T inline_[N] = {};
  uint32_t size_ = 0;
  std::vector<T> spilled_;  // every value while more than N were held since the last clear()
};

}  // namespace fen
