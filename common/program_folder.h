#pragma once
// The program folder holds the settings, records and resources of every program. It is the folder
// of the running executable unless the environment variable QUIVERLY_HOME names another.

#include <filesystem>
#include <string_view>

namespace quiverly {

std::filesystem::path ProgramFolder();

// Fixes the program folder for the rest of the run (the script runner's --home, tests).
void SetProgramFolder(const std::filesystem::path& folder);

// A file of the program folder; the name's case is matched loosely (see FindFileNoCase).
std::filesystem::path ProgramFile(std::string_view name);

}  // namespace quiverly
