#pragma once
// Checks a program folder before a program relies on it, so that a folder that is missing,
// empty or unreadable gives a clear message instead of a blank, dead window, and a folder that
// cannot be written is known before a match is played for nothing.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quiverly {

struct FolderAccess {
  // Whether the process may read a file, or list a folder.
  std::function<bool(const std::filesystem::path&)> readable;
  // Whether the process may create and replace files in a folder.
  std::function<bool(const std::filesystem::path&)> writable;
};

// access(2) with the process's own rights.
FolderAccess RealFolderAccess();

struct FolderFindings {
  bool folderMissing = false;           // nothing at that path
  bool notAFolder = false;              // something other than a folder
  bool folderUnreadable = false;        // cannot be listed
  std::vector<std::string> missing;     // required files that are not there
  std::vector<std::string> unreadable;  // required files that cannot be read
  bool readOnly = false;                // files cannot be written into it

  // The program cannot run on this folder.
  bool Broken() const { return folderMissing || notAFolder || folderUnreadable || !missing.empty() || !unreadable.empty(); }
};

// The required files are looked up as the programs look them up (ignoring the case of the name).
FolderFindings CheckProgramFolder(const std::filesystem::path& folder, const std::vector<std::string>& required,
                                  const FolderAccess& access);

// What is wrong with a broken folder, in Japanese and English, naming the folder and the files.
std::string BrokenFolderMessage(const std::filesystem::path& folder, const FolderFindings& findings);
// The start-up notice of a read-only folder, in Japanese and English.
std::string ReadOnlyFolderMessage(const std::filesystem::path& folder);

}  // namespace quiverly
