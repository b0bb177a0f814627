#pragma once
// File writes that a crash or a full disk cannot leave half done.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quiverly {

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// Up to want bytes of the file from offset; fewer when the file is shorter.
std::string ReadRange(const std::filesystem::path& path, std::uint64_t offset, std::size_t want);

// What identifies one version of a file: a file replaced, rewritten or touched gets another.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
// Nothing when the file cannot be reached.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

// What a temporary file of WriteFileAtomically is named: the file's name, this mark and six
// letters or digits.
inline constexpr std::string_view kTempFileMark = ".tmp-";

// The bytes in a new temporary file beside the file (named as above), flushed to disk and with the
// permissions of the file it will replace. Returns its path, or nothing (errno kept) when it could
// not be made whole; nothing is then left behind.
std::optional<std::filesystem::path> WriteTempFile(const std::filesystem::path& path, std::string_view bytes);

// Replaces the file: the bytes go to a temporary file beside it, are flushed to disk, and the
// temporary file is renamed over the old one. On any failure the old file stays as it was.
// syncFolder false leaves flushing the folder's entry of the new file to the caller, who makes
// several replacements in one folder durable with one flush.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, bool syncFolder = true);

// Writes the file in place (created, or cut to nothing first), flushes it and then the folder's
// entry of it. Not atomic: only for a file whose reader tells a whole one from a torn one (the
// records' journal carries a checksum). On failure the file is cut back to nothing and removed.
bool WriteFileInPlace(const std::filesystem::path& path, std::string_view bytes);

// Appends the bytes with one write and flushes them. When the write cannot be completed the file
// is cut back to its old length, so a record is either all there or not there at all.
// Both keep errno of the failing call when they return false.
bool AppendWhole(const std::filesystem::path& path, std::string_view bytes);

// As AppendWhole, for bytes that belong where the file ended at baseSize and may be there
// already, all or their first part: only what is not there yet is appended. The file's size is
// taken from the descriptor the append goes through.
bool AppendWholeOnce(const std::filesystem::path& path, std::uint64_t baseSize, std::string_view bytes);

// Removes a file that a failed write leaves behind, keeping errno of the failure that led here.
void RemoveKeepingErrno(const std::filesystem::path& path);

// Looks a file up in a folder ignoring the case of its name, for files that were named on a
// system that does not tell case apart. Returns folder/name when nothing matches.
std::filesystem::path FindFileNoCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace quiverly
