/*
 * Expands a 64-bit seed into four state words and turns each 32-bit draw into an integer or a
 * float. Both ranges and Value take their bits from NextU32, which advances the state that State()
 * picks, so one extra draw shifts the results that follow.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace fen {
namespace {
RandomState& S() {
  return Random::State();
}
uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

RandomState& Random::State() {
  if (Engine* e = Engine::Current()) return e->GetRandom();
  static RandomState detached;
  return detached;
}

void Random::Seed(uint64_t seed) {
  RandomState& st = S();
  st.seed = seed;
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  st.s[0] = uint32_t(a);
  st.s[1] = uint32_t(a >> 32);
  st.s[2] = uint32_t(b);
  st.s[3] = uint32_t(b >> 32);
  // An all-zero state would yield zeros for good.
  if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
}
uint64_t Random::CurrentSeed() {
  return S().seed;
}

uint32_t Random::NextU32() {
  uint32_t* s = S().s;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  // An empty range makes no draw, so the sequence stays put.
  if (max <= min) return min;
  uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Scales the draw: for Range(0, 10), 0x80000000 * 10 >> 32 gives 5.
  return int(int64_t(min) + int64_t((uint64_t(NextU32()) * span) >> 32));
}

float Random::Value() {
  return float(NextU32() >> 8) / float((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

}  // namespace fen
