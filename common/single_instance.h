#pragma once
// One running instance per program. The lock is an flock on a file in the private message
// folder, so the kernel frees it when the holder ends, however it ends.

#include <string_view>

namespace quiverly {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock of the program; false when another holder has it or the folder is unusable.
  bool TryAcquire(std::string_view programName);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

// True when another process of the program holds its lock. Otherwise this process takes the lock
// and keeps it until it ends. When the lock cannot be made at all (no private folder) the program
// is let run: a missing lock must not keep the scorer from starting.
bool AnotherInstanceRuns(std::string_view programName);

}  // namespace quiverly
