#pragma once
// The program folder holds the settings, records and resources of every program.
//
// QUIVERLY_HOME names it when set. Otherwise a portable copy (a writable executable folder that is
// not part of an installation) keeps everything beside the executable. An installed executable
// uses the user's data folder ($XDG_DATA_HOME/quiverly, by default ~/.local/share/quiverly), which
// every start tops up from the installed defaults without replacing a file the user already has.
// An installation is recognised by its defaults folder beside the executable's (../share/quiverly
// from bin/), not by permissions: root may write to /usr/bin, yet must not keep records there.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quiverly {

std::filesystem::path ProgramFolder();

// A companion program of the system (the input pad, the USB-IO driver): it is installed beside
// the running program, while the program folder may be the user's data folder.
std::filesystem::path CompanionProgram(std::string_view name);
// The folder of the running executable: the companion programs are installed beside it, while
// the program folder may lie elsewhere (an installed program keeps its files in the data folder).
std::filesystem::path ExecutableFolder();

// Fixes the program folder for the rest of the run (the script runner's --home, tests).
void SetProgramFolder(const std::filesystem::path& folder);

// A file of the program folder; the name's case is matched loosely (see FindFileNoCase).
std::filesystem::path ProgramFile(std::string_view name);

// What the choice depends on, gathered from the process and its environment.
struct FolderSituation {
  std::string quiverlyHome;                 // QUIVERLY_HOME; empty when unset
  std::filesystem::path executableFolder;
  std::filesystem::path installedDefaults;  // where an installation keeps the default folder
  std::filesystem::path dataHome;           // the user's data home; empty when there is none
};

struct FolderChoice {
  std::filesystem::path folder;
  bool userFolder = false;       // the folder is made (and filled) on start
  std::filesystem::path fillFrom;  // the installed defaults to fill it from; empty for none
};

// Whether the process may write into a folder (access(2) with W_OK in a real run).
using WritableTest = std::function<bool(const std::filesystem::path&)>;

FolderChoice ChooseProgramFolder(const FolderSituation& situation, const WritableTest& writable);

// The XDG data home: XDG_DATA_HOME when it is an absolute path, else HOME/.local/share; empty when
// neither gives one.
std::filesystem::path DataHome(std::string_view xdgDataHome, std::string_view home);

// The installed default folder seen from the folder of an installed executable.
std::filesystem::path InstalledDefaultsFor(const std::filesystem::path& executableFolder);

// Copies into folder every file of defaults (subfolders included) that folder does not have yet;
// a file already there is never replaced. Each copy is written atomically, so an interrupted start
// leaves no half file that a later start would take for the player's own. False when some file
// could not be copied (the others still are).
bool FillProgramFolder(const std::filesystem::path& defaults, const std::filesystem::path& folder);

}  // namespace quiverly
