/*
 * Tests the per-program instance lock. InstanceLock::TryAcquire takes a named lock, and
 * AnotherInstanceRuns reports whether that name is already held. Each test points XDG_RUNTIME_DIR
 * at a fresh folder so its locks never meet another test's.
 */
#include "common/single_instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  // The 1 makes setenv overwrite any value already in the environment.
  void SetUp() override { ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1); }
  test::TempFolder runtime_;
};

// The lock is refused while the first holder keeps it. After Release the refused object can take
// it.
TEST_F(SingleInstanceTest, SecondHolderIsRefused) {
  InstanceLock first;
  ASSERT_TRUE(first.TryAcquire("QUIVERLY"));
  InstanceLock second;
  EXPECT_FALSE(second.TryAcquire("QUIVERLY"));
  EXPECT_TRUE(AnotherInstanceRuns("QUIVERLY"));
  InstanceLock other;
  EXPECT_TRUE(other.TryAcquire("PADLINK"));  // each program has its own lock
  first.Release();
  EXPECT_TRUE(second.TryAcquire("QUIVERLY"));
}

// AnotherInstanceRuns takes the lock when it is free and keeps it. Asking again still gives false,
// and any later InstanceLock is refused.
TEST_F(SingleInstanceTest, TheFirstCallerKeepsTheLock) {
  EXPECT_FALSE(AnotherInstanceRuns("BOARDWIRE"));
  EXPECT_FALSE(AnotherInstanceRuns("BOARDWIRE"));  // asking again is no second instance
  InstanceLock later;
  EXPECT_FALSE(later.TryAcquire("BOARDWIRE"));
}

// A forked child takes the lock and reports through the pipe, then waits. The parent is refused
// until it has killed the child and reaped it with waitpid, after which the lock is free.
TEST_F(SingleInstanceTest, LockIsFreeOnceTheHoldingProcessDies) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock lock;
    char ok = lock.TryAcquire("TALLYBOOK") ? 'y' : 'n';
    (void)!::write(ready[1], &ok, 1);
    ::pause();  // held until killed, as by a crash
    ::_exit(0);
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  InstanceLock mine;
  EXPECT_FALSE(mine.TryAcquire("TALLYBOOK"));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(mine.TryAcquire("TALLYBOOK"));
  ::close(ready[0]);
  ::close(ready[1]);
}

// Empty names, names with path separators and non-ASCII names are all refused.
TEST_F(SingleInstanceTest, UnsafeProgramNamesAreNotLocked) {
  InstanceLock lock;
  for (const char* name : {"", "../QUIVERLY", "a/b", "名前"}) EXPECT_FALSE(lock.TryAcquire(name)) << name;
}

}  // namespace
}  // namespace quiverly
