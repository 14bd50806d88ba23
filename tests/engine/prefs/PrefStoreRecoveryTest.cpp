// A store file that cannot be used must be reported, kept aside untouched and replaced by a
// working store, so a player never loses the game, nor the data, to a bad file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <functional>

#include "engine/base/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/engine/prefs/FileBytes.h"
#include "tests/engine/prefs/TempDir.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

// A linear congruential generator, so a seed gives the same bytes on each run and a failure can be
// repeated. Unsigned overflow wraps by definition, and the byte comes from bits 16 to 23 because
// the lowest bits of such a generator repeat quickly.
std::string PseudoRandomBytes(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<char>(seed >> 16);
  }
  return bytes;
}

// sqlite3_open creates a missing file, so this serves both to build another program's database and
// to alter a store that MakeStore has just closed.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real store big enough to span several pages.
void MakeStore(const std::string& path) {
  // The store closes when this function returns, so callers can resize or alter the file with no
  // connection left on it.
  auto store = PrefStore::Open(path);
  for (int i = 0; i < 500; ++i)
    store->SetInt("a rather long key name number " + std::to_string(i), i);
}

void Truncate(const std::string& path, bool onPageBoundary) {
  MakeStore(path);
  uintmax_t size = fs::file_size(path);
  ASSERT_GE(size, 4u * 4096u);
  // For a file of 9 pages, 36864 bytes, half is 18432. Rounded down to whole pages that gives
  // 16384, a cut on a boundary; otherwise 18532, which is inside a page. The extra 100 keeps the
  // second cut off a boundary when half the size is itself a whole number of pages.
  fs::resize_file(path, onPageBoundary ? size / 2 / 4096 * 4096 : size / 2 + 100);
}

// Another program's WAL-mode database caught with commits still only in its journal: copied
// while its connection is open, so closing it cannot fold the journal back in.
void MakeForeignWithLiveJournal(const std::string& path) {
  std::string origin = path + ".origin";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(origin.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; CREATE TABLE scores(name TEXT, points INTEGER);"
               "INSERT INTO scores VALUES('rex', 10)",
               nullptr, nullptr, nullptr);
  fs::copy_file(origin, path);
  fs::copy_file(origin + "-wal", path + "-wal");
  // Closing the last connection folds the journal into the origin and removes it, so only the main
  // file is left to delete. The copies at the path are not affected.
  sqlite3_close(db);
  fs::remove(origin);
  ASSERT_GT(fs::file_size(path + "-wal"), 0u);
}

// One way for a store path to be unusable. The make function must leave something at the path,
// since the test refuses to start from an empty snapshot.
struct BadStoreCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* problem;  // in the error line, with the path
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const BadStoreCase& c, std::ostream* out) {
  *out << c.name;
}

// The expected words differ with what gives the file away. A cut inside a page leaves a size that
// is no whole number of pages, while a cut on a boundary leaves whole pages but too few of them,
// hence two different messages.
const BadStoreCase kBadStores[] = {
    {"random bytes", [](const std::string& p) { WriteBytes(p, PseudoRandomBytes(8192, 7)); },
     "not a database"},
    {"a few bytes of text", [](const std::string& p) { WriteBytes(p, "hello"); }, "not a database"},
    {"random bytes with a journal beside them",
     [](const std::string& p) {
       WriteBytes(p, PseudoRandomBytes(4096, 1));
       WriteBytes(p + "-wal", PseudoRandomBytes(5000, 2));
     },
     "not a database"},
    {"store cut short mid-page", [](const std::string& p) { Truncate(p, false); }, "cut short"},
    {"store cut short on a page boundary", [](const std::string& p) { Truncate(p, true); },
     "malformed"},
    {"another program's database",
     [](const std::string& p) { RunSql(p, "CREATE TABLE scores(name TEXT, points INTEGER)"); },
     "not a preference store"},
    {"another program's database with a live journal", MakeForeignWithLiveJournal,
     "not a preference store"},
    {"a prefs table of the wrong shape",
     [](const std::string& p) { RunSql(p, "CREATE TABLE prefs(key TEXT, value TEXT, extra)"); },
     "not a preference store"},
    {"our table with an extra one",
     [](const std::string& p) {
       MakeStore(p);
       RunSql(p, "CREATE TABLE notes(text TEXT)");
     },
     "tables"},
    {"a value beyond 32 bits",
     [](const std::string& p) {
       MakeStore(p);
       // This is 2 to the 40th, which SQLite stores without complaint but an int cannot hold.
       // MakeStore writes each value once, so exactly one row changes.
       RunSql(p, "UPDATE prefs SET value = 1099511627776 WHERE value = 5");
     },
     "32 bits"},
    {"a directory",
     [](const std::string& p) {
       // The file inside gives the snapshot something to compare, as an empty directory would
       // yield an empty one.
       fs::create_directory(p);
       WriteBytes(p + "/inside.txt", "someone's file");
     },
     "directory"},
};

