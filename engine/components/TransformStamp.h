// The versions of a transform and of each of its ancestors, taken at one moment. A transform's
// world pose depends on nothing else, so while a fresh stamp equals a kept one the world pose
// is the one it was then: the renderers keep their bounds by it instead of recomputing world
// positions, rotations and scales every frame for things that stand still.
#pragma once

#include <cstdint>

#include "engine/core/Transform.h"

namespace fen {

class TransformStamp final {
 public:
  TransformStamp() = default;
  explicit TransformStamp(const Transform& t) {
    for (const Transform* at = &t; at; at = at->Parent()) {
      if (depth == kDepth) {
        depth = kTooDeep;  // never equal to anything: deep chains are simply recomputed
        return;
      }
      chain[depth] = at;
      versions[depth] = at->Version();
      ++depth;
    }
  }
  bool operator==(const TransformStamp& o) const {
    if (depth != o.depth || depth == kTooDeep || depth == 0) return false;
    for (int i = 0; i < depth; ++i)
      if (chain[i] != o.chain[i] || versions[i] != o.versions[i]) return false;
    return true;
  }

 private:
  static constexpr int kDepth = 6;
  static constexpr int kTooDeep = kDepth + 1;
  const Transform* chain[kDepth] = {};
  uint32_t versions[kDepth] = {};
  int depth = 0;  // 0: empty
};

}  // namespace fen
