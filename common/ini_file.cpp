#include "common/ini_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

#include "common/file_io.h"
#include "common/program_folder.h"
#include "common/text_format.h"

namespace quiverly {
namespace {

constexpr std::size_t kValueBufferBytes = 254;  // a 255-byte buffer less its terminating NUL

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string DecodeLine(std::string_view raw, TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 ? std::string(raw) : Cp932ToUtf8(raw);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Entries are indexed under the lower-case name of their section: only the first header of a
// name is ever looked in, so the name stands for it.
std::string EntryKey(std::string_view section, std::string_view key) {
  // The length first, so that no two pairs of names give one key (names may hold any byte).
  std::string out = std::to_string(section.size()) + ':' + Lower(section);
  out += Lower(key);
  return out;
}

bool IsAsciiText(std::string_view bytes) {
  // Eight bytes at a time: a large file is mostly plain text.
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    if ((word & 0x8080808080808080ULL) != 0) return false;
  }
  for (; i < bytes.size(); ++i)
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
  return true;
}

}  // namespace

// What DecodeFileText would detect, without decoding the whole file.
TextEncoding IniFile::DetectEncoding(std::string_view bytes) {
  const bool bom = bytes.substr(0, 3) == "\xEF\xBB\xBF";
  if (bom) bytes.remove_prefix(3);
  return (bom || !IsAsciiText(bytes)) && IsValidUtf8(bytes) ? TextEncoding::kUtf8 : TextEncoding::kCp932;
}

std::optional<std::string> IniFile::HeaderName(std::string_view text) {
  std::string_view t = Trim(text);
  if (t.empty() || t.front() != '[') return std::nullopt;
  t.remove_prefix(1);
  // A header without its closing bracket names the rest of the line.
  return std::string(Trim(t.substr(0, t.find(']'))));
}

IniFile::Line IniFile::Classify(std::string raw, std::string text) {
  Line line{std::move(raw), std::move(text), Kind::kOther, {}, {}};
  std::string_view t = Trim(line.text);
  if (std::optional<std::string> header = HeaderName(t)) {
    line.kind = Kind::kSection;
    line.name = std::move(*header);
  } else if (!t.empty() && t.front() != ';') {
    std::size_t eq = t.find('=');
    if (eq != std::string_view::npos) {
      line.kind = Kind::kEntry;
      line.name = std::string(Trim(t.substr(0, eq)));
      std::string_view value = Trim(t.substr(eq + 1));
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
      }
      line.value = std::string(value);
    }
  }
  return line;
}

namespace {

// Where the line from `pos` ends ("\r\n", "\r" or "\n", or the end of the bytes), with the start
// of the next line in `next`.
std::size_t LineEnd(std::string_view bytes, std::size_t pos, std::size_t& next) {
  // A plain scan: the library's find_first_of looks each byte up in the set with a call.
  std::size_t end = pos;
  while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
  if (end >= bytes.size()) {
    next = bytes.size();
    return bytes.size();
  }
  next = end + 1;
  if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
  return end;
}

// The start of the line after the one at pos, as LineEnd gives it, found with the library's
// byte search rather than a byte at a time.
std::size_t NextLineStart(std::string_view bytes, std::size_t pos) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const char* const from = begin + pos;
  const char* lf = static_cast<const char*>(std::memchr(from, '\n', bytes.size() - pos));
  const char* cr = static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>((lf ? lf : end) - from)));
  if (cr != nullptr) return static_cast<std::size_t>(cr + 1 - begin) + (cr + 1 == lf ? 1 : 0);
  return lf != nullptr ? static_cast<std::size_t>(lf + 1 - begin) : bytes.size();
}

}  // namespace

IniFile IniFile::Parse(std::string_view bytes) { return Parse(bytes, DetectEncoding(bytes)); }

