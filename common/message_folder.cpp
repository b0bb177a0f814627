/*
 * Finds or makes a folder for messages between the programs that only the effective user can
 * reach. With XDG_RUNTIME_DIR set it uses <runtime>/quiverly and nothing else. Otherwise it tries
 * /tmp/quiverly-<euid> and then <cache>/quiverly-run. MessageFolderProblem repeats the same search
 * to explain a failure, and MessageFolder prints that explanation once per process.
 */
#include "common/message_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quiverly {
namespace {

constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

// A folder of the user's own that nobody else can change: the private folder inside it cannot
// be swapped for another.
bool OwnFolder(const std::filesystem::path& folder) {
  // lstat does not follow a link, so a link to a folder fails S_ISDIR and is refused.
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & kOthersWrite) == 0;
}

std::optional<std::filesystem::path> CacheFolder(const std::filesystem::path& cache) {
  // An empty or relative cache place is refused.
  if (cache.empty() || !cache.is_absolute()) return std::nullopt;
  // The cache folder is made the way the desktop makes it when it is missing.
  if (::mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  if (!OwnFolder(cache)) return std::nullopt;
  std::filesystem::path folder = cache / "quiverly-run";
  if (!EnsurePrivateFolder(folder)) return std::nullopt;
  return folder;
}

std::filesystem::path SharedFolderName(const MessageFolderPlaces& places) {
  return places.sharedTemp / ("quiverly-" + std::to_string(::geteuid()));
}

}  // namespace

// mkdir either makes the folder or finds one already there. What stands at the path must then be a
// real folder, not a link, owned by the effective user, with mode exactly 0700. An existing 0755
// folder fails rather than being changed, and set-id or sticky bits also fail, since all of 07777
// is compared.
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
  return (st.st_mode & 07777) == 0700;
}

MessageFolderPlaces MessageFolderPlacesFromEnvironment() {
  MessageFolderPlaces places;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Only absolute paths are taken; a relative value is ignored as if unset.
  if (runtime != nullptr && runtime[0] == '/') places.runtime = runtime;
  places.sharedTemp = "/tmp";
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // XDG_CACHE_HOME comes first, then HOME/.cache; with neither, cache stays empty and CacheFolder
  // refuses it.
  if (cache != nullptr && cache[0] == '/') {
    places.cache = cache;
  } else if (home != nullptr && home[0] == '/') {
    places.cache = std::filesystem::path(home) / ".cache";
  }
  return places;
}

std::optional<std::filesystem::path> MessageFolderIn(const MessageFolderPlaces& places) {
  // A runtime folder that fails gives nothing; there is no fallback to /tmp or the cache.
  if (!places.runtime.empty()) {
    std::filesystem::path folder = places.runtime / "quiverly";
    if (!EnsurePrivateFolder(folder)) return std::nullopt;
    return folder;
  }
  std::filesystem::path shared = SharedFolderName(places);
  if (EnsurePrivateFolder(shared)) return shared;
  // Another user may have made the shared name first.
  return CacheFolder(places.cache);
}

std::optional<std::filesystem::path> MessageFolder() {
  std::optional<std::filesystem::path> folder = MessageFolderIn(MessageFolderPlacesFromEnvironment());
  if (!folder) {
    static bool told = false;
    if (!told) std::fprintf(stderr, "quiverly: %s\n", MessageFolderProblem().c_str());
    told = true;
  }
  return folder;
}

std::string MessageFolderProblem() {
  const MessageFolderPlaces places = MessageFolderPlacesFromEnvironment();
  // The search may create folders. An empty text means a folder was found.
  if (MessageFolderIn(places)) return {};
  // The text names the first place the search tried.
  const std::filesystem::path tried =
      places.runtime.empty() ? SharedFolderName(places) : places.runtime / "quiverly";
  std::string text = "No private folder for the messages between the programs: " + tried.string() +
                     " is not a folder of your own with access for you alone";
  if (places.runtime.empty()) text += ", and neither is " + (places.cache / "quiverly-run").string();
  text += ". The board driver and the input pad cannot reach the scorer, and a second start is not "
          "refused. Remove or fix that folder, or set XDG_RUNTIME_DIR.";
  return text;
}

}  // namespace quiverly
