// Counts heap allocations so that a per-frame allocation sneaking into Update is caught. The
// replacement operators below serve this whole test program; sanitizer builds keep their own
// allocator and skip the count.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/animation/AnimatorRuntime.h"
#include "tests/engine/animation/AnimationTestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#define FEN_COUNT_ALLOCATIONS 0
#else
#define FEN_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> allocations{0};
}  // namespace

#if FEN_COUNT_ALLOCATIONS
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace fen::test {
namespace {

TEST_F(AnimationTest, UpdateDoesNotAllocateOnceWarm) {
  if (!FEN_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under sanitizers";
  auto controller = ControllerFile("hero.anim.json");
  std::vector<AnimatorRuntime> heroes(8, AnimatorRuntime(controller));
  std::vector<AnimationEvent> fired;
  fired.reserve(64);
  auto frame = [&](int i) {
    for (AnimatorRuntime& hero : heroes) {
      hero.SetFloat("speed", (i / 20) % 2 ? 1.0f : 0.0f);
      hero.SetBool("isGrounded", i % 30 < 20);
      hero.SetFloat("height_speed", i % 30 < 25 ? 3.0f : -3.0f);
      if (i % 45 == 0) hero.SetTrigger("melee_attack");
      fired.clear();
      hero.Update(1.0f / 60.0f, fired);
    }
  };
  for (int i = 0; i < 60; ++i) frame(i);
  const long before = allocations.load();
  for (int i = 60; i < 660; ++i) frame(i);
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace fen::test
