// Animation controllers and override sets, from their text.
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverride.h"
#include "fuzz/FuzzSupport.h"

// The first byte only picks the parser: even for a controller, odd for an override set. Empty
// input goes to the override parser, where substr(1) would throw.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string_view text = fuzz::Bytes(data, size);
  if (size > 0 && data[0] % 2 == 0)
    fen::AnimatorController::LoadFromString(text.substr(1), "fuzz.controller.json");
  else
    fen::AnimatorOverride::LoadFromString(text.substr(size > 0 ? 1 : 0), "fuzz.override.json");
  return 0;
}
