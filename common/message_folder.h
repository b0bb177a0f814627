#pragma once
// The per-user folder that holds the programs' message sockets and instance locks. Only its owner
// may enter it, so whatever lies in it was put there by the same user.

#include <filesystem>
#include <optional>

namespace quiverly {

// Creates the folder with mode 0700 when it is missing. Refuses (false) a folder that is a link,
// not a folder, owned by another user, or open to the group or others.
bool EnsurePrivateFolder(const std::filesystem::path& folder);

// The folder under XDG_RUNTIME_DIR when that is set, else one under /tmp named for the user id.
// Nothing when the folder cannot be made private.
std::optional<std::filesystem::path> MessageFolder();

}  // namespace quiverly
