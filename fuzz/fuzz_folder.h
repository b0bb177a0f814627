#pragma once
// Folders for the fuzzers that work on files: on a memory file system when there is one, so the
// many writes and flushes cost little. The program folder is seeded with the default settings.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "common/program_folder.h"

namespace quiverly::fuzz {

// A new empty folder of this run (mkdtemp fills in the Xs).
inline std::filesystem::path ScratchFolderForFuzzing() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                              : std::filesystem::temp_directory_path();
  std::string pattern = (base / "quiverly-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

inline const std::filesystem::path& ProgramFolderForFuzzing() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path made = ScratchFolderForFuzzing();
    for (const char* file : {"QUIVERLY.ini", "KEYCODE.ini"}) {
      std::filesystem::copy_file(std::filesystem::path(QUIVERLY_DATA_DIR) / file, made / file,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    SetProgramFolder(made);
    return made;
  }();
  return folder;
}

}  // namespace quiverly::fuzz