class PrefStoreRecoveryTest : public ::testing::TestWithParam<BadStoreCase> {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    ASSERT_FALSE(dir.Path().empty());
  }

  TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::string storePath = dir.File("prefs.sqlite3");
};

// The one error line that names the file.
std::string ErrorAbout(const std::string& path) {
  for (const LogLine& line : Log::Lines())
    if (line.level == LogLevel::Error && line.text.find(path) != std::string::npos)
      return line.text;
  return {};
}

TEST_P(PrefStoreRecoveryTest, BadFileIsReportedKeptAsideAndReplaced) {
  GetParam().make(storePath);
  auto before = Snapshot(storePath);
  auto walBefore = Snapshot(storePath + "-wal");
  ASSERT_FALSE(before.empty());
  // Making the bad file may itself have opened a store, so the log is emptied to leave only what
  // the next Open writes.
  Log::Clear();

  auto store = PrefStore::Open(storePath);

  std::string error = ErrorAbout(storePath);
  EXPECT_NE(error.find(GetParam().problem), std::string::npos) << "error line: " << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  std::string aside = storePath + ".corrupt-1";
  EXPECT_EQ(Snapshot(aside), before);
  // Reading a WAL-mode file makes SQLite add an empty journal, which goes along with it.
  auto walAside = Snapshot(aside + "-wal");
  // The allowance is narrow: no journal beforehand, and a kept one of zero bytes. Anything else
  // must match exactly.
  if (walBefore.empty() && walAside == decltype(walAside){{"", ""}}) walAside.clear();
  EXPECT_EQ(walAside, walBefore);
  EXPECT_TRUE(Log::Contains(aside));

  // Checked first because a store in memory would also be empty and accept values, and so pass the
  // next lines.
  ASSERT_FALSE(store->InMemory());
  EXPECT_TRUE(store->All().empty());
  store->SetInt("coins", 9);
  // Closed before reopening, so the 9 read back has to come from the file.
  store.reset();
  Log::Clear();
  EXPECT_EQ(PrefStore::Open(storePath)->GetInt("coins"), 9);
  EXPECT_TRUE(ErrorAbout(storePath).empty());
  EXPECT_FALSE(fs::exists(storePath + ".corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreRecoveryTest, ::testing::ValuesIn(kBadStores),
                         [](const ::testing::TestParamInfo<BadStoreCase>& info) {
                           // googletest allows only letters, digits and underscores here, so "a
                           // directory" becomes a_directory. Names must still differ after this
                           // replacement.
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// Reuses the setup for tests without a parameter. TEST_F and TEST_P cannot share one suite, and
// GetParam must not be called from here.
class PrefStoreKeptFilesTest : public PrefStoreRecoveryTest {};

TEST_F(PrefStoreKeptFilesTest, ASecondBadFileDoesNotOverwriteTheFirst) {
  std::string first = PseudoRandomBytes(4096, 11);
  std::string second = PseudoRandomBytes(4096, 12);
  WriteBytes(storePath, first);
  PrefStore::Open(storePath)->SetInt("coins", 1);
  // The temporary store above closed at the end of its statement, so this overwrites a file nobody
  // has open.
  WriteBytes(storePath, second);

  auto store = PrefStore::Open(storePath);

  EXPECT_FALSE(store->InMemory());
  EXPECT_EQ(ReadBytes(storePath + ".corrupt-1"), first);
  EXPECT_EQ(ReadBytes(storePath + ".corrupt-2"), second);
}

TEST_F(PrefStoreKeptFilesTest, ANameWithALeftoverJournalIsSkipped) {
  // SQLite pairs a journal with a database by name, so a file kept as .corrupt-1 would appear to
  // own this older journal. The whole number has to be passed over.
  WriteBytes(storePath + ".corrupt-1-wal", "an older kept journal");
  WriteBytes(storePath, "bad");

  PrefStore::Open(storePath);

  EXPECT_FALSE(fs::exists(storePath + ".corrupt-1"));
  EXPECT_EQ(ReadBytes(storePath + ".corrupt-1-wal"), "an older kept journal");
  EXPECT_EQ(ReadBytes(storePath + ".corrupt-2"), "bad");
}

TEST_F(PrefStoreKeptFilesTest, AnEmptyFileIsAFreshStoreNotABadOne) {
  // SQLite takes a file of zero bytes for a new, empty database, so there is nothing here to
  // report or keep.
  WriteBytes(storePath, "");

  auto store = PrefStore::Open(storePath);

  EXPECT_FALSE(store->InMemory());
  EXPECT_TRUE(ErrorAbout(storePath).empty());
  EXPECT_FALSE(fs::exists(storePath + ".corrupt-1"));
  store->SetInt("coins", 2);
  EXPECT_EQ(PrefStore::Open(storePath)->GetInt("coins"), 2);
}

}  // namespace
}  // namespace fen
