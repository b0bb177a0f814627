#pragma once
// Changes to several files of one folder that must land together: the results of a match go to
// four files, and a program stopped half way must not leave a match in some of them only.
//
// The new content of each replaced file is first written whole to a temporary file beside it.
// Then a small journal in the folder, written in place and flushed, names those temporary files
// and carries the bytes of the appends (its checksum tells a whole journal from one that a stop
// cut short, which is discarded: nothing was changed before it was whole on disk); then the temporary files are renamed into place and the
// appends made, and the journal is removed. A journal found at the next start is completed: a
// temporary file still there is renamed into place, and an append is made only when its bytes
// are not already at the place where the file ended when the change was planned.
//
// A replaced file's bytes are thus written once, and the journal stays small whatever their size.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quiverly {

inline constexpr std::string_view kBatchJournalFile = "records.journal";

struct FileChange {
  // kMoveIntoPlace is what a journal holds for a replacement already written to a temporary
  // file: bytes is that file's name. Journals of earlier versions carry replacements as kReplace.
  enum class Kind { kReplace, kAppend, kMoveIntoPlace };
  Kind kind = Kind::kReplace;
  std::string name;            // a plain file name in the folder
  std::string bytes;
  std::uint64_t baseSize = 0;  // appends: the size of the file when the change was planned

  bool operator==(const FileChange&) const = default;
};

FileChange PlanReplace(std::string_view name, std::string bytes);
// Notes the file's present size (0 when it does not exist).
FileChange PlanAppend(const std::filesystem::path& folder, std::string_view name, std::string bytes);
// With the file's present size known to the caller.
FileChange PlanAppend(std::string_view name, std::string bytes, std::uint64_t baseSize);

// Makes the changes as one unit. Returns the names of the files whose change was not kept, in
// the order of the changes; when the journal cannot be written nothing is changed and every
// name is returned.
std::vector<std::string> CommitFileBatch(const std::filesystem::path& folder, const std::vector<FileChange>& changes);

// Completes a batch that a stopped program left behind, and removes its journal. A journal that
// is not whole or names a file other than the allowed ones is discarded. Returns the names whose
// change could not be kept.
std::vector<std::string> CompletePendingBatch(const std::filesystem::path& folder,
                                              const std::vector<std::string>& allowed);

// The journal's bytes, and the changes read back from them (false when they are not a whole,
// well-formed journal).
std::string EncodeJournal(const std::vector<FileChange>& changes);
bool DecodeJournal(std::string_view bytes, std::vector<FileChange>& changes);

// Removes the temporary files that a stopped WriteFileAtomically left beside the named files.
void RemoveStaleTempFiles(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace quiverly
