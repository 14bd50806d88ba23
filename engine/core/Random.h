// The seeded generator of the game (xoshiro128**): the same seed gives the same run. Each
// engine has its own, seeded from its options; the calls below draw from the current engine's.
#pragma once

#include <cstdint>

namespace fen {

struct RandomState {
  uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
  uint64_t seed = 0;
};

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  static uint32_t NextU32();
  // Integers in [min, max): the maximum is excluded; max <= min yields min.
  static int Range(int min, int max);
  // Floats in [min, max]: both ends included.
  static float Range(float min, float max);
  static float Value();  // [0, 1]
  // The current engine's generator; outside any engine, one generator for the process.
  static RandomState& State();
};

}  // namespace fen
