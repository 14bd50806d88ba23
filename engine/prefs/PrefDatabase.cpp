#include "engine/prefs/PrefDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

namespace fen {
namespace {

// Marks a file as one of our stores ("FNKP"), so another program's database is never taken
// for one, however its tables look.
constexpr int kApplicationId = 0x464E4B50;
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
// Long enough to ride out a write by a second copy of the game using the same store.
constexpr int kBusyTimeoutMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

Statement PrepareSql(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return Statement(raw);
}

// Runs a query and collects the first column of every row as text.
int QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& out) {
  int rc = SQLITE_OK;
  Statement statement = PrepareSql(db, sql, rc);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, long long& out) {
  std::vector<std::string> texts;
  int rc = QueryTexts(db, sql, texts);
  out = texts.empty() ? 0 : std::stoll(texts.front());
  return rc;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// SQLite rounds a ragged length up to whole pages and may not notice the loss, yet a real
// store file is always whole pages long: a ragged one was cut short.
std::string CheckLength(const std::string& path, long long size) {
  unsigned char header[100];
  std::ifstream in(path, std::ios::binary);
  if (size < 100 || !in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return {};
  long long pageSize = header[16] << 8 | header[17];
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return {};
  if (size % pageSize == 0) return {};
  return "damaged store (cut short: " + std::to_string(size) + " bytes is not a whole number of " +
         std::to_string(pageSize) + "-byte pages)";
}

// A directory or a pipe at the path would make SQLite fail obscurely or block.
std::string CheckFileOnDisk(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) return "a directory is in the way of the store file";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  return CheckLength(path, st.st_size);
}

// "file:<path>?immutable=1", the path's URI specials escaped.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (char ch : path) {
    if (ch == '%' || ch == '?' || ch == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(ch));
      uri += hex;
    } else {
      uri += ch;
    }
  }
  return uri + "?immutable=1";
}

// Errors that say nothing against the file itself: it is left where it is.
PrefOpenFailure Classify(int rc, const std::string& path) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return PrefOpenFailure::Unavailable;
    case SQLITE_CANTOPEN:
      return Exists(path) ? PrefOpenFailure::BadFile : PrefOpenFailure::Unavailable;
    default:
      return PrefOpenFailure::BadFile;
  }
}

}  // namespace

void SqliteCloser::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefDatabase::PrefDatabase(sqlite3* db, std::string path) : db(db), path(std::move(path)) {}
PrefDatabase::~PrefDatabase() = default;

