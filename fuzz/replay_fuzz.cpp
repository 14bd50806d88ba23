// Replay files, read from a path as --replay reads them.
#include "engine/app/Replay.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  fen::Replay::Load(fuzz::WriteScratch(fuzz::Bytes(data, size), "replay.json"));
  return 0;
}
