/*
 * Takes an exclusive, non-blocking flock on <program>.lock in the message folder. Acquire tells a
 * taken, a busy and an unusable lock apart; InstanceLock owns the descriptor, while
 * AnotherInstanceRuns keeps it in a static map until the process ends.
 */
#include "common/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>

#include "common/message_folder.h"

namespace quiverly {
namespace {

// The name becomes part of a file name, so only letters, digits, '_' and '-' up to 64 characters
// pass; a slash makes the lock unusable.
bool SafeProgramName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-';
    if (!ok) return false;
  }
  return true;
}

enum class LockResult { kTaken, kBusy, kUnusable };

LockResult Acquire(std::string_view programName, int& fdOut) {
  if (!SafeProgramName(programName)) return LockResult::kUnusable;
  auto folder = MessageFolder();
  if (!folder) return LockResult::kUnusable;
  std::filesystem::path file = *folder / (std::string(programName) + ".lock");
  // Close-on-exec: a companion started by the holder must not keep the lock alive after it.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return LockResult::kUnusable;
  int rc;
  do {
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK; an interrupting signal only repeats
    // the call.
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // errno is read before close, which may change it.
    bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? LockResult::kBusy : LockResult::kUnusable;
  }
  fdOut = fd;
  return LockResult::kTaken;
}

}  // namespace

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::TryAcquire(std::string_view programName) {
  // A lock held before is dropped first, so a failed attempt leaves none held.
  Release();
  return Acquire(programName, fd_) == LockResult::kTaken;
}

void InstanceLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool AnotherInstanceRuns(std::string_view programName) {
  static std::map<std::string, int, std::less<>> held;
  // A lock this process already keeps means no other instance, and it is not taken twice.
  if (held.find(programName) != held.end()) return false;
  int fd = -1;
  switch (Acquire(programName, fd)) {
    case LockResult::kTaken:
      held.emplace(std::string(programName), fd);
      return false;
    case LockResult::kBusy:
      return true;
    case LockResult::kUnusable:
      return false;
  }
  return false;
}

}  // namespace quiverly
