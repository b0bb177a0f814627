/*
 * Decides once per run where the program folder is, and for a user folder creates it and tops it
 * up from the installed defaults. ProgramFolder computes the choice on first use under a mutex and
 * keeps it. SetProgramFolder replaces the kept value; when it is called first, the environment is
 * never consulted and nothing is created. The choice itself depends only on a FolderSituation and
 * a writability test, so it can be tried without touching the disk.
 */
#include "common/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "common/file_io.h"

namespace quiverly {
namespace {

std::mutex gMutex;
std::optional<std::filesystem::path> gFolder;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

std::string UserHome() {
  std::string home = Environment("HOME");
  if (home.empty()) {
    // HOME wins. The password entry of the effective user is asked only when HOME is unset or
    // empty.
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_dir != nullptr) home = pw->pw_dir;
  }
  return home;
}

FolderSituation CurrentSituation() {
  FolderSituation s;
  s.quiverlyHome = Environment("QUIVERLY_HOME");
  s.executableFolder = ExecutableFolder();
  s.installedDefaults = InstalledDefaultsFor(s.executableFolder);
  s.dataHome = DataHome(Environment("XDG_DATA_HOME"), UserHome());
  return s;
}

std::filesystem::path FolderFromEnvironment() {
  const FolderChoice choice = ChooseProgramFolder(
      CurrentSituation(), [](const std::filesystem::path& p) { return ::access(p.c_str(), W_OK) == 0; });
  if (choice.userFolder) {
    std::error_code ec;
    std::filesystem::create_directories(choice.folder, ec);
    // Failures are only reported. The chosen folder is returned either way, so the program runs on
    // with what it has.
    if (ec) {
      std::fprintf(stderr, "quiverly: cannot make the program folder %s: %s\n", choice.folder.c_str(),
                   ec.message().c_str());
    } else if (!choice.fillFrom.empty() && !FillProgramFolder(choice.fillFrom, choice.folder)) {
      std::fprintf(stderr, "quiverly: some default files could not be copied from %s to %s\n",
                   choice.fillFrom.c_str(), choice.folder.c_str());
    }
  }
  return choice.folder;
}

}  // namespace

FolderChoice ChooseProgramFolder(const FolderSituation& s, const WritableTest& writable) {
  if (!s.quiverlyHome.empty()) return {std::filesystem::path(s.quiverlyHome), false, {}};
  std::error_code ec;
  const bool installed = !s.installedDefaults.empty() && std::filesystem::is_directory(s.installedDefaults, ec);
  // An executable folder that belongs to an installation is never used as a portable copy, however
  // writable it is.
  if (!installed && writable(s.executableFolder)) return {s.executableFolder, false, {}};
  // Nowhere else to keep the files: the executable's folder, as a portable copy would.
  if (s.dataHome.empty()) return {s.executableFolder, false, {}};
  // Without installed defaults (a read-only portable copy) the data folder is used, but fillFrom
  // stays empty, so nothing is copied.
  return {s.dataHome / "quiverly", true, installed ? s.installedDefaults : std::filesystem::path()};
}

std::filesystem::path DataHome(std::string_view xdgDataHome, std::string_view home) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
  if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return std::filesystem::path(xdgDataHome);
  if (home.empty()) return {};
  return std::filesystem::path(home) / ".local" / "share";
}

std::filesystem::path InstalledDefaultsFor(const std::filesystem::path& executableFolder) {
  return (executableFolder / QUIVERLY_DEFAULTS_FROM_BIN).lexically_normal();
}

bool FillProgramFolder(const std::filesystem::path& defaults, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // When the two cannot be compared (a missing folder), ec is set, the result is false, and
  // copying goes on.
  if (fs::equivalent(defaults, folder, ec)) return true;  // installed into the user's own data home
  bool ok = true;
  fs::recursive_directory_iterator it(defaults, fs::directory_options::none, ec);
  if (ec) return false;
  for (const fs::recursive_directory_iterator end{}; it != end; it.increment(ec)) {
    if (ec) return false;
    const fs::path target = folder / it->path().lexically_relative(defaults);
    if (it->is_directory(ec)) {
      fs::create_directories(target, ec);
      if (ec) ok = false;
      continue;
    }
    // symlink_status does not follow links, so even a dangling link at the target counts as the
    // user's file and is left alone.
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    const std::optional<std::string> bytes = ReadWholeFile(it->path());
    if (!bytes || !WriteFileAtomically(target, *bytes)) ok = false;
  }
  return ok;
}

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  // Falls back to the working folder. If that also fails, the path is empty.
  if (ec) folder = std::filesystem::current_path(ec);
  return folder;
}

std::filesystem::path ProgramFolder() {
  std::lock_guard lock(gMutex);
  if (!gFolder) gFolder = FolderFromEnvironment();
  return *gFolder;
}

void SetProgramFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(gMutex);
  gFolder = folder;
}

std::filesystem::path CompanionProgram(std::string_view name) {
  return ExecutableFolder() / std::string(name);
}

std::filesystem::path ProgramFile(std::string_view name) { return FindFileNoCase(ProgramFolder(), name); }

}  // namespace quiverly
