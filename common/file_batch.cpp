#include "common/file_batch.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

#include "common/file_io.h"
#include "common/file_layer.h"

namespace quiverly {
namespace {

constexpr std::string_view kMagic = "QUIVERLY-JOURNAL 3\n";
// Journals of the second version differ only in their checksum; those of the first carry every
// replacement's bytes. Both are still completed.
constexpr std::string_view kSecondMagic = "QUIVERLY-JOURNAL 2\n";
constexpr std::string_view kFirstMagic = "QUIVERLY-JOURNAL 1\n";
constexpr std::string_view kEnd = "END ";
constexpr std::size_t kMaxNameBytes = 64;

// The checksum of the earlier versions: a byte a step.
std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ULL;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

// The checksum of the present version: eight bytes a step, each word as little-endian.
std::uint64_t WordSum(std::string_view bytes) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
  const auto load = [](const char* at, std::size_t n) {
    std::uint64_t word = 0;
    if (n != 0) std::memcpy(&word, at, n);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
  };
  std::uint64_t h = 0x243F6A8885A308D3ULL ^ bytes.size();
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  for (; left >= 8; at += 8, left -= 8) {
    h = (h ^ load(at, 8)) * kMul;
    h ^= h >> 31;
  }
  h = (h ^ load(at, left)) * kMul;
  h ^= h >> 29;
  h *= kMul;
  return h ^ (h >> 32);
}

std::string Hex(std::uint64_t v) {
  char buffer[17];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, 16);
  return std::string(buffer, end);
}

