/*
 * Exercises a preference store through its public calls on real files in a temporary directory.
 * Saved values are mostly checked by opening the same path again, so that one held only in memory
 * cannot pass for one on disk. The log is shared by the whole process, so the fixtures clear it
 * before each test and then look at its error lines to see that trouble is reported, and only
 * once. Process-wide state is kept from leaking: the file size limit is changed in a forked child,
 * and environment variables are put back by a scoped object.
 */
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/base/Log.h"
#include "tests/engine/prefs/FileBytes.h"
#include "tests/engine/prefs/TempDir.h"

namespace fen {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int>>;

// Counts error lines about anything, not just the store, so a test expecting 0 or 1 also catches
// unrelated errors.
int ErrorLines() {
  int count = 0;
  for (const LogLine& line : Log::Lines()) count += line.level == LogLevel::Error;
  return count;
}

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    ASSERT_FALSE(dir.Path().empty());
  }
  std::unique_ptr<PrefStore> OpenStore() { return PrefStore::Open(storePath); }

  TempDir dir;
  std::string storePath = dir.File("prefs.sqlite3");
};

TEST_F(PrefStoreTest, ValuesSurviveARestart) {
  {
    auto store = OpenStore();
    ASSERT_FALSE(store->InMemory());
    EXPECT_EQ(store->Path(), storePath);
    store->SetInt("coins", 120);
    store->SetInt("level", 3);
    // A second write to a key replaces its value; the list below must hold coins once, as 125.
    store->SetInt("coins", 125);
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = OpenStore();
  EXPECT_FALSE(store->InMemory());
  EXPECT_EQ(store->All(), (Entries{{"coins", 125}, {"level", 3}}));
  EXPECT_EQ(ErrorLines(), 0);
  EXPECT_FALSE(fs::exists(storePath + ".corrupt-1"));
}

TEST_F(PrefStoreTest, MissingKeysReadAsTheirDefault) {
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("never"), 0);
  EXPECT_EQ(store->GetInt("never", -7), -7);
  EXPECT_FALSE(store->HasKey("never"));

  // A stored zero is a value, not an absence.
  store->SetInt("zero", 0);
  EXPECT_TRUE(store->HasKey("zero"));
  EXPECT_EQ(store->GetInt("zero", 9), 0);

  store->DeleteKey("zero");
  store->DeleteKey("never");
  EXPECT_FALSE(store->HasKey("zero"));
  EXPECT_EQ(store->GetInt("zero", 9), 9);
  // The new store is opened before the assignment destroys the old one, so for a moment both are
  // open on the same file.
  store = OpenStore();
  EXPECT_FALSE(store->HasKey("zero"));
}

TEST_F(PrefStoreTest, DeleteAllEmptiesTheFile) {
  {
    auto store = OpenStore();
    for (int i = 0; i < 50; ++i) store->SetInt("key" + std::to_string(i), i);
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
    EXPECT_FALSE(store->HasKey("key7"));
    // Written after the wipe, so the reopened file shows both that the old keys are gone and that
    // the store still saves.
    store->SetInt("after", 1);
  }
  EXPECT_EQ(OpenStore()->All(), (Entries{{"after", 1}}));
}

std::string KeyFor(int value) {
  std::string key = "v";
  key += std::to_string(value);
  return key;
}

