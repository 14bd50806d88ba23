/*
 * Builds each wait request on first use and hands out references to the shared one, with timed
 * waits looked up by their length.
 */
#include "engine/core/WaitFor.h"

#include <memory>

namespace fen {

std::unordered_map<float, WaitRequest, FloatComparer, FloatComparer>&
WaitFor::waitForSecondsDictionary() {
  static std::unordered_map<float, WaitRequest, FloatComparer, FloatComparer> cache;
  return cache;
}

const WaitRequest& WaitFor::Seconds(float seconds) {
  auto& cache = waitForSecondsDictionary();
  auto it = cache.find(seconds);
  if (it == cache.end()) it = cache.emplace(seconds, WaitSeconds(seconds)).first;
  return it->second;  // node-based map: the reference stays valid as the cache grows
}

const WaitRequest& WaitFor::FixedUpdate() {
  static const std::unique_ptr<WaitRequest> wait = std::make_unique<WaitRequest>(NextFixedStep());
  return *wait;
}

const WaitRequest& WaitFor::EndOfFrame() {
  // The `fen::` is needed: inside the class the plain name would find this member function instead
  // of the free one.
  static const std::unique_ptr<WaitRequest> wait = std::make_unique<WaitRequest>(fen::EndOfFrame());
  return *wait;
}

}  // namespace fen
