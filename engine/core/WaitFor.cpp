#include "engine/core/WaitFor.h"

#include <memory>

namespace fen {

std::unordered_map<float, WaitSpec, FloatComparer, FloatComparer>&
WaitFor::waitForSecondsDictionary() {
  static std::unordered_map<float, WaitSpec, FloatComparer, FloatComparer> cache;
  return cache;
}

const WaitSpec& WaitFor::Seconds(float seconds) {
  auto& cache = waitForSecondsDictionary();
  auto it = cache.find(seconds);
  if (it == cache.end()) it = cache.emplace(seconds, WaitSeconds(seconds)).first;
  return it->second;  // node-based map: the reference stays valid as the cache grows
}

const WaitSpec& WaitFor::FixedUpdate() {
  static const std::unique_ptr<WaitSpec> wait = std::make_unique<WaitSpec>(NextFixedStep());
  return *wait;
}

const WaitSpec& WaitFor::EndOfFrame() {
  static const std::unique_ptr<WaitSpec> wait = std::make_unique<WaitSpec>(fen::EndOfFrame());
  return *wait;
}

}  // namespace fen
