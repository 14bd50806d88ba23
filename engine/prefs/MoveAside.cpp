/*
 * Finds the first number whose store and companion names are all free, renames the main file to it
 * without replacing anything, then moves the companions under the same number.
 */
#include "engine/prefs/MoveAside.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fen {
namespace {

constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};
constexpr int kMaxAsideNames = 10000;

// lstat does not follow links, so a dangling symlink still counts as present.
bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// A stray companion alone blocks a number: if only x.corrupt-1-wal exists, x becomes x.corrupt-2,
// as SQLite would otherwise pair that log with the moved store.
bool NameTaken(const std::string& aside) {
  if (Exists(aside)) return true;
  for (const char* suffix : kCompanions)
    if (Exists(aside + suffix)) return true;
  return false;
}

// Returns 0 or an errno. Never replaces an existing file, even if one appears meanwhile.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two mean the flag is unsupported; other errors, EEXIST included, go to the caller.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot refuse a replacement itself; the name was checked free just before.
  if (Exists(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool MoveCompanions(const std::string& path, const std::string& aside, std::string& error) {
  for (const char* suffix : kCompanions) {
    // A companion that does not exist is skipped, not an error.
    if (!Exists(path + suffix)) continue;
    if (int rc = RenameNoReplace(path + suffix, aside + suffix); rc != 0) {
      error = "cannot move " + path + suffix + " to " + aside + suffix + ": " + std::strerror(rc);
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
    if (NameTaken(aside)) continue;
    int rc = RenameNoReplace(path, aside);
    // Something took the name after the check, so the next number is tried; other errors end the
    // search.
    if (rc == EEXIST) continue;
    if (rc != 0) {
      error = "cannot move it to " + aside + ": " + std::strerror(rc);
      return std::nullopt;
    }
    if (!MoveCompanions(path, aside, error)) return std::nullopt;
    return aside;
  }
  error = "no free name left to move it aside";
  return std::nullopt;
}

}  // namespace fen
