#include "common/message_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace quiverly {

bool EnsurePrivateFolder(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), 0700) == 0) {
    // The umask may have taken the owner's bits away.
    if (::chmod(folder.c_str(), 0700) != 0) return false;
  } else if (errno != EEXIST) {
    return false;
  }
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) return false;
  if (st.st_uid != ::geteuid()) return false;
  return (st.st_mode & 077) == 0;
}

std::optional<std::filesystem::path> MessageFolder() {
  std::filesystem::path folder;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    folder = std::filesystem::path(runtime) / "quiverly";
  } else {
    folder = "/tmp/quiverly-" + std::to_string(::geteuid());
  }
  if (!EnsurePrivateFolder(folder)) return std::nullopt;
  return folder;
}

}  // namespace quiverly
