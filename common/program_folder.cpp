#include "common/program_folder.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "common/file_io.h"

namespace quiverly {
namespace {

std::mutex gMutex;
std::optional<std::filesystem::path> gFolder;

std::filesystem::path FolderFromEnvironment() {
  if (const char* home = std::getenv("QUIVERLY_HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home);
  }
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  return std::filesystem::current_path(ec);
}

}  // namespace

std::filesystem::path ProgramFolder() {
  std::lock_guard lock(gMutex);
  if (!gFolder) gFolder = FolderFromEnvironment();
  return *gFolder;
}

void SetProgramFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(gMutex);
  gFolder = folder;
}

std::filesystem::path ProgramFile(std::string_view name) { return FindFileNoCase(ProgramFolder(), name); }

}  // namespace quiverly