TEST_F(PrefStoreTest, EveryInt32RoundTripsExactly) {
  // Both ends of the range with their neighbours, the sign change around zero, and values at the
  // 16-bit limit, where a narrower or unsigned type would show.
  const int values[] = {INT_MIN, INT_MIN + 1, -65536, -1, 0, 1, 65535, INT_MAX - 1, INT_MAX};
  {
    auto store = OpenStore();
    for (int value : values) store->SetInt(KeyFor(value), value);
  }
  auto store = OpenStore();
  // The default, 42, is not among the values, so a lost key cannot pass for a stored one.
  for (int value : values) EXPECT_EQ(store->GetInt(KeyFor(value), 42), value);
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(PrefStoreTest, OddKeysAreStoredExactlyAsGiven) {
  const std::string keys[] = {
      "",
      " ",
      "a",
      std::string("a\0b", 3),  // must not collide with "a"
      "A",
      "it's",
      "\"quoted\"",
      "'); DROP TABLE prefs; --",
      "?1",
      "%s%n",
      "höhe",
      "\xF0\x9F\x90\x95",  // dog face
      "line\nbreak\ttab",
      "\xFF\xFE not utf-8",
      std::string(10000, 'k'),
  };
  // Holds the last value written to each key. Its order matters as well: std::string compares
  // bytes as unsigned, so "A" comes before "a" and the key starting with \xFF comes last, and All
  // must return that same order.
  std::map<std::string, int> expected;
  {
    auto store = OpenStore();
    int value = 1;
    for (const std::string& key : keys) {
      store->SetInt(key, value);
      expected[key] = value++;
    }
    // An empty view with no data behind it is still the empty key.
    store->SetInt(std::string_view(), -77);
    // The loop stored 1 under the empty key, so this replaces that entry and does not add another.
    expected[""] = -77;
  }
  auto store = OpenStore();
  EXPECT_EQ(store->All(), Entries(expected.begin(), expected.end()));
  EXPECT_TRUE(store->HasKey(std::string_view()));
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(PrefStoreTest, MemoryStoreNeverTouchesTheDisk) {
  auto store = PrefStore::Open(":memory:");
  EXPECT_TRUE(store->InMemory());
  EXPECT_EQ(store->Path(), ":memory:");
  store->SetInt("coins", 5);
  EXPECT_EQ(store->GetInt("coins"), 5);
  // Opened while the first store still holds coins, so each memory store has to be separate.
  EXPECT_TRUE(PrefStore::Open(":memory:")->All().empty());
  // Makes sure the name was not taken for an ordinary file in the working directory.
  EXPECT_FALSE(fs::exists(":memory:"));
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(PrefStoreTest, MissingDirectoriesAreCreated) {
  std::string nested = dir.File("a/b/c/prefs.sqlite3");
  PrefStore::Open(nested)->SetInt("coins", 3);
  EXPECT_TRUE(fs::is_regular_file(nested));
  auto store = PrefStore::Open(nested);
  EXPECT_FALSE(store->InMemory());
  EXPECT_EQ(store->GetInt("coins"), 3);
}

TEST_F(PrefStoreTest, UnusablePlaceFallsBackToMemory) {
  std::string blocker = dir.File("not-a-dir");
  // A regular file where a directory is needed blocks creating the store even for root, which a
  // permission change would not.
  WriteBytes(blocker, "keep me");
  std::string path = blocker + "/prefs.sqlite3";

  auto store = PrefStore::Open(path);
  EXPECT_TRUE(store->InMemory());
  // The path asked for is still reported, so it does not tell where values are kept; InMemory
  // does.
  EXPECT_EQ(store->Path(), path);
  EXPECT_TRUE(Log::ContainsError(path));
  EXPECT_TRUE(Log::ContainsError("memory"));
  store->SetInt("coins", 4);
  EXPECT_EQ(store->GetInt("coins"), 4);
  EXPECT_EQ(ReadBytes(blocker), "keep me");
}

TEST_F(PrefStoreTest, RemovedFileIsReportedOnceAndValuesStayInMemory) {
  auto store = OpenStore();
  store->SetInt("coins", 1);
  // On POSIX systems an open file can be unlinked, so the store goes on holding a file that no
  // longer has a name.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(storePath + suffix);
  Log::Clear();

  store->SetInt("coins", 2);
  store->SetInt("level", 3);
  store->DeleteKey("coins");
  store->SetInt("coins", 4);

  // Four changes were made after the removal, but the loss is reported once, not per change.
  EXPECT_EQ(ErrorLines(), 1);
  EXPECT_TRUE(Log::ContainsError(storePath));
  EXPECT_EQ(store->All(), (Entries{{"coins", 4}, {"level", 3}}));
}

// Runs in a child with writes to files forbidden, as on a full disk; returns what went wrong.
int WriteWithFullDisk(const std::string& path) {
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error the store can handle.
  signal(SIGXFSZ, SIG_IGN);
  Log::Clear();
  auto store = PrefStore::Open(path);
  if (store->InMemory()) return 10;
  rlimit normal{};
  getrlimit(RLIMIT_FSIZE, &normal);
  rlimit full = normal;
  // Only the soft limit is lowered, because an ordinary process may raise it again up to the hard
  // limit. It happens after opening, so the store already exists on disk.
  full.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &full);
  for (int i = 1; i <= 20; ++i) store->SetInt("coins", i);
  if (ErrorLines() != 1 || !Log::ContainsError(path)) return 11;
  if (store->GetInt("coins") != 20) return 12;

  setrlimit(RLIMIT_FSIZE, &normal);
  // With the limit back, this write must reach the file without another error line; the count
  // still includes the one from the failures.
  store->SetInt("coins", 1000);
  store.reset();
  if (ErrorLines() != 1) return 13;
  if (PrefStore::Open(path)->GetInt("coins") != 1000) return 14;
  return 0;
}

TEST_F(PrefStoreTest, FullDiskIsReportedOnceAndWritingResumesAfterwards) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The limit and the ignored signal stay in the child. _exit ends it without running the parent's
  // exit handlers or the remaining tests, and the exit code is all that comes back.
  if (child == 0) _exit(WriteWithFullDisk(storePath));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // 10: no store on disk; 11: not exactly one error line; 12: value lost from memory;
  // 13: the write after recovery failed; 14: it was not on disk.
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Sets or clears one environment variable for the life of the object.
class ScopedEnv {
 public:
  // The name is kept as a pointer and must outlive the object, as string literals do. The old
  // value is copied, because setenv may invalidate what getenv returned.
  ScopedEnv(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name)) saved = old;
    Set(value);
  }
  // A variable that was not set is removed again, which is different from leaving it empty.
  ~ScopedEnv() { Set(saved ? saved->c_str() : nullptr); }

 private:
  void Set(const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  const char* name;
  std::optional<std::string> saved;
};

TEST(PrefStoreDefaultPath, FollowsTheXdgDataDirectory) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // Only an absolute XDG_DATA_HOME is followed; unset, empty and relative values all fall back to
  // the home directory.
  const Case cases[] = {
      {"/data", "/home/u", "/data/fennick/prefs.sqlite3"},
      {nullptr, "/home/u", "/home/u/.local/share/fennick/prefs.sqlite3"},
      {"", "/home/u", "/home/u/.local/share/fennick/prefs.sqlite3"},
      {"relative/dir", "/home/u", "/home/u/.local/share/fennick/prefs.sqlite3"},
  };
  for (const Case& c : cases) {
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(PrefStore::DefaultPath(), c.expected)
        << "XDG_DATA_HOME=" << (c.dataHome ? c.dataHome : "(unset)");
  }
}