IniFile IniFile::Parse(std::string_view bytes, TextEncoding encoding) {
  IniFile ini;
  ini.encoding_ = encoding;
  std::size_t pos = 0;
  bool first = true;
  while (pos < bytes.size()) {
    std::size_t next = 0;
    const std::size_t end = LineEnd(bytes, pos, next);
    std::string_view content = bytes.substr(pos, end - pos);
    if (first && content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    first = false;
    ini.lines_.push_back(Classify(std::string(bytes.substr(pos, next - pos)), DecodeLine(content, ini.encoding_)));
    pos = next;
  }
  return ini;
}

IniFile IniFile::Load(const std::filesystem::path& path) { return *Cached(path); }

namespace {

struct Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec changed{};
  bool operator==(const Stamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};
struct CacheEntry {
  Stamp stamp;
  std::string bytes;  // small files only
  std::shared_ptr<const IniFile> ini;
};

std::mutex gCacheMutex;
std::map<std::string, CacheEntry> gCache;
constexpr std::size_t kMaxCachedFiles = 16;
constexpr off_t kAlwaysReadBytes = 256 * 1024;

}  // namespace

void IniFile::ForgetCached() {
  std::lock_guard<std::mutex> lock(gCacheMutex);
  gCache.clear();
}

std::shared_ptr<const IniFile> IniFile::Cached(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    std::lock_guard<std::mutex> lock(gCacheMutex);
    gCache.erase(path.string());
    return std::make_shared<const IniFile>();
  }
  const Stamp stamp{st.st_dev, st.st_ino, st.st_size, st.st_ctim};
  // A settings file of the usual size is read every time and compared byte for byte, so an edit
  // is never missed; only a large one is trusted to be unchanged by its stamp.
  std::optional<std::string> bytes;
  if (st.st_size <= kAlwaysReadBytes) bytes = ReadWholeFile(path);
  std::lock_guard<std::mutex> lock(gCacheMutex);
  auto it = gCache.find(path.string());
  if (it != gCache.end() && (bytes ? it->second.bytes == *bytes : it->second.stamp == stamp)) return it->second.ini;
  if (!bytes) bytes = ReadWholeFile(path);
  auto ini = std::make_shared<const IniFile>(Parse(bytes.value_or("")));
  if (gCache.size() >= kMaxCachedFiles && it == gCache.end()) gCache.erase(gCache.begin());
  const bool small = bytes && bytes->size() <= static_cast<std::size_t>(kAlwaysReadBytes);
  gCache[path.string()] = CacheEntry{stamp, small ? std::move(*bytes) : std::string(), ini};
  return ini;
}

void IniFile::BuildIndex() const {
  sectionIndex_.clear();
  entryIndex_.clear();
  // Entries under a repeated header are never found, as no lookup reaches past the first.
  const std::string* section = nullptr;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::kSection) {
      section = sectionIndex_.emplace(Lower(line.name), i).second ? &line.name : nullptr;
    } else if (line.kind == Kind::kEntry && section != nullptr) {
      entryIndex_.emplace(EntryKey(*section, line.name), i);
    }
  }
  indexed_ = true;
}

std::optional<std::size_t> IniFile::FindSection(std::string_view section) const {
  if (!indexed_) BuildIndex();
  auto it = sectionIndex_.find(Lower(section));
  if (it == sectionIndex_.end()) return std::nullopt;
  return it->second;
}

std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::kSection) ++i;
  return i;
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
  std::optional<std::size_t> header = FindSection(section);
  if (!header) return nullptr;
  auto it = entryIndex_.find(EntryKey(section, key));
  return it == entryIndex_.end() ? nullptr : &lines_[it->second].value;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const std::string* value = Find(section, key);
  if (value == nullptr) return std::nullopt;
  return *value;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  std::optional<std::size_t> header = FindSection(section);
  if (!header) return keys;
  for (std::size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i) {
    if (lines_[i].kind == Kind::kEntry) keys.push_back(lines_[i].name);
  }
  return keys;
}

void IniFile::ClearSection(std::string_view section) {
  std::optional<std::size_t> first = FindSection(section);
  if (!first) return;
  std::vector<Line> kept(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(*first + 1));
  bool inSection = true;
  for (std::size_t i = *first + 1; i < lines_.size(); ++i) {
    Line& line = lines_[i];
    if (line.kind == Kind::kSection) inSection = EqualNoCase(line.name, section);
    const bool blank = line.kind == Kind::kOther && Trim(line.text).empty();
    if (!inSection || blank) kept.push_back(std::move(line));
  }
  lines_ = std::move(kept);
  DropIndex();
}

void IniFile::ReplaceSection(std::string_view section,
                             const std::vector<std::pair<std::string, std::string>>& entries) {
  ClearSection(section);
  std::optional<std::size_t> header = FindSection(section);
  if (!header) {
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) InsertLine(lines_.size(), "");
    InsertLine(lines_.size(), "[" + std::string(section) + "]");
    header = lines_.size() - 1;
  }
  std::string& before = lines_[*header].raw;
  if (!before.empty() && before.back() != '\n' && before.back() != '\r') before += "\r\n";
  std::vector<Line> fresh;
  fresh.reserve(entries.size());
  for (const auto& [key, value] : entries) {
    std::string text;
    text.reserve(key.size() + 1 + value.size());
    text += key;
    text += '=';
    text += value;
    std::string raw;
    raw.reserve(text.size() + 2);
    AppendFileText(raw, text, encoding_);
    raw += "\r\n";
    fresh.push_back(Classify(std::move(raw), std::move(text)));
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*header + 1), std::make_move_iterator(fresh.begin()),
                std::make_move_iterator(fresh.end()));
  DropIndex();
}

