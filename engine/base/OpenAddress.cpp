#include "engine/base/OpenAddress.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Log.h"

extern char** environ;

namespace fen {
namespace {

constexpr size_t kMaxAddressLength = 2048;
// A refused address may be anything; the log gets a readable, bounded piece of it.
constexpr size_t kMaxLoggedLength = 200;

bool IsControlOrSpace(unsigned char c) {
  return c <= 0x20 || c == 0x7F;
}

// U+0080..U+009F, the C1 controls, as UTF-8: C2 80..C2 9F.
bool IsC1ControlAt(std::string_view text, size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
}

// The bidirectional controls, as UTF-8: they make an address read otherwise than it goes
// (U+202E shows "moc.elgoog" as "google.com"). U+061C, U+200E..U+200F, U+202A..U+202E,
// U+2066..U+2069.
bool IsBidiControlAt(std::string_view text, size_t i) {
  auto at = [&](size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
  };
  if (at(0) == 0xD8 && at(1) == 0x9C) return true;
  if (at(0) != 0xE2) return false;
  if (at(1) == 0x80) return at(2) == 0x8E || at(2) == 0x8F || (at(2) >= 0xAA && at(2) <= 0xAE);
  return at(1) == 0x81 && at(2) >= 0xA6 && at(2) <= 0xA9;
}

bool HasForbiddenCharacter(std::string_view url) {
  for (size_t i = 0; i < url.size(); ++i)
    if (IsControlOrSpace(static_cast<unsigned char>(url[i])) || IsC1ControlAt(url, i) ||
        IsBidiControlAt(url, i))
      return true;
  return false;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// What follows "http://" or "https://", or nothing for any other scheme.
std::string_view AfterScheme(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"})
    if (StartsWithNoCase(url, scheme)) return url.substr(scheme.size());
  return {};
}

bool IsHostNameCharacter(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%' || c >= 0x80;
}

bool AllOf(std::string_view text, bool (*accepted)(unsigned char)) {
  for (char c : text)
    if (!accepted(static_cast<unsigned char>(c))) return false;
  return true;
}

bool IsDigit(unsigned char c) {
  return std::isdigit(c) != 0;
}
bool IsIpv6Character(unsigned char c) {
  return std::isxdigit(c) || c == ':' || c == '.';
}

// host[:port], host being a name or a bracketed IPv6 address; user info before '@' is allowed.
bool HasHost(std::string_view rest) {
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  std::string_view host = authority;
  std::string_view port;
  if (authority.starts_with('[')) {
    size_t close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return false;
    port = after.empty() ? after : after.substr(1);
    return AllOf(host, IsIpv6Character) && AllOf(port, IsDigit);
  }
  if (size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  return !host.empty() && AllOf(host, IsHostNameCharacter) && AllOf(port, IsDigit);
}

bool IsOpenable(std::string_view url) {
  if (url.empty() || url.size() > kMaxAddressLength || HasForbiddenCharacter(url)) return false;
  std::string_view rest = AfterScheme(url);
  return !rest.empty() && HasHost(rest);
}

std::string Escaped(unsigned char byte) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  return escaped;
}

// Control characters are shown escaped so a refused address cannot forge log lines or drive
// the terminal.
std::string Sanitised(std::string_view url) {
  std::string_view shown = url.substr(0, kMaxLoggedLength);
  std::string out;
  for (size_t i = 0; i < shown.size(); ++i) {
    auto byte = static_cast<unsigned char>(shown[i]);
    bool control = byte < 0x20 || byte == 0x7F || IsC1ControlAt(shown, i) ||
                   (i > 0 && IsC1ControlAt(shown, i - 1));
    out += control ? Escaped(byte) : std::string(1, shown[i]);
  }
  if (url.size() > kMaxLoggedLength) out += "... (" + std::to_string(url.size()) + " bytes)";
  return out;
}

// Openers we started and have not yet reaped. Each call reaps the finished ones, so a long run
// never piles up zombies, and only our own children are ever waited for.
std::vector<pid_t>& Openers() {
  static std::vector<pid_t> pids;
  return pids;
}

void ReapFinishedOpeners() {
  std::vector<pid_t>& pids = Openers();
  std::erase_if(pids, [](pid_t pid) {
    int status = 0;
    pid_t result = waitpid(pid, &status, WNOHANG);
    // Finished, or reaped elsewhere (SIGCHLD ignored): either way no longer ours to wait for.
    return result == pid || (result < 0 && errno != EINTR);
  });
}

// The opener gets its own process group, so ^C in the game's terminal spares the browser, and
// default handling of the signals a game tends to ignore.
void SetUpOpenerAttributes(posix_spawnattr_t& attributes) {
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  sigset_t noMask;
  sigemptyset(&noMask);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &noMask);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
}

// xdg-open with the address as its one argument; no shell, so nothing in it is interpreted.
bool SpawnOpener(std::string url) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  SetUpOpenerAttributes(attributes);

  char program[] = "xdg-open";
  char* argv[] = {program, url.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program, &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    Log::Error("cannot open address: xdg-open: " + std::string(std::strerror(rc)));
    return false;
  }
  Openers().push_back(pid);
  return true;
}

}  // namespace

bool OpenAddress(std::string_view url, bool headless) {
  ReapFinishedOpeners();
  if (!IsOpenable(url)) {
    Log::Error("refused to open address: " + Sanitised(url));
    return false;
  }
  Log::Info("open address: " + std::string(url));
  return headless || SpawnOpener(std::string(url));
}

}  // namespace fen
