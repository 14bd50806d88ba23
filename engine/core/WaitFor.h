// Shared wait objects: routines that wait the same number of seconds share one.
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/core/Routine.h"

namespace fen {

// Float keys equal exactly when the floats are equal; hashed by the float's standard hash.
struct FloatComparer {
  bool operator()(float a, float b) const { return a == b; }
  size_t operator()(float f) const { return std::hash<float>{}(f); }
};

class WaitFor {
 public:
  static const WaitRequest& Seconds(float seconds);
  static const WaitRequest& FixedUpdate();
  static const WaitRequest& EndOfFrame();
  static std::unordered_map<float, WaitRequest, FloatComparer, FloatComparer>&
  waitForSecondsDictionary();
};

}  // namespace fen
