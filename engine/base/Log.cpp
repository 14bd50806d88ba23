/*
 * Keeps recent log lines in memory for searching and echoes them to stderr. Info and Error both
 * pass through Add, and the other calls read or change the same LogState; nothing here locks it.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace fen {
namespace {
struct LogState {
  std::vector<LogLine> lines;
  bool echo = true;
  bool echoInfo = true;
};
LogState& State() {
  // Built on first use, so logging also works while other static objects are being constructed.
  static LogState s;
  return s;
}
void Add(LogLevel level, std::string_view text) {
  LogState& s = State();
  // Turning echoInfo off still lets errors through, and neither switch affects what is stored.
  if (s.echo && (s.echoInfo || level == LogLevel::Error)) {
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                 static_cast<int>(text.size()), text.data());
  }
  // Drops a batch of the oldest lines, so a full log does not shift its whole contents for every
  // new line.
  if (s.lines.size() >= Log::kMaxLines)
    s.lines.erase(s.lines.begin(), s.lines.begin() + Log::kMaxLines / 10);
  s.lines.push_back({level, std::string(text)});
}
}  // namespace

void Log::Info(std::string_view text) {
  Add(LogLevel::Log, text);
}
void Log::Error(std::string_view text) {
  Add(LogLevel::Error, text);
}
const std::vector<LogLine>& Log::Lines() {
  return State().lines;
}
void Log::Clear() {
  State().lines.clear();
}
void Log::SetEcho(bool echo) {
  State().echo = echo;
}
void Log::SetEchoInfo(bool echoInfo) {
  State().echoInfo = echoInfo;
}
bool Log::Contains(std::string_view fragment) {
  for (const auto& l : State().lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}
bool Log::ContainsError(std::string_view fragment) {
  for (const auto& l : State().lines)
    if (l.level == LogLevel::Error && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace fen
