/*
 * One detached thread, started at the first use, closes the descriptors that CloseLater queues.
 * LateCloses collects up to four descriptors and queues them from its destructor.
 * WaitForLateCloses blocks until the queue is empty and no batch is being closed.
 */
#include "common/late_close.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace quiverly {
namespace {

struct Closer {
  std::mutex mutex;
  std::condition_variable work;
  std::condition_variable done;
  std::vector<int> queue;
  bool busy = false;

  // The whole queue is taken at once and closed outside the lock, so callers can queue more
  // meanwhile; busy keeps waiters from returning while a batch is still open.
  void Run() {
    std::vector<int> batch;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      work.wait(lock, [&] { return !queue.empty(); });
      batch.swap(queue);
      busy = true;
      lock.unlock();
      for (int fd : batch) ::close(fd);
      batch.clear();
      lock.lock();
      busy = false;
      done.notify_all();
    }
  }
};

// Made once and never destroyed: the thread waits on it until the process ends.
Closer& TheCloser() {
  static Closer* closer = [] {
    auto* c = new Closer;
    std::thread([c] { c->Run(); }).detach();
    return c;
  }();
  return *closer;
}

}  // namespace

void CloseLater(const int* fds, int count) {
  bool any = false;
  for (int i = 0; i < count; ++i) any = any || fds[i] >= 0;
  // With nothing to close, the thread is not started.
  if (!any) return;
  Closer& c = TheCloser();
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    for (int i = 0; i < count; ++i)
      if (fds[i] >= 0) c.queue.push_back(fds[i]);
  }
  c.work.notify_one();
}

void WaitForLateCloses() {
  Closer& c = TheCloser();
  std::unique_lock<std::mutex> lock(c.mutex);
  c.done.wait(lock, [&] { return c.queue.empty() && !c.busy; });
}

LateCloses::~LateCloses() { CloseLater(fds_, count_); }

void LateCloses::Hold(const char* path) {
  // O_PATH opens without access to the contents, so a file the user cannot read can still be held.
  const int fd = ::open(path, O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  // A fifth file is closed at once, on this thread.
  if (count_ == static_cast<int>(sizeof fds_ / sizeof fds_[0])) {
    ::close(fd);
    return;
  }
  fds_[count_++] = fd;
}

}  // namespace quiverly
