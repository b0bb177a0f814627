/*
 * Wraps each FileLayer call so that one chosen call, or every call from it on, either fails with a
 * set errno or throws SimulatedKill. Every wrapper calls Strike first, which counts calls from 1
 * since the last Arm. Wrappers that open a descriptor record it in open_, so a kill can close
 * every file the code left open. Arm resets the count and the struck flag, so it must come before
 * the sequence being measured.
 */
#include "tests/support/fault_layer.h"

#include <unistd.h>

namespace quiverly::test {

void FaultLayer::Arm(int at, Fault fault, int error, bool sticky) {
  at_ = at;
  fault_ = fault;
  error_ = error;
  sticky_ = sticky;
  calls_ = 0;
  struck_ = false;
}

bool FaultLayer::Strike() {
  ++calls_;
  // Example: Arm(3, kError) lets calls 1 and 2 through, fails call 3 and lets call 4 through; with
  // sticky, call 4 and every later call fail as well. With at 0 and sticky, every call fails. With
  // at 0 and no sticky, no call fails, because calls_ is already 1 on the first call.
  if (fault_ == Fault::kNone || calls_ < at_ || (calls_ > at_ && !sticky_)) return false;
  struck_ = true;
  if (fault_ == Fault::kKill) {
    // The raw ::close is used here rather than Close, so closing the files neither counts as
    // further calls nor strikes again.
    for (int fd : open_) ::close(fd);
    open_.clear();
    throw SimulatedKill{};
  }
  // Setting errno here lets each wrapper just return -1.
  errno = error_;
  return true;
}

int FaultLayer::Opened(int fd) {
  // A failed open returns a negative value and is not recorded, so a kill never closes it.
  if (fd >= 0) open_.insert(fd);
  return fd;
}

int FaultLayer::MakeTemp(std::string& pattern) { return Strike() ? -1 : Opened(FileLayer::MakeTemp(pattern)); }

int FaultLayer::Create(const std::filesystem::path& path) { return Strike() ? -1 : Opened(FileLayer::Create(path)); }

int FaultLayer::OpenAppend(const std::filesystem::path& path) {
  return Strike() ? -1 : Opened(FileLayer::OpenAppend(path));
}

ssize_t FaultLayer::Write(int fd, std::string_view bytes) {
  if (!Strike()) return FileLayer::Write(fd, bytes);
  // A full disk takes part of the bytes first, as a real one may.
  if (error_ == ENOSPC && bytes.size() > 1) FileLayer::Write(fd, bytes.substr(0, bytes.size() / 2));
  // Even after the partial write, the result is -1, so the caller cannot tell how many bytes
  // reached the file.
  return -1;
}

int FaultLayer::Fsync(int fd) { return Strike() ? -1 : FileLayer::Fsync(fd); }

int FaultLayer::Fchmod(int fd, mode_t mode) { return Strike() ? -1 : FileLayer::Fchmod(fd, mode); }

int FaultLayer::Ftruncate(int fd, off_t size) { return Strike() ? -1 : FileLayer::Ftruncate(fd, size); }

int FaultLayer::Close(int fd) {
  // A kill closes it with every other; otherwise it is gone whatever close says.
  const bool fail = Strike();
  open_.erase(fd);
  FileLayer::Close(fd);
  // errno is set after the real close, which could otherwise overwrite it.
  if (fail) errno = error_;
  return fail ? -1 : 0;
}

int FaultLayer::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return Strike() ? -1 : FileLayer::Rename(from, to);
}

int FaultLayer::Unlink(const std::filesystem::path& path) { return Strike() ? -1 : FileLayer::Unlink(path); }

int FaultLayer::SyncFolder(const std::filesystem::path& folder) {
  return Strike() ? -1 : FileLayer::SyncFolder(folder);
}

}  // namespace quiverly::test
