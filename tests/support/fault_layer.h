#pragma once
// A file layer for tests: the real system calls, except that one chosen call fails with an
// error number or stops the program (a SimulatedKill is thrown, and every file the program had
// open is closed, as the system does for a killed process).

#include <cerrno>
#include <set>

#include "common/file_layer.h"

namespace quiverly::test {

struct SimulatedKill {};

class FaultLayer : public FileLayer {
 public:
  enum class Fault { kNone, kError, kKill };

  // Calls are counted from 1; the call numbered `at` gets the fault. With `sticky` every call
  // from `at` on fails (a disk that stays full).
  void Arm(int at, Fault fault, int error = EIO, bool sticky = false);
  int calls() const { return calls_; }
  bool struck() const { return struck_; }

  int MakeTemp(std::string& pattern) override;
  int Create(const std::filesystem::path& path) override;
  int OpenAppend(const std::filesystem::path& path) override;
  ssize_t Write(int fd, std::string_view bytes) override;
  int Fsync(int fd) override;
  int Fchmod(int fd, mode_t mode) override;
  int Ftruncate(int fd, off_t size) override;
  int Close(int fd) override;
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int Unlink(const std::filesystem::path& path) override;
  int SyncFolder(const std::filesystem::path& folder) override;

 private:
  // True when this call must fail (errno set); throws when it must stop the program.
  bool Strike();
  int Opened(int fd);

  int at_ = 0;
  Fault fault_ = Fault::kNone;
  int error_ = EIO;
  bool sticky_ = false;
  int calls_ = 0;
  bool struck_ = false;
  std::set<int> open_;
};

}  // namespace quiverly::test
