// The one seeded generator of the game (xoshiro128**): the same seed gives the same run.
#pragma once

#include <cstdint>

namespace fen {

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
};

}  // namespace fen
