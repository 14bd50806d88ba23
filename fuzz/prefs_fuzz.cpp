// The preference store file: whatever bytes lie at the store's path, opening it never fails
// the game, and a store that opens takes a write.
#include <unistd.h>

#include "engine/prefs/PrefStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string& path = fuzz::WriteScratch(fuzz::Bytes(data, size), "prefs.sqlite3");
  for (const char* extra : {"-wal", "-shm", ".corrupt-1"}) unlink((path + extra).c_str());
  auto store = fen::PrefStore::Open(path);
  store->SetInt("Coins", 25);
  store.reset();
  for (const char* extra : {"-wal", "-shm", ".corrupt-1"}) unlink((path + extra).c_str());
  return 0;
}