PrefOpenResult PrefDatabase::Open(const std::string& path, PrefAccess access) {
  PrefOpenResult result;
  if (std::string bad = CheckFileOnDisk(path); !bad.empty()) {
    result.failure = PrefOpenFailure::BadFile;
    result.problem = std::move(bad);
    return result;
  }
  sqlite3* raw = nullptr;
  const bool readOnly = access == PrefAccess::ReadOnly;
  int rc = sqlite3_open_v2(
      path.c_str(), &raw,
      readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<PrefDatabase> database(new PrefDatabase(raw, path));
  bool ok = rc != SQLITE_OK ? database->FailSql(rc, "cannot open")
            : readOnly      ? database->SetupReadOnly(result.rows)
                            : database->Setup(result.rows);
  if (!ok && readOnly && database->failure == PrefOpenFailure::Unavailable) {
    // A journal-mode file in a folder we may not write: its shared-memory file cannot be made,
    // so read the main file as it stands (commits are folded into it when a store closes).
    result.rows.clear();
    raw = nullptr;
    rc = sqlite3_open_v2(ImmutableUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                         nullptr);
    database.reset(new PrefDatabase(raw, path));
    ok = rc == SQLITE_OK ? database->SetupReadOnly(result.rows)
                         : database->FailSql(rc, "cannot open");
  }
  if (ok) {
    result.database = std::move(database);
  } else {
    result.rows.clear();
    result.failure = database->failure;
    result.problem = database->lastError;
  }
  return result;
}

// Everything is read and checked before anything is written, so a file that turns out not to
// be a store is set aside exactly as it was found.
bool PrefDatabase::Setup(PrefRows& rows) {
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  bool fresh = false;
  if (!CheckSchema(fresh)) return false;
  if (!fresh && (!CheckIntegrity() || !LoadRows(rows))) return false;
  if (!UseDurableJournal() || (fresh && !CreateSchema()) || !Prepare()) return false;
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return true;
}

// Only reads: no journal set-up and no schema for a fresh file, which then reads as empty.
bool PrefDatabase::SetupReadOnly(PrefRows& rows) {
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  bool fresh = false;
  return CheckSchema(fresh) && (fresh || (CheckIntegrity() && LoadRows(rows)));
}

bool PrefDatabase::Fail(PrefOpenFailure kind, std::string what) {
  failure = kind;
  // SQLite's check reports may span lines; the log takes one line per message.
  for (char& ch : what)
    if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
  lastError = std::move(what);
  return false;
}

bool PrefDatabase::FailSql(int rc, const std::string& what) {
  const char* message = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
  return Fail(Classify(rc, path), what + " (" + message + ")");
}

bool PrefDatabase::CheckSchema(bool& fresh) {
  long long applicationId = 0;
  long long version = 0;
  std::vector<std::string> tables;
  int rc = QueryInt(db.get(), "PRAGMA application_id", applicationId);
  if (rc == SQLITE_OK) rc = QueryInt(db.get(), "PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = QueryTexts(db.get(), "SELECT sql FROM sqlite_schema", tables);
  if (rc != SQLITE_OK) return FailSql(rc, "not a valid store");
  fresh = applicationId == 0 && version == 0 && tables.empty();
  if (fresh) return true;
  if (applicationId != kApplicationId)
    return Fail(PrefOpenFailure::BadFile, "not a preference store (a database of another kind)");
  if (version != kSchemaVersion)
    return Fail(PrefOpenFailure::BadFile,
                "store version " + std::to_string(version) + " is not one this game reads");
  if (tables.size() != 1 || tables.front() != kCreateTable)
    return Fail(PrefOpenFailure::BadFile,
                "damaged store (its tables are not the preference table)");
  return true;
}

bool PrefDatabase::CheckIntegrity() {
  std::vector<std::string> report;
  int rc = QueryTexts(db.get(), "PRAGMA quick_check", report);
  if (rc != SQLITE_OK) return FailSql(rc, "damaged store");
  if (report.size() == 1 && report.front() == "ok") return true;
  return Fail(
      PrefOpenFailure::BadFile,
      "damaged store (" + (report.empty() ? std::string("no report") : report.front()) + ")");
}

bool PrefDatabase::LoadRows(PrefRows& rows) {
  int rc = SQLITE_OK;
  Statement select = PrepareSql(db.get(), "SELECT key, value FROM prefs", rc);
  if (rc != SQLITE_OK) return FailSql(rc, "damaged store");
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT ||
        sqlite3_column_type(select.get(), 1) != SQLITE_INTEGER)
      return Fail(PrefOpenFailure::BadFile, "damaged store (a row that is not text -> integer)");
    sqlite3_int64 value = sqlite3_column_int64(select.get(), 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      return Fail(PrefOpenFailure::BadFile,
                  "damaged store (value " + std::to_string(value) + " does not fit in 32 bits)");
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    rows.emplace(std::string(key, sqlite3_column_bytes(select.get(), 0)), static_cast<int>(value));
  }
  return rc == SQLITE_DONE || FailSql(rc, "damaged store");
}

// WAL with full sync makes every commit durable when it returns.
bool PrefDatabase::UseDurableJournal() {
  std::vector<std::string> mode;
  int rc = QueryTexts(db.get(), "PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK) return FailSql(rc, "cannot set up the journal");
  if (mode.size() != 1 || mode.front() != "wal")
    return Fail(PrefOpenFailure::Unavailable, "cannot use write-ahead logging on this file system");
  rc = sqlite3_exec(db.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK || FailSql(rc, "cannot set up the journal");
}

// One transaction, so a kill half way leaves a file that still reads as fresh.
bool PrefDatabase::CreateSchema() {
  std::string sql = std::string("BEGIN IMMEDIATE;") + kCreateTable +
                    ";PRAGMA application_id=" + std::to_string(kApplicationId) +
                    ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";COMMIT;";
  int rc = sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  FailSql(rc, "cannot create the store");
  sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool PrefDatabase::Prepare() {
  int rc = SQLITE_OK;
  upsert = PrepareSql(db.get(),
                      "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                      rc);
  if (rc == SQLITE_OK) remove = PrepareSql(db.get(), "DELETE FROM prefs WHERE key = ?1", rc);
  if (rc == SQLITE_OK) removeAll = PrepareSql(db.get(), "DELETE FROM prefs", rc);
  return rc == SQLITE_OK || FailSql(rc, "damaged store");
}

bool PrefDatabase::Write(std::string_view key, int value) {
  if (!FileStillInPlace() || !BindKey(upsert.get(), key)) return false;
  sqlite3_bind_int(upsert.get(), 2, value);
  return Run(upsert.get());
}

bool PrefDatabase::Delete(std::string_view key) {
  return FileStillInPlace() && BindKey(remove.get(), key) && Run(remove.get());
}

bool PrefDatabase::DeleteAll() {
  return FileStillInPlace() && Run(removeAll.get());
}

// Writing on into a file that was deleted or replaced would lose every write silently.
bool PrefDatabase::FileStillInPlace() {
  int moved = 0;
  sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  if (moved) lastError = "the store file was removed or replaced";
  return !moved;
}

// An empty view may have no data pointer, which SQLite would store as NULL, not as "".
bool PrefDatabase::BindKey(sqlite3_stmt* statement, std::string_view key) {
  const char* text = key.data() ? key.data() : "";
  int rc = sqlite3_bind_text64(statement, 1, text, key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc == SQLITE_OK) return true;
  lastError = sqlite3_errstr(rc);
  return false;
}

bool PrefDatabase::Run(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) lastError = sqlite3_errmsg(db.get());
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

}  // namespace fen
