/*
 * Answers every read from a sorted map in memory and passes each change on to an SQLite file when
 * one is attached. Open decides which kind of store the run gets: a file store, one with loaded
 * values but no file behind it, or an empty one in memory. A null database marks the last two, and
 * the setters test for it before touching the disk. They change the map first, so the new value
 * holds for this run even when the file write fails.
 */
#include "engine/prefs/PrefStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/prefs/MoveAside.h"

namespace fen {
namespace {

std::string Prefix(const std::string& path) {
  return "preference store " + path + ": ";
}

// A missing directory is created; failing that, the open that follows reports the store.
void CreateParentDirectory(const std::string& path) {
  // A bare file name has an empty parent, meaning the current directory, so there is nothing to
  // create.
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (parent.empty() || std::filesystem::is_directory(parent, error)) return;
  std::filesystem::create_directories(parent, error);
  if (error)
    Log::Error(Prefix(path) + "cannot create directory " + parent.string() + " (" +
               error.message() + ")");
}

// An empty HOME counts as unset and the password database is asked instead. The result is empty
// when neither names a directory, which DefaultPath checks for.
std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

// False when the file, or the folder its journal goes in, cannot be written by this user.
bool Writable(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return access(path.c_str(), W_OK) == 0 &&
         access(parent.empty() ? "." : parent.c_str(), W_OK) == 0;
}

}  // namespace

PrefStore::PrefStore(std::string path, std::unique_ptr<PrefDatabase> database, PrefRows rows)
    : path(std::move(path)), database(std::move(database)), rows(std::move(rows)) {}

PrefStore::~PrefStore() = default;

// Every path through here ends in a store: each failure is logged and turned into a replacement or
// a store in memory.
std::unique_ptr<PrefStore> PrefStore::Open(const std::string& path) {
  if (path == kMemoryPath) return InMemoryStore(path);
  CreateParentDirectory(path);
  std::error_code ignored;
  // The file test comes first because Writable is also false for a missing file, which must go on
  // to the open that creates it.
  if (std::filesystem::is_regular_file(path, ignored) && !Writable(path)) return OpenReadOnly(path);
  PrefOpenResult opened = PrefDatabase::Open(path);
  if (opened.database) return OnDisk(path, std::move(opened));
  // Only a bad file is moved away. An unavailable one stays where it is, and the run starts with
  // no stored values.
  if (opened.failure == PrefOpenFailure::BadFile) {
    Log::Error(Prefix(path) + opened.problem);
    return ReplaceBadFile(path);
  }
  Log::Error(Prefix(path) + opened.problem + "; keeping preferences in memory only for this run");
  return InMemoryStore(path);
}

// The store returned on success has rows but no database, so InMemory() is true for it as well.
std::unique_ptr<PrefStore> PrefStore::OpenReadOnly(const std::string& path) {
  PrefOpenResult opened = PrefDatabase::Open(path, PrefAccess::ReadOnly);
  if (!opened.database) {
    // Never set aside a file we were not allowed to write.
    Log::Error(Prefix(path) + opened.problem + "; keeping preferences in memory only for this run");
    return InMemoryStore(path);
  }
  Log::Error(Prefix(path) +
             "read-only: its values are loaded, but changes cannot be saved and last only for "
             "this run");
  // The values stay; writes go to memory only, as for a store that fell back to memory.
  return std::unique_ptr<PrefStore>(new PrefStore(path, nullptr, std::move(opened.rows)));
}

// With XDG_DATA_HOME=/data the result is /data/fennick/prefs.sqlite3. With XDG_DATA_HOME=data and
// HOME=/home/u it is /home/u/.local/share/fennick/prefs.sqlite3.
std::string PrefStore::DefaultPath() {
  // Relative values of XDG_DATA_HOME are invalid and are to be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (dataHome && dataHome[0] == '/') {
    base = dataHome;
  } else {
    std::string home = HomeDirectory();
    // Open recognises this value and keeps the store off the disk.
    if (home.empty()) return std::string(kMemoryPath);
    base = home + "/.local/share";
  }
  return base + "/fennick/prefs.sqlite3";
}

std::unique_ptr<PrefStore> PrefStore::InMemoryStore(const std::string& path) {
  return std::unique_ptr<PrefStore>(new PrefStore(path, nullptr, {}));
}

std::unique_ptr<PrefStore> PrefStore::OnDisk(const std::string& path, PrefOpenResult opened) {
  return std::unique_ptr<PrefStore>(
      new PrefStore(path, std::move(opened.database), std::move(opened.rows)));
}

std::unique_ptr<PrefStore> PrefStore::ReplaceBadFile(const std::string& path) {
  std::string error;
  std::optional<std::string> aside = MoveAside(path, error);
  if (!aside) {
    Log::Error(Prefix(path) + error + "; keeping preferences in memory only for this run");
    return InMemoryStore(path);
  }
  Log::Info(Prefix(path) + "moved it aside to " + *aside + " and started a fresh store");
  // This is the only retry: a second failure of either kind falls back to memory, so a file that
  // stays bad cannot cause a loop.
  PrefOpenResult fresh = PrefDatabase::Open(path);
  if (fresh.database) return OnDisk(path, std::move(fresh));
  Log::Error(Prefix(path) + "cannot start a fresh store (" + fresh.problem +
             "); keeping preferences in memory only for this run");
  return InMemoryStore(path);
}

// The map's std::less<> comparator lets find take the string_view without building a string.
int PrefStore::GetInt(std::string_view key, int defaultValue) const {
  auto found = rows.find(key);
  return found == rows.end() ? defaultValue : found->second;
}

bool PrefStore::HasKey(std::string_view key) const {
  return rows.find(key) != rows.end();
}

void PrefStore::SetInt(std::string_view key, int value) {
  auto found = rows.find(key);
  // An unchanged value returns here, sparing a synced disk write.
  if (found != rows.end() && found->second == value) return;
  if (found == rows.end())
    rows.emplace(std::string(key), value);
  else
    found->second = value;
  if (database) ReportWrite(database->Write(key, value));
}

void PrefStore::DeleteKey(std::string_view key) {
  auto found = rows.find(key);
  // A key that is not in the map is not in need of a database call either.
  if (found == rows.end()) return;
  rows.erase(found);
  if (database) ReportWrite(database->Delete(key));
}

void PrefStore::DeleteAll() {
  rows.clear();
  if (database) ReportWrite(database->DeleteAll());
}

// The result is a copy, so later changes to the store do not show in it.
std::vector<std::pair<std::string, int>> PrefStore::All() const {
  return {rows.begin(), rows.end()};
}

// One line when writes start failing, not one per write: a full disk would flood the log.
void PrefStore::ReportWrite(bool written) {
  // The database is not null here, since callers pass in the result of a call on it. For the
  // results false, false, true, false, the first and the last are logged.
  if (!written && !writesFailing)
    Log::Error(Prefix(path) + "write failed (" + database->LastError() +
               "); keeping changes in memory only until writes succeed again");
  writesFailing = !written;
}

}  // namespace fen