void IniFile::InsertLine(std::size_t at, std::string text) {
  // The line before the new one needs a line end of its own.
  if (at > 0) {
    std::string& before = lines_[at - 1].raw;
    if (!before.empty() && before.back() != '\n' && before.back() != '\r') before += "\r\n";
  }
  std::string raw = EncodeFileText(text, encoding_) + "\r\n";
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Classify(std::move(raw), std::move(text)));
  if (!indexed_) return;
  // The index follows the lines that moved down, so a run of new keys costs no rebuild each.
  for (auto& entry : sectionIndex_)
    if (entry.second >= at) ++entry.second;
  for (auto& entry : entryIndex_)
    if (entry.second >= at) ++entry.second;
  const Line& line = lines_[at];
  if (line.kind == Kind::kSection) {
    // A header goes in only at the end, for a section that is not there yet.
    sectionIndex_.emplace(Lower(line.name), at);
  } else if (line.kind == Kind::kEntry) {
    std::size_t header = at;
    while (header > 0 && lines_[header - 1].kind != Kind::kSection) --header;
    if (header == 0) return;
    const std::string& section = lines_[header - 1].name;
    auto first = sectionIndex_.find(Lower(section));
    if (first != sectionIndex_.end() && first->second == header - 1) entryIndex_.emplace(EntryKey(section, line.name), at);
  }
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::optional<std::size_t> header = FindSection(section);
  if (!header) {
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) InsertLine(lines_.size(), "");
    InsertLine(lines_.size(), "[" + std::string(section) + "]");
    InsertLine(lines_.size(), std::string(key) + "=" + std::string(value));
    return;
  }
  if (auto it = entryIndex_.find(EntryKey(section, key)); it != entryIndex_.end()) {
    // Rewritten in place under the same name, so the index stays as it is.
    const std::size_t i = it->second;
    std::string text = lines_[i].name + "=" + std::string(value);
    std::string raw = lines_[i].raw;
    std::size_t keep = raw.find_last_not_of("\r\n");
    std::string lineEnd = keep == std::string::npos ? raw : raw.substr(keep + 1);
    lines_[i] = Classify(EncodeFileText(text, encoding_) + (lineEnd.empty() ? "\r\n" : lineEnd), text);
    return;
  }
  std::size_t end = SectionEnd(*header);
  std::size_t lastEntry = *header;
  for (std::size_t i = *header + 1; i < end; ++i) {
    if (lines_[i].kind == Kind::kEntry) lastEntry = i;
  }
  InsertLine(lastEntry + 1, std::string(key) + "=" + std::string(value));
}

void IniFile::SetAll(std::string_view section, const std::vector<std::pair<std::string, std::string>>& values) {
  std::optional<std::size_t> header = FindSection(section);
  if (!header) {
    if (values.empty()) return;
    Set(section, values.front().first, values.front().second);
    header = FindSection(section);
  }
  std::vector<std::pair<std::string, std::string>> missing;
  for (const auto& entry : values) {
    if (Find(section, entry.first) != nullptr) {
      Set(section, entry.first, entry.second);  // in place: the index stays
      continue;
    }
    auto same = std::find_if(missing.begin(), missing.end(), [&](const auto& m) { return EqualNoCase(m.first, entry.first); });
    if (same == missing.end()) {
      missing.push_back(entry);
    } else {
      same->second = entry.second;
    }
  }
  if (missing.empty()) return;
  std::size_t lastEntry = *header;
  for (std::size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i)
    if (lines_[i].kind == Kind::kEntry) lastEntry = i;
  std::string& before = lines_[lastEntry].raw;
  if (!before.empty() && before.back() != '\n' && before.back() != '\r') before += "\r\n";
  std::vector<Line> fresh;
  for (const auto& [key, value] : missing) {
    std::string text = key + "=" + value;
    std::string raw = EncodeFileText(text, encoding_) + "\r\n";
    fresh.push_back(Classify(std::move(raw), std::move(text)));
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastEntry + 1), std::make_move_iterator(fresh.begin()),
                std::make_move_iterator(fresh.end()));
  DropIndex();
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const Line& line : lines_) out += line.raw;
  return out;
}

