// Any bytes as the records' journal: reading it never goes wrong, and what reads as a whole
// journal is written back to the same changes. The bytes also make changes of their own, whose
// journal must read back whole and must not read at all when cut short.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_batch.h"

namespace {

using quiverly::FileChange;

// Changes taken from the bytes: a kind and a name a byte each, then bytes up to the next 0xFF.
std::vector<FileChange> ChangesOf(std::string_view bytes) {
  static constexpr const char* kNames[] = {"STATS.csv", "log.txt", "tmp.txt", "HISCORE.ini"};
  std::vector<FileChange> changes;
  while (bytes.size() >= 2 && changes.size() < 8) {
    FileChange c;
    const auto kind = static_cast<unsigned char>(bytes[0]);
    c.name = kNames[static_cast<unsigned char>(bytes[1]) % 4];
    bytes.remove_prefix(2);
    const std::size_t end = std::min(bytes.find('\xFF'), bytes.size());
    c.bytes = std::string(bytes.substr(0, end));
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    c.kind = kind % 2 == 0 ? FileChange::Kind::kAppend : FileChange::Kind::kReplace;
    c.baseSize = c.kind == FileChange::Kind::kAppend ? kind : 0;
    changes.push_back(std::move(c));
  }
  return changes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quiverly;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<FileChange> read, again;
  if (DecodeJournal(bytes, read) && (!DecodeJournal(EncodeJournal(read), again) || again != read)) std::abort();

  const std::vector<FileChange> made = ChangesOf(bytes);
  const std::string journal = EncodeJournal(made);
  if (!DecodeJournal(journal, again) || again != made) std::abort();
  // A stop may leave any first part of it on the disk.
  if (DecodeJournal(journal.substr(0, size % journal.size()), again)) std::abort();
  return 0;
}
