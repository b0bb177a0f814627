#pragma once
// The system calls through which files reach the disk. Everything that writes records or
// settings goes through the layer in force, so a test can make any one of those calls fail, or
// stop the program right before it, and check what a restart finds.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace quiverly {

// Each call behaves like the system call of its name: -1 (and errno) on failure.
class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // mkstemp: fills in the Xs of pattern, returns an open descriptor.
  virtual int MakeTemp(std::string& pattern);
  // open for writing, created when missing and cut to nothing when there (mode 0644 less umask).
  virtual int Create(const std::filesystem::path& path);
  virtual int OpenAppend(const std::filesystem::path& path);
  virtual ssize_t Write(int fd, std::string_view bytes);
  virtual int Fsync(int fd);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Ftruncate(int fd, off_t size);
  virtual int Close(int fd);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int Unlink(const std::filesystem::path& path);
  // Flushes a folder's entries (a rename or removal in it) to disk.
  virtual int SyncFolder(const std::filesystem::path& folder);
};

// The layer in force: the plain system calls unless a test put another in place.
FileLayer& Files();

// Puts a layer in force for as long as the object lives.
class ScopedFileLayer {
 public:
  explicit ScopedFileLayer(FileLayer& layer);
  ~ScopedFileLayer();
  ScopedFileLayer(const ScopedFileLayer&) = delete;
  ScopedFileLayer& operator=(const ScopedFileLayer&) = delete;

 private:
  FileLayer* previous_;
};

}  // namespace quiverly