// A store that must not be written keeps its values for the run, says once that changes
// cannot be saved, and leaves the file exactly as it was.
class ReadOnlyStoreTest : public PrefStoreTest {
 protected:
  void SetUp() override {
    PrefStoreTest::SetUp();
    // An ordinary store writes the value and closes at the end of the statement, so the snapshot
    // is taken of a file at rest.
    OpenStore()->SetInt("Coins", 25);
    before = Snapshot(storePath);
    Log::Clear();
  }
  // Takes the store over so that it can be closed before the file is compared, since closing could
  // still write. Both phrases must be in the log before the first change, and with one error line
  // in total they belong to the same line.
  void ExpectReadOnly(std::unique_ptr<PrefStore> store) {
    EXPECT_EQ(store->GetInt("Coins"), 25);
    EXPECT_TRUE(Log::ContainsError("preference store " + storePath + ": read-only"));
    EXPECT_TRUE(Log::ContainsError("changes cannot be saved"));
    store->SetInt("Coins", 30);
    EXPECT_EQ(store->GetInt("Coins"), 30);  // for this run
    EXPECT_EQ(ErrorLines(), 1);
    store.reset();
    EXPECT_EQ(Snapshot(storePath), before);
    EXPECT_FALSE(fs::exists(storePath + ".corrupt-1"));
  }
  // decltype does not evaluate the call, so no path is read here.
  decltype(Snapshot("")) before;
};

TEST_F(ReadOnlyStoreTest, OpenedReadOnlyKeepsTheValues) {
  ExpectReadOnly(PrefStore::OpenReadOnly(storePath));
  // Still 25 through an ordinary open, so the 30 set during the read-only run was not saved.
  EXPECT_EQ(OpenStore()->GetInt("Coins"), 25);
}

// Permissions bind an ordinary user only; as root the folder stays writable, so skip there.
TEST_F(ReadOnlyStoreTest, AFolderTheUserMayNotWriteIsOpenedReadOnly) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write a read-only folder";
  // The store file keeps its own permissions; what is lost is the right to create files beside it,
  // such as SQLite's journal.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  ExpectReadOnly(OpenStore());
  // Write permission is given back so that the folder's contents can be removed again.
  fs::permissions(dir.Path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace fen
