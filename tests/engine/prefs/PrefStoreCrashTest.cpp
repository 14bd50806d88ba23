// A write that has returned must survive the process dying at any moment after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace fen {
namespace {

class PrefStoreCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    ASSERT_FALSE(dir.Path().empty());
  }

  // Waits for the child and checks it died of SIGKILL, not of some fault of its own.
  static void ExpectKilled(pid_t child) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
  }

  void ExpectNoTroubleReopening() {
    EXPECT_FALSE(Log::ContainsError(storePath));
    EXPECT_FALSE(std::filesystem::exists(storePath + ".corrupt-1"));
  }

  TempDir dir;
  std::string storePath = dir.File("prefs.sqlite3");
};

TEST_F(PrefStoreCrashTest, KillRightAfterAWriteKeepsIt) {
  PrefStore::Open(storePath)->SetInt("coins", 1);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = PrefStore::Open(storePath);
    store->SetInt("coins", 2);
    store->SetInt("level", -5);
    kill(getpid(), SIGKILL);
    _exit(1);
  }
  ExpectKilled(child);

  auto store = PrefStore::Open(storePath);
  EXPECT_EQ(store->GetInt("coins"), 2);
  EXPECT_EQ(store->GetInt("level"), -5);
  ExpectNoTroubleReopening();
}

// The child reports each write through a pipe once SetInt has returned; the parent kills it
// somewhere in the middle of the next one. Every reported write must be there.
TEST_F(PrefStoreCrashTest, KillDuringAStreamOfWritesKeepsEveryReturnedOne) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    auto store = PrefStore::Open(storePath);
    for (int i = 0;; ++i) {
      store->SetInt("key" + std::to_string(i), i);
      store->SetInt("last", i);
      if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  close(pipeEnds[1]);
  int last = -1;
  int reported = 0;
  while (last < 100 && read(pipeEnds[0], &reported, sizeof reported) == sizeof reported)
    last = reported;
  kill(child, SIGKILL);
  while (read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) last = reported;
  close(pipeEnds[0]);
  ExpectKilled(child);
  ASSERT_GE(last, 100);

  auto store = PrefStore::Open(storePath);
  EXPECT_GE(store->GetInt("last", -1), last);
  for (int i = 0; i <= last; ++i) ASSERT_EQ(store->GetInt("key" + std::to_string(i), -1), i);
  ExpectNoTroubleReopening();
}

}  // namespace
}  // namespace fen