bool IniFile::Save(const std::filesystem::path& path) const {
  const bool saved = WriteFileAtomically(path, Serialize());
  std::lock_guard<std::mutex> lock(gCacheMutex);
  gCache.erase(path.string());
  return saved;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// The bytes of a section (its header line first, no other header) with its entries replaced as
// IniFile::ReplaceSection replaces them: the header gets a line end when it has none, the new
// entry lines follow it, and of the old lines only the blank ones stay, in their order.
std::string IniSections::ReplacedSectionBytes(std::string_view part, std::string_view lines) {
  std::string out;
  out.reserve(part.size() + lines.size() + 2);
  // Lines split as IniFile::Parse splits them.
  std::size_t next = 0;
  LineEnd(part, 0, next);
  out.append(part.substr(0, next));
  if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += "\r\n";
  out += lines;
  for (std::size_t pos = next; pos < part.size(); pos = next) {
    // A line that starts with anything but a blank or its end is not blank: only its end is
    // looked for.
    const char first = part[pos];
    if (first != ' ' && first != '\t' && first != '\r' && first != '\n') {
      next = NextLineStart(part, pos);
      continue;
    }
    const std::size_t end = LineEnd(part, pos, next);
    const std::string_view content = part.substr(pos, end - pos);
    if (content.find_first_not_of(" \t") == std::string_view::npos) out.append(part.substr(pos, next - pos));
  }
  return out;
}

std::string IniSections::EntryLines(const Entries& entries, TextEncoding encoding) {
  std::size_t size = 0;
  for (const auto& [key, value] : entries) size += key.size() + value.size() + 3;
  std::string out;
  out.reserve(size);
  std::string text;
  for (const auto& [key, value] : entries) {
    text.assign(key);
    text += '=';
    text += value;
    AppendFileText(out, text, encoding);
    out += "\r\n";
  }
  return out;
}

IniSections IniSections::Parse(std::string_view bytes) {
  IniSections doc;
  doc.encoding_ = IniFile::DetectEncoding(bytes);
  Split(bytes, true, doc.encoding_, doc.parts_);
  return doc;
}

void IniSections::Split(std::string_view bytes, bool atStart, TextEncoding encoding, std::vector<Part>& out) {
  const std::string_view bom = "\xEF\xBB\xBF";
  const bool hasBom = atStart && bytes.substr(0, 3) == bom;
  std::size_t partStart = 0;
  bool partIsHeader = false;
  std::string partName;
  auto close = [&](std::size_t end) {
    if (end > partStart) out.push_back(Part{partIsHeader, std::move(partName), std::string(bytes.substr(partStart, end - partStart)), {}});
  };
  // A header is a line whose first byte other than blanks is '['. Only the brackets are looked
  // at: a '[' inside a line (also the second byte of a Shift-JIS character) has no line end or
  // start of the text before its blanks.
  for (std::size_t at = 0;;) {
    const void* found = std::memchr(bytes.data() + at, '[', bytes.size() - at);
    if (found == nullptr) break;
    const std::size_t bracket = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    std::size_t lineStart = bracket;
    while (lineStart > 0 && IsBlank(bytes[lineStart - 1])) --lineStart;
    std::size_t lineEnd = bracket;
    while (lineEnd < bytes.size() && !IsLineEnd(bytes[lineEnd])) ++lineEnd;
    at = lineEnd;
    const bool afterBom = hasBom && lineStart == bom.size();
    if (lineStart > 0 && !afterBom && !IsLineEnd(bytes[lineStart - 1])) continue;
    if (afterBom) lineStart = 0;
    close(lineStart);
    std::string_view content = bytes.substr(lineStart, lineEnd - lineStart);
    if (afterBom) content.remove_prefix(bom.size());
    partStart = lineStart;
    partIsHeader = true;
    partName = Lower(IniFile::HeaderName(DecodeLine(content, encoding)).value_or(""));
  }
  close(bytes.size());
}

void IniSections::ForgetParsed() {
  for (Part& part : parts_) part.ini.reset();
}

IniFile& IniSections::Parsed(Part& part) const {
  if (!part.ini) part.ini = IniFile::Parse(part.bytes, encoding_);
  return *part.ini;
}

const IniFile& IniSections::Section(std::string_view name) {
  const std::string lower = Lower(name);
  for (Part& part : parts_)
    if (part.header && part.lowerName == lower) return Parsed(part);
  return empty_;
}

bool IniSections::ReplaceSection(std::string_view name, const std::vector<std::pair<std::string, std::string>>& entries) {
  return ReplaceSectionLines(name, EntryLines(entries, encoding_), [&] { return entries; });
}

bool IniSections::ReplaceSectionLines(std::string_view name, std::string_view lines,
                                      const std::function<Entries()>& entries) {
  const std::string lower = Lower(name);
  std::vector<std::size_t> holding;
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].header && parts_[i].lowerName == lower) holding.push_back(i);
  if (holding.size() > 1) {
    // A name that heads several sections (a file edited by hand): its later copies go too, which
    // the whole document does.
    const std::string before = Serialize();
    IniFile whole = IniFile::Parse(before, encoding_);
    whole.ReplaceSection(name, entries());
    const std::string after = whole.Serialize();
    parts_.clear();
    Split(after, true, encoding_, parts_);
    return after != before;
  }
  // The section's own part, or for a new section the last part, whose last line decides
  // whether a blank line goes before the new header.
  const bool fresh = holding.empty();
  if (fresh && parts_.empty()) {
    // The header line and the entries, as an empty document gets them.
    std::string bytes;
    bytes.reserve(name.size() + lines.size() + 4);
    AppendFileText(bytes, "[" + std::string(name) + "]", encoding_);
    bytes += "\r\n";
    bytes += lines;
    ReplaceParts(0, 0, bytes);
    return true;
  }
  if (!fresh) {
    // The section's part is its header line and the lines up to the next header: replacing its
    // entries keeps the header and the blank lines and drops every other line, the new entries
    // going right after the header. Written from the part's bytes, without parsing it.
    Part& old = parts_[holding.front()];
    std::string bytes = ReplacedSectionBytes(old.bytes, lines);
    if (bytes == old.bytes) return false;
    ReplaceParts(holding.front(), 1, bytes);
    return true;
  }
  const std::size_t index = parts_.size() - 1;
  IniFile& part = Parsed(parts_[index]);
  part.ReplaceSection(name, entries());
  std::string bytes = part.Serialize();
  if (bytes == parts_[index].bytes) return false;
  ReplaceParts(index, 1, bytes, std::move(part));
  return true;
}

