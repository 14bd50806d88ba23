// Preference store costs: a durable write is an fsync'd SQLite commit; reads come from memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

// A store file in a fresh directory under /tmp, removed afterwards.
class BenchStoreDir {
 public:
  BenchStoreDir() {
    char name[] = "/tmp/fennick-prefs-bench-XXXXXX";
    if (const char* made = mkdtemp(name)) dir = made;
  }
  ~BenchStoreDir() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::string StorePath() const { return dir + "/prefs.sqlite3"; }

 private:
  std::string dir;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("level" + std::to_string(i) + "_best_time");
  return keys;
}

// A durable write waits on the disk, not the CPU, so its cost is wall-clock time.
class WallTimer {
 public:
  WallTimer() : start(std::chrono::steady_clock::now()) {}
  double Microseconds() const {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start;
};

void ReportPerWrite(benchmark::State& state, const WallTimer& timer) {
  state.counters["us_per_write"] = timer.Microseconds() / static_cast<double>(state.iterations());
}

// One key rewritten, as a score counter would be.
void BM_PrefDurableWriteSameKey(benchmark::State& state) {
  fen::Log::SetEcho(false);
  BenchStoreDir dir;
  auto store = fen::PrefStore::Open(dir.StorePath());
  int value = 0;
  WallTimer timer;
  for (auto _ : state) store->SetInt("coins", ++value);
  ReportPerWrite(state, timer);
}
BENCHMARK(BM_PrefDurableWriteSameKey)
    ->Iterations(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// A thousand different keys, so the table grows while it is written.
void BM_PrefDurableWriteNewKeys(benchmark::State& state) {
  fen::Log::SetEcho(false);
  BenchStoreDir dir;
  auto store = fen::PrefStore::Open(dir.StorePath());
  std::vector<std::string> keys = Keys(1000);
  int value = 0;
  WallTimer timer;
  for (auto _ : state) {
    store->SetInt(keys[value % keys.size()], value);
    ++value;
  }
  ReportPerWrite(state, timer);
}
BENCHMARK(BM_PrefDurableWriteNewKeys)
    ->Iterations(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void BM_PrefRead(benchmark::State& state) {
  fen::Log::SetEcho(false);
  BenchStoreDir dir;
  auto store = fen::PrefStore::Open(dir.StorePath());
  std::vector<std::string> keys = Keys(1000);
  for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(keys[next++ % keys.size()]));
}
BENCHMARK(BM_PrefRead);

void BM_PrefReadMissingKey(benchmark::State& state) {
  fen::Log::SetEcho(false);
  auto store = fen::PrefStore::Open(":memory:");
  for (const std::string& key : Keys(1000)) store->SetInt(key, 1);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("never_set", -1));
}
BENCHMARK(BM_PrefReadMissingKey);

// Start-up cost: open, check and load a store of a thousand keys.
void BM_PrefOpenThousandKeys(benchmark::State& state) {
  fen::Log::SetEcho(false);
  BenchStoreDir dir;
  {
    auto store = fen::PrefStore::Open(dir.StorePath());
    std::vector<std::string> keys = Keys(1000);
    for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
  }
  for (auto _ : state) benchmark::DoNotOptimize(fen::PrefStore::Open(dir.StorePath()));
}
BENCHMARK(BM_PrefOpenThousandKeys)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
