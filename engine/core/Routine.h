// Resumable routines: C++20 coroutines owned by a component and advanced by the scene's frame
// loop. A routine body reads like the numbered steps of a behaviour:
//
//   fen::Routine Blink() {
//     co_await fen::WaitSeconds(0.5f);   // scaled time: frozen while the time scale is 0
//     sprite->enabled = false;
//     co_await fen::NextFrame();
//   }
//
// Wait objects only describe a wait, so one may be awaited by any number of routines at once.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace fen {

enum class WaitKind : uint8_t {
  None,
  NextFrame,
  ScaledSeconds,
  RealSeconds,
  EndOfFrame,
  FixedStep
};

// A shared, immutable wait description.
struct WaitRequest {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
};

struct RoutinePromise;

class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(h_, {}); }
  bool Valid() const { return bool(h_); }

  // Awaiting a routine inside another runs it as a nested step; the outer one goes on when
  // the inner one ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset();
  Handle h_;
};

struct RoutinePromise {
  WaitRequest wait{WaitKind::None, 0};
  bool scheduled = false;   // false until the scheduler has turned `wait` into `until`
  double until = 0;         // for timed waits: the clock value at which the wait is over
  uint64_t readyFrame = 0;  // not resumed before this frame
  std::coroutine_handle<RoutinePromise> child;   // nested routine being awaited, if any
  std::coroutine_handle<RoutinePromise> parent;  // set while nested
  Routine::Handle ownedChild;                    // the nested routine's frame, destroyed with us

  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle h) noexcept {
      auto parent = h.promise().parent;
      if (parent) {
        parent.promise().child = {};
        return parent;  // the outer routine continues at once
      }
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { std::terminate(); }
  ~RoutinePromise() {
    if (ownedChild) ownedChild.destroy();
  }

  // The awaiters below record the wait here; the scheduler reads it.
  struct WaitAwaiter {
    WaitRequest what;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
      h.promise().wait = what;
      h.promise().scheduled = false;
    }
    void await_resume() const noexcept {}
  };
  WaitAwaiter await_transform(const WaitRequest& w) { return {w}; }
  Routine&& await_transform(Routine&& r) { return std::move(r); }
};

inline void Routine::Reset() {
  if (h_) h_.destroy();
  h_ = {};
}

inline std::coroutine_handle<> Routine::await_suspend(
    std::coroutine_handle<RoutinePromise> parent) noexcept {
  auto& pp = parent.promise();
  if (pp.ownedChild) pp.ownedChild.destroy();  // a finished earlier nested routine
  h_.promise().parent = parent;
  pp.child = h_;
  pp.ownedChild = Release();
  pp.wait = {WaitKind::None, 0};
  // The nested routine runs its first step at once, like a routine that has just started.
  return pp.child;
}

// Waits, as values a routine awaits.
inline WaitRequest WaitSeconds(float seconds) {
  return {WaitKind::ScaledSeconds, seconds};
}
inline WaitRequest WaitRealSeconds(float seconds) {
  return {WaitKind::RealSeconds, seconds};
}
inline WaitRequest NextFrame() {
  return {WaitKind::NextFrame, 0};
}
inline WaitRequest EndOfFrame() {
  return {WaitKind::EndOfFrame, 0};
}
inline WaitRequest NextFixedStep() {
  return {WaitKind::FixedStep, 0};
}

// Identifies a started routine so it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace fen
