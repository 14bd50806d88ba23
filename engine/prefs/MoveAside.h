// Setting a bad store file aside: it is renamed, never deleted or overwritten, so a player's
// data can still be rescued by hand.
#pragma once

#include <optional>
#include <string>

namespace fen {

// Renames `path` to the first free `<path>.corrupt-N` (N = 1, 2, ...), taking its SQLite
// companions (-wal, -shm, -journal) along under the same N. Returns the new name, or nothing
// with `error` saying why.
std::optional<std::string> MoveAside(const std::string& path, std::string& error);

}  // namespace fen
