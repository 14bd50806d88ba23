// The player's preferences: text key -> 32-bit signed integer, kept in an SQLite file under
// the user's data directory. Reads come from memory; every write is on disk when it returns.
// A store file that cannot be used is reported, set aside and replaced; the game always gets a
// working store, in memory if need be. One thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefDatabase.h"

namespace fen {

class PrefStore final {
 public:
  // The path that names a store never written to disk.
  static constexpr std::string_view kMemoryPath = ":memory:";

  // Opens the store at `path` (creating it and its directory), or an in-memory store for
  // kMemoryPath. Never null; problems are logged with Log::Error and the game goes on.
  // An existing file that this user may not write (or in a folder it may not write) is opened
  // read-only: its values are kept for the run and the log says changes cannot be saved.
  static std::unique_ptr<PrefStore> Open(const std::string& path);
  // The read-only open itself, also for a caller that knows the file must not be written.
  static std::unique_ptr<PrefStore> OpenReadOnly(const std::string& path);
  // $XDG_DATA_HOME/fennick/prefs.sqlite3, else ~/.local/share/fennick/prefs.sqlite3.
  static std::string DefaultPath();

  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  // Durable on return. If the disk write fails the value is still kept for this run.
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every entry, sorted by key bytes.
  std::vector<std::pair<std::string, int>> All() const;

  // The path the store was opened with, even when it fell back to memory.
  const std::string& Path() const { return path; }
  bool InMemory() const { return database == nullptr; }

 private:
  PrefStore(std::string path, std::unique_ptr<PrefDatabase> database, PrefRows rows);
  static std::unique_ptr<PrefStore> InMemoryStore(const std::string& path);
  static std::unique_ptr<PrefStore> OnDisk(const std::string& path, PrefOpenResult opened);
  static std::unique_ptr<PrefStore> ReplaceBadFile(const std::string& path);
  void ReportWrite(bool written);

  std::string path;
  std::unique_ptr<PrefDatabase> database;  // null for a store in memory
  PrefRows rows;                           // mirror of the file, so reads never touch SQL
  bool writesFailing = false;
};

}  // namespace fen