void IniSections::ReplaceParts(std::size_t first, std::size_t count, std::string_view bytes,
                               std::optional<IniFile> parsed) {
  std::vector<Part> fresh;
  Split(bytes, first == 0, encoding_, fresh);
  // The document just changed stays parsed when it is still one section.
  if (fresh.size() == 1) fresh.front().ini = std::move(parsed);
  if (fresh.size() == count) {
    // As many parts as before (a section rewritten): they take the old ones' places.
    std::move(fresh.begin(), fresh.end(), parts_.begin() + static_cast<std::ptrdiff_t>(first));
    return;
  }
  parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(first),
               parts_.begin() + static_cast<std::ptrdiff_t>(first + count));
  parts_.insert(parts_.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(fresh.begin()),
                std::make_move_iterator(fresh.end()));
}

std::string IniSections::Serialize() const {
  std::size_t size = 0;
  for (const Part& part : parts_) size += part.bytes.size();
  std::string out;
  out.reserve(size);
  for (const Part& part : parts_) out += part.bytes;
  return out;
}

std::filesystem::path IniPath(std::string_view file) {
  return ProgramFile(file.empty() ? kMainIniFile : file);
}

std::string ReadIniValue(const IniFile& ini, std::string_view section, std::string_view key) {
  const std::string* found = ini.Find(section, key);
  std::string value = CutToBytes(found != nullptr ? std::string_view(*found) : std::string_view("not found"),
                                 kValueBufferBytes);
  std::size_t nul = value.find('\0');
  if (nul != std::string::npos) value.resize(nul);
  std::erase(value, '"');
  return value == "not found" ? std::string() : value;
}

void WriteIniValue(IniFile& ini, std::string_view section, std::string_view key, std::string_view value) {
  ini.Set(section, key, " " + std::string(value));
}

void WriteIniValues(IniFile& ini, std::string_view section, const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<std::pair<std::string, std::string>> written;
  written.reserve(values.size());
  for (const auto& [key, value] : values) written.emplace_back(key, " " + value);
  ini.SetAll(section, written);
}

std::string ReadIni(std::string_view section, std::string_view key, std::string_view file) {
  return ReadIniValue(*IniFile::Cached(IniPath(file)), section, key);
}

bool WriteIni(std::string_view section, std::string_view key, std::string_view value, std::string_view file) {
  std::filesystem::path path = IniPath(file);
  std::optional<std::string> bytes = ReadWholeFile(path);
  std::error_code ec;
  // A file that exists but cannot be read is left alone rather than replaced by one line.
  if (!bytes && std::filesystem::exists(path, ec)) return false;
  IniFile ini = IniFile::Parse(bytes.value_or(""));
  WriteIniValue(ini, section, key, value);
  return ini.Save(path);
}

}  // namespace quiverly