// A name that stays inside the folder and is not the journal or a temporary file.
bool PlainName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.') return false;
  if (name == kBatchJournalFile || name.find(kTempFileMark) != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

// The name WriteTempFile gives a temporary file of the named file.
bool TempNameOf(std::string_view temp, std::string_view name) {
  const std::size_t stem = name.size() + kTempFileMark.size();
  if (temp.size() != stem + 6 || temp.substr(0, name.size()) != name ||
      temp.substr(name.size(), kTempFileMark.size()) != kTempFileMark)
    return false;
  return std::all_of(temp.begin() + static_cast<std::ptrdiff_t>(stem), temp.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

char KindLetter(FileChange::Kind kind) {
  switch (kind) {
    case FileChange::Kind::kAppend: return 'A';
    case FileChange::Kind::kMoveIntoPlace: return 'M';
    case FileChange::Kind::kReplace: break;
  }
  return 'R';
}

bool ReadNumber(std::string_view& s, std::uint64_t& out) {
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || ptr == s.data()) return false;
  s.remove_prefix(static_cast<std::size_t>(ptr - s.data()));
  return true;
}

bool Expect(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

std::uint64_t FileSize(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// An append made at most once: when the file already holds all or the first part of the bytes
// where it ended at planning time, only the rest is appended.
bool ApplyAppend(const std::filesystem::path& path, const FileChange& change) {
  const std::uint64_t size = FileSize(path);
  std::string_view rest = change.bytes;
  if (size > change.baseSize) {
    const std::size_t there = static_cast<std::size_t>(
        std::min<std::uint64_t>(size - change.baseSize, change.bytes.size()));
    if (ReadRange(path, change.baseSize, there) == rest.substr(0, there)) rest.remove_prefix(there);
  }
  return rest.empty() || AppendWhole(path, rest);
}

// The temporary file was whole on disk before the journal named it, so when it is gone it was
// already renamed into place. One this batch has just written (temp given) is known to be there.
bool MoveIntoPlace(const std::filesystem::path& folder, const std::filesystem::path& path, const FileChange& change,
                   const std::filesystem::path* written) {
  if (written != nullptr) {
    if (Files().Rename(*written, path) == 0) return true;
    RemoveKeepingErrno(*written);
    return false;
  }
  const std::filesystem::path temp = folder / change.bytes;
  struct stat st {};
  if (::lstat(temp.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) {
    RemoveKeepingErrno(temp);
    return false;
  }
  if (Files().Rename(temp, path) == 0) return true;
  RemoveKeepingErrno(temp);
  return false;
}

// One change of a batch: the change, the path of its file and, for a batch being made now rather
// than one of a journal found at the start, the temporary file it has just written.
struct Step {
  const FileChange* change = nullptr;
  std::filesystem::path path;
  const std::filesystem::path* written = nullptr;
  bool justWritten = false;
};

// A replacement's new name is flushed with the folder once all are made.
bool Apply(const std::filesystem::path& folder, const Step& step) {
  const FileChange& change = *step.change;
  switch (change.kind) {
    case FileChange::Kind::kAppend:
      // A batch being made looks at the file's size through the descriptor of its append.
      return step.justWritten ? AppendWholeOnce(step.path, change.baseSize, change.bytes) : ApplyAppend(step.path, change);
    case FileChange::Kind::kMoveIntoPlace: return MoveIntoPlace(folder, step.path, change, step.written);
    case FileChange::Kind::kReplace: break;
  }
  return WriteFileAtomically(step.path, change.bytes, /*syncFolder=*/false);
}

std::vector<std::string> ApplyAll(const std::filesystem::path& folder, const std::filesystem::path& journal,
                                  const std::vector<Step>& steps) {
  std::vector<std::string> failed;
  bool renamed = false;
  for (const Step& step : steps) {
    if (!Apply(folder, step)) failed.push_back(step.change->name);
    else renamed = renamed || step.change->kind != FileChange::Kind::kAppend;
  }
  // The journal may go only once the new names are on disk.
  if (renamed) Files().SyncFolder(folder);
  // A journal that cannot be removed is completed again at the next start, which finds every
  // change already made.
  if (Files().Unlink(journal) == 0) Files().SyncFolder(folder);
  return failed;
}

// The journal of the changes: the version, each change with its bytes, and the checksum of all
// that before it.
std::string EncodeJournal(const std::vector<const FileChange*>& changes) {
  std::size_t size = kMagic.size() + kEnd.size() + 17;
  for (const FileChange* c : changes) size += c->name.size() + c->bytes.size() + 48;
  std::string out;
  out.reserve(size);
  out += kMagic;
  char number[24];
  const auto appendNumber = [&](std::uint64_t v) {
    out.append(number, std::to_chars(number, number + sizeof number, v).ptr);
  };
  for (const FileChange* c : changes) {
    out += KindLetter(c->kind);
    out += ' ';
    appendNumber(c->baseSize);
    out += ' ';
    appendNumber(c->bytes.size());
    out += ' ';
    out += c->name;
    out += '\n';
    out += c->bytes;
    out += '\n';
  }
  const std::uint64_t sum = WordSum(out);
  out += kEnd;
  out.append(number, std::to_chars(number, number + sizeof number, sum, 16).ptr);
  out += '\n';
  return out;
}

}  // namespace

FileChange PlanReplace(std::string_view name, std::string bytes) {
  return FileChange{FileChange::Kind::kReplace, std::string(name), std::move(bytes), 0};
}

FileChange PlanAppend(const std::filesystem::path& folder, std::string_view name, std::string bytes) {
  return PlanAppend(name, std::move(bytes), FileSize(folder / std::string(name)));
}

FileChange PlanAppend(std::string_view name, std::string bytes, std::uint64_t baseSize) {
  return FileChange{FileChange::Kind::kAppend, std::string(name), std::move(bytes), baseSize};
}

std::string EncodeJournal(const std::vector<FileChange>& changes) {
  std::vector<const FileChange*> all;
  all.reserve(changes.size());
  for (const FileChange& c : changes) all.push_back(&c);
  return EncodeJournal(all);
}

bool DecodeJournal(std::string_view bytes, std::vector<FileChange>& changes) {
  changes.clear();
  const std::size_t endAt = bytes.rfind(kEnd);
  if (endAt == std::string_view::npos) return false;
  const std::string_view magic = bytes.substr(0, kMagic.size());
  if (magic != kMagic && magic != kSecondMagic && magic != kFirstMagic) return false;
  const std::string_view body = bytes.substr(0, endAt);
  const std::uint64_t sum = magic == kMagic ? WordSum(body) : Fnv1a(body);
  if (bytes.substr(endAt + kEnd.size()) != Hex(sum) + '\n') return false;
  std::string_view s = bytes.substr(kMagic.size(), endAt - kMagic.size());
  while (!s.empty()) {
    FileChange c;
    switch (s.front()) {
      case 'A': c.kind = FileChange::Kind::kAppend; break;
      case 'R': c.kind = FileChange::Kind::kReplace; break;
      case 'M': c.kind = FileChange::Kind::kMoveIntoPlace; break;
      default: return false;
    }
    s.remove_prefix(1);
    std::uint64_t length = 0;
    if (!Expect(s, ' ') || !ReadNumber(s, c.baseSize) || !Expect(s, ' ') || !ReadNumber(s, length) || !Expect(s, ' '))
      return false;
    const std::size_t eol = s.find('\n');
    if (eol == std::string_view::npos) return false;
    c.name = std::string(s.substr(0, eol));
    s.remove_prefix(eol + 1);
    if (!PlainName(c.name) || length >= s.size()) return false;
    c.bytes = std::string(s.substr(0, static_cast<std::size_t>(length)));
    s.remove_prefix(static_cast<std::size_t>(length));
    if (!Expect(s, '\n')) return false;
    // A move names nothing but a temporary file of its own file.
    if (c.kind == FileChange::Kind::kMoveIntoPlace && !TempNameOf(c.bytes, c.name)) return false;
    changes.push_back(std::move(c));
  }
  return true;
}

std::vector<std::string> CommitFileBatch(const std::filesystem::path& folder, const std::vector<FileChange>& changes) {
  std::vector<std::string> names;
  names.reserve(changes.size());
  for (const FileChange& c : changes) names.push_back(c.name);
  if (changes.empty()) return {};
  if (!std::all_of(changes.begin(), changes.end(), [](const FileChange& c) { return PlainName(c.name); })) return names;
  // Each replacement's bytes are written once, to their temporary file; the journal only names
  // it. One that cannot be written is lost alone, as it would be when made after the journal.
  // The appends are planned as they are, without a copy of their bytes.
  std::vector<FileChange> moves;
  moves.reserve(changes.size());
  std::vector<std::filesystem::path> temps;
  temps.reserve(changes.size());
  std::vector<const FileChange*> planned;
  std::vector<Step> steps;
  std::vector<std::string> failed;
  for (const FileChange& c : changes) {
    std::filesystem::path path = folder / c.name;
    if (c.kind != FileChange::Kind::kReplace) {
      planned.push_back(&c);
      steps.push_back(Step{&c, std::move(path), nullptr, true});
      continue;
    }
    std::optional<std::filesystem::path> temp = WriteTempFile(path, c.bytes);
    if (!temp) {
      failed.push_back(c.name);
      continue;
    }
    temps.push_back(std::move(*temp));
    moves.push_back(FileChange{FileChange::Kind::kMoveIntoPlace, c.name, temps.back().filename().string(), 0});
    planned.push_back(&moves.back());
    steps.push_back(Step{&moves.back(), std::move(path), &temps.back(), true});
  }
  if (planned.empty()) return names;
  // The journal is written in place: its checksum tells a whole one from one that a stop cut
  // short, and nothing is changed before it is whole on disk. Its flush of the folder also puts
  // its name and the temporary files' names on disk.
  const std::filesystem::path journal = folder / kBatchJournalFile;
  if (!WriteFileInPlace(journal, EncodeJournal(planned))) {
    for (const std::filesystem::path& temp : temps) Files().Unlink(temp);
    return names;
  }
  std::vector<std::string> notMade = ApplyAll(folder, journal, steps);
  if (failed.empty() && notMade.empty()) return {};
  failed.insert(failed.end(), notMade.begin(), notMade.end());
  // In the order of the changes.
  std::vector<std::string> ordered;
  for (const std::string& name : names)
    if (std::find(failed.begin(), failed.end(), name) != failed.end()) ordered.push_back(name);
  return ordered;
}

std::vector<std::string> CompletePendingBatch(const std::filesystem::path& folder,
                                              const std::vector<std::string>& allowed) {
  const std::filesystem::path journal = folder / kBatchJournalFile;
  std::optional<std::string> bytes = ReadWholeFile(journal);
  if (!bytes) return {};
  std::vector<FileChange> changes;
  const auto isAllowed = [&](const FileChange& c) {
    return std::find(allowed.begin(), allowed.end(), c.name) != allowed.end();
  };
  if (!DecodeJournal(*bytes, changes) || !std::all_of(changes.begin(), changes.end(), isAllowed)) {
    // A journal cut short by a stop before it was whole on disk (nothing of it was made yet), or
    // not one this program wrote (it names only record files): nothing of it is made.
    Files().Unlink(journal);
    return {};
  }
  std::vector<Step> steps;
  steps.reserve(changes.size());
  for (const FileChange& c : changes) steps.push_back(Step{&c, folder / c.name, nullptr, false});
  return ApplyAll(folder, journal, steps);
}

void RemoveStaleTempFiles(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    for (const std::string& name : names) {
      const std::string prefix = name + std::string(kTempFileMark);
      if (file.size() == prefix.size() + 6 && file.compare(0, prefix.size(), prefix) == 0) {
        std::error_code typeCheck;
        if (it->symlink_status(typeCheck).type() == std::filesystem::file_type::regular) Files().Unlink(it->path());
        break;
      }
    }
  }
}

}  // namespace quiverly
