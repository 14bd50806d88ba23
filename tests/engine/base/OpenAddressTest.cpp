#include "engine/base/OpenAddress.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

// A temporary PATH holding a stand-in xdg-open that records its arguments, so the tests see
// exactly what would reach the browser without starting one.
class FakeOpener {
 public:
  FakeOpener() {
    char name[] = "/tmp/fennick-open-XXXXXX";
    if (const char* made = mkdtemp(name)) dir = made;
    if (const char* path = std::getenv("PATH")) savedPath = path;
    setenv("PATH", dir.c_str(), 1);
  }
  ~FakeOpener() {
    if (savedPath)
      setenv("PATH", savedPath->c_str(), 1);
    else
      unsetenv("PATH");
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  FakeOpener(const FakeOpener&) = delete;
  FakeOpener& operator=(const FakeOpener&) = delete;

  void Install() const {
    std::string script = dir + "/xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> " << CallsFile()
                          << "\n";
    chmod(script.c_str(), 0755);
  }

  // One line per run: argument count, '|', first argument.
  std::vector<std::string> Calls() const {
    std::vector<std::string> lines;
    std::ifstream in(CallsFile());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The opener runs on its own; give it a generous while to show up.
  std::vector<std::string> WaitForCalls(size_t count) const {
    for (int i = 0; i < 1000 && Calls().size() < count; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Calls();
  }

 private:
  std::string CallsFile() const { return dir + "/calls.txt"; }

  std::string dir;
  std::optional<std::string> savedPath;
};

class OpenAddressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
};

TEST_F(OpenAddressTest, OnlyWebAddressesWithAHostAreAccepted) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const Case cases[] = {
      {"http://example.com", true},
      {"https://example.com/shop?item=bone&n=2#top", true},
      {"HTTP://ok.example", true},
      {"HtTpS://ok.example:8080/path", true},
      {"http://[::1]:8000/", true},
      {"https://user@host.example/", true},
      {"https://de.wikipedia.org/wiki/Gr%C3%B6%C3%9Fe", true},
      {"https://xn--hhe-5qa.example/h\xC3\xB6he", true},
      {"https://ok.example/" + std::string(2048 - 19, 'a'), true},
      {"https://ok.example/" + std::string(2048 - 18, 'a'), false},
      {"", false},
      {"-x", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://ftp.example/file", false},
      {"mailto:someone@example.com", false},
      {"http://x; rm -rf /", false},
      {"http://x;rm", false},
      {"http://ok.example/\nrm -rf /", false},
      {"http://ok.example/\ttab", false},
      {"http://ok.example/\x7F", false},
      {"http://ok.example/\xC2\x9B"
       "31m",
       false},
      // Bidirectional controls (right-to-left override, isolates, marks) make an address read
      // otherwise than it goes; other characters of the same blocks stay allowed.
      {"https://ok.example/\xE2\x80\xAEgpj.exe", false},
      {"https://ok.example/\xE2\x81\xA6x", false},
      {"https://ok.example/\xE2\x80\x8Fx", false},
      {"https://ok.example/\xD8\x9Cx", false},
      {"https://ok.example/\xE2\x80\x94" "dash", true},
      {" http://ok.example", false},
      {"http://", false},
      {"https:///path", false},
      {"http:ok.example", false},
      {"http//ok.example", false},
      {"http://:80/", false},
      {"http://user@/", false},
      {"http://ok.example:port/", false},
      {"http://[::1/", false},
      {"http://ex\"ample.com", false},
  };
  FakeOpener opener;
  opener.Install();
  for (const Case& c : cases) {
    Log::Clear();
    EXPECT_EQ(OpenAddress(c.url, /*headless=*/true), c.accepted) << c.url;
    if (c.accepted)
      EXPECT_TRUE(Log::Contains("open address: " + c.url)) << c.url;
    else
      EXPECT_TRUE(Log::ContainsError("refused to open address: ")) << c.url;
  }
  // Headless runs never start the opener.
  EXPECT_TRUE(opener.Calls().empty());
}

TEST_F(OpenAddressTest, RefusedAddressIsLoggedOnOneReadableLine) {
  ASSERT_FALSE(OpenAddress("http://ok.example/\nerror: forged\x1B[2J", false));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].text,
            "refused to open address: http://ok.example/\\x0Aerror: forged\\x1B[2J");

  Log::Clear();
  ASSERT_FALSE(OpenAddress("ftp://" + std::string(100000, 'z'), false));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_LT(Log::Lines()[0].text.size(), 300u);
  EXPECT_NE(Log::Lines()[0].text.find("100006 bytes"), std::string::npos);
}

TEST_F(OpenAddressTest, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
  FakeOpener opener;
  opener.Install();
  // A shell would expand these or split on them.
  const std::string url = "https://ok.example/a?b=$(id)&c=`id`;d=*|e>f";

  ASSERT_TRUE(OpenAddress(url, /*headless=*/false));

  EXPECT_EQ(opener.WaitForCalls(1), std::vector<std::string>{"1|" + url});
}

bool HasUnreapedChild() {
  siginfo_t info{};
  // WNOWAIT only looks: the test must not do the reaping it checks for.
  if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return false;
  return info.si_pid != 0;
}

TEST_F(OpenAddressTest, FinishedOpenersAreReaped) {
  FakeOpener opener;
  opener.Install();
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(OpenAddress("https://ok.example/" + std::to_string(i), false));
  ASSERT_EQ(opener.WaitForCalls(5).size(), 5u);

  // Any later call reaps; keep calling until the openers have all exited and been reaped.
  bool zombies = true;
  for (int i = 0; i < 1000 && zombies; ++i) {
    OpenAddress("https://ok.example/", /*headless=*/true);
    zombies = HasUnreapedChild();
    if (zombies) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(zombies);
}

TEST_F(OpenAddressTest, MissingOpenerIsAnErrorNotACrash) {
  FakeOpener opener;  // PATH now holds no xdg-open

  EXPECT_FALSE(OpenAddress("https://ok.example/", /*headless=*/false));
  EXPECT_TRUE(Log::ContainsError("xdg-open"));
}

}  // namespace
}  // namespace fen
