// The SQLite file behind a preference store: one table of text key -> 32-bit integer, in WAL
// mode with full sync, so a write that has returned survives a crash or a kill.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace fen {

using PrefRows = std::map<std::string, int, std::less<>>;

// Why a file could not serve as the store. A bad file is set aside and replaced; an unavailable
// one is left alone, since it may be fine (locked by another copy of the game, disk full...).
enum class PrefOpenFailure { None, BadFile, Unavailable };

// ReadOnly reads and checks an existing file and never writes to it (nor creates its journal).
enum class PrefAccess { ReadWrite, ReadOnly };

class PrefDatabase;

struct PrefOpenResult {
  std::unique_ptr<PrefDatabase> database;  // null when the open failed
  PrefRows rows;                           // every stored row, when it succeeded
  PrefOpenFailure failure = PrefOpenFailure::None;
  std::string problem;  // what is wrong with the file, for the error line
};

struct SqliteCloser {
  void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};

class PrefDatabase final {
 public:
  // Opens the store file at `path`, creating it when absent or empty. Nothing in an existing
  // file is changed until it has been checked to be a store, so a bad file stays as it was.
  static PrefOpenResult Open(const std::string& path, PrefAccess access = PrefAccess::ReadWrite);

  ~PrefDatabase();
  PrefDatabase(const PrefDatabase&) = delete;
  PrefDatabase& operator=(const PrefDatabase&) = delete;

  // Each returns once the change is on disk; false (see LastError) when it is not.
  bool Write(std::string_view key, int value);
  bool Delete(std::string_view key);
  bool DeleteAll();
  const std::string& LastError() const { return lastError; }

 private:
  PrefDatabase(sqlite3* db, std::string path);

  bool Fail(PrefOpenFailure kind, std::string what);
  bool FailSql(int rc, const std::string& what);
  bool Setup(PrefRows& rows);
  bool SetupReadOnly(PrefRows& rows);
  bool CheckSchema(bool& fresh);
  bool CheckIntegrity();
  bool LoadRows(PrefRows& rows);
  bool UseDurableJournal();
  bool CreateSchema();
  bool Prepare();
  bool FileStillInPlace();
  bool BindKey(sqlite3_stmt* statement, std::string_view key);
  bool Run(sqlite3_stmt* statement);

  std::unique_ptr<sqlite3, SqliteCloser> db;
  std::unique_ptr<sqlite3_stmt, SqliteFinalizer> upsert;
  std::unique_ptr<sqlite3_stmt, SqliteFinalizer> remove;
  std::unique_ptr<sqlite3_stmt, SqliteFinalizer> removeAll;
  std::string path;
  PrefOpenFailure failure = PrefOpenFailure::None;
  std::string lastError;
};

}  // namespace fen
