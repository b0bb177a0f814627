/*
 * Each FileLayer call here is the plain system call, with every descriptor opened close-on-exec,
 * and a single global pointer names the layer in force. Files() returns that layer, or a
 * function-local static system layer when no pointer is set. ScopedFileLayer saves the pointer it
 * replaces and puts it back in its destructor, so nested scopes must end in the reverse order of
 * their creation.
 */
#include "common/file_layer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace quiverly {
namespace {

FileLayer& SystemLayer() {
  static FileLayer layer;
  return layer;
}

FileLayer* current = nullptr;

}  // namespace

int FileLayer::MakeTemp(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }

int FileLayer::Create(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

int FileLayer::OpenAppend(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

ssize_t FileLayer::Write(int fd, std::string_view bytes) { return ::write(fd, bytes.data(), bytes.size()); }

int FileLayer::Fsync(int fd) { return ::fsync(fd); }

int FileLayer::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int FileLayer::Ftruncate(int fd, off_t size) { return ::ftruncate(fd, size); }

int FileLayer::Close(int fd) { return ::close(fd); }

int FileLayer::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str());
}

int FileLayer::Unlink(const std::filesystem::path& path) { return ::unlink(path.c_str()); }

int FileLayer::SyncFolder(const std::filesystem::path& folder) {
  // A path with no folder part gives an empty parent, which here means the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int rc = ::fsync(fd);
  // close may overwrite errno, so fsync's failure is kept for the caller.
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return rc;
}

FileLayer& Files() { return current != nullptr ? *current : SystemLayer(); }

ScopedFileLayer::ScopedFileLayer(FileLayer& layer) : previous_(current) { current = &layer; }

ScopedFileLayer::~ScopedFileLayer() { current = previous_; }

}  // namespace quiverly
