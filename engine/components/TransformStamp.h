// A transform's version taken at one moment. The version changes with every change of the
// transform's world pose (its own or an ancestor's), so while a fresh stamp equals a kept one
// the world pose is the one it was then: the renderers keep their bounds by it instead of
// recomputing world positions, rotations and scales every frame for things that stand still.
#pragma once

#include <cstdint>

#include "engine/core/Transform.h"

namespace fen {

class TransformStamp final {
 public:
  TransformStamp() = default;  // empty: equal to nothing
  explicit TransformStamp(const Transform& t) : transform_(&t), version_(t.Version()) {}
  bool operator==(const TransformStamp& o) const {
    return transform_ && transform_ == o.transform_ && version_ == o.version_;
  }

 private:
  const Transform* transform_ = nullptr;
  uint32_t version_ = 0;
};

}  // namespace fen
