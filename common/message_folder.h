#pragma once
// The per-user folder that holds the programs' message sockets and instance locks. Only its owner
// may enter it, so whatever lies in it was put there by the same user.

#include <filesystem>
#include <optional>
#include <string>

namespace quiverly {

// Creates the folder with mode 0700 when it is missing. Refuses (false) a folder that is a link,
// not a folder, owned by another user, or not exactly mode 0700.
bool EnsurePrivateFolder(const std::filesystem::path& folder);

// Where the folder may be. Every program of a user computes the same places, so they all find
// the same folder.
struct MessageFolderPlaces {
  std::filesystem::path runtime;     // XDG_RUNTIME_DIR; empty when unset
  std::filesystem::path sharedTemp;  // the shared temporary folder (/tmp)
  std::filesystem::path cache;       // XDG_CACHE_HOME, else ~/.cache; empty when neither is known
};
MessageFolderPlaces MessageFolderPlacesFromEnvironment();

// The folder under XDG_RUNTIME_DIR when that is set. Otherwise quiverly-<uid> in the shared
// temporary folder, and when another user holds that name, quiverly-run in the user's cache
// folder. Nothing when no place can be made private.
std::optional<std::filesystem::path> MessageFolderIn(const MessageFolderPlaces& places);
std::optional<std::filesystem::path> MessageFolder();

// Why there is no message folder, in plain words for the user; empty when there is one.
std::string MessageFolderProblem();

}  // namespace quiverly
