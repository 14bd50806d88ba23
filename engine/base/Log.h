// The game's log: two levels, written to stderr and kept in memory for tests and the state dump.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fen {

enum class LogLevel { Log, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Error(std::string_view text);
  static const std::vector<LogLine>& Lines();
  static void Clear();
  // Tests and benchmarks silence stderr; lines are still kept.
  static void SetEcho(bool echo);
  // Whether plain lines reach stderr too; errors always do while echo is on. The program keeps
  // its terminal quiet unless run verbose; the memory log (and the state dump) keeps every line.
  static void SetEchoInfo(bool echoInfo);
  // True when some kept line contains `fragment` (at the given level, if any).
  static bool Contains(std::string_view fragment);
  static bool ContainsError(std::string_view fragment);
  // The memory log keeps at most this many lines so a run that logs every frame cannot grow
  // without bound; older lines are dropped first.
  static constexpr size_t kMaxLines = 20000;
};

}  // namespace fen
