#include "common/ini_file.h"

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

}  // namespace

IniFile::Line IniFile::Classify(std::string raw, std::string text) {
  Line line{std::move(raw), std::move(text), Kind::kOther, {}, {}};
  std::string_view t = Trim(line.text);
  if (!t.empty() && t.front() == '[') {
    t.remove_prefix(1);
    // A header without its closing bracket names the rest of the line.
    std::size_t close = t.find(']');
    line.kind = Kind::kSection;
    line.name = std::string(Trim(t.substr(0, close)));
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

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile ini;
  DecodeFileText(bytes, &ini.encoding_);
  std::size_t pos = 0;
  bool first = true;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    std::size_t next = end;
    if (end == std::string_view::npos) {
      end = next = bytes.size();
    } else {
      next = end + 1;
      if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
    }
    std::string_view content = bytes.substr(pos, end - pos);
    if (first && content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    first = false;
    ini.lines_.push_back(Classify(std::string(bytes.substr(pos, next - pos)), DecodeLine(content, ini.encoding_)));
    pos = next;
  }
  return ini;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  return bytes ? Parse(*bytes) : IniFile{};
}

std::optional<std::size_t> IniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Kind::kSection && EqualNoCase(lines_[i].name, section)) return i;
  }
  return std::nullopt;
}

std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::kSection) ++i;
  return i;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  std::optional<std::size_t> header = FindSection(section);
  if (!header) return std::nullopt;
  for (std::size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i) {
    if (lines_[i].kind == Kind::kEntry && EqualNoCase(lines_[i].name, key)) return lines_[i].value;
  }
  return std::nullopt;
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
}

void IniFile::InsertLine(std::size_t at, std::string text) {
  // The line before the new one needs a line end of its own.
  if (at > 0) {
    std::string& before = lines_[at - 1].raw;
    if (!before.empty() && before.back() != '\n' && before.back() != '\r') before += "\r\n";
  }
  std::string raw = EncodeFileText(text, encoding_) + "\r\n";
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Classify(std::move(raw), std::move(text)));
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::optional<std::size_t> header = FindSection(section);
  if (!header) {
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) InsertLine(lines_.size(), "");
    InsertLine(lines_.size(), "[" + std::string(section) + "]");
    InsertLine(lines_.size(), std::string(key) + "=" + std::string(value));
    return;
  }
  std::size_t end = SectionEnd(*header);
  std::size_t lastEntry = *header;
  for (std::size_t i = *header + 1; i < end; ++i) {
    if (lines_[i].kind != Kind::kEntry) continue;
    lastEntry = i;
    if (EqualNoCase(lines_[i].name, key)) {
      std::string text = lines_[i].name + "=" + std::string(value);
      std::string raw = lines_[i].raw;
      std::size_t keep = raw.find_last_not_of("\r\n");
      std::string lineEnd = keep == std::string::npos ? raw : raw.substr(keep + 1);
      lines_[i] = Classify(EncodeFileText(text, encoding_) + (lineEnd.empty() ? "\r\n" : lineEnd), text);
      return;
    }
  }
  InsertLine(lastEntry + 1, std::string(key) + "=" + std::string(value));
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const Line& line : lines_) out += line.raw;
  return out;
}

bool IniFile::Save(const std::filesystem::path& path) const { return WriteFileAtomically(path, Serialize()); }

std::filesystem::path IniPath(std::string_view file) {
  return ProgramFile(file.empty() ? kMainIniFile : file);
}

std::string ReadIniValue(const IniFile& ini, std::string_view section, std::string_view key) {
  std::string value = ini.Get(section, key).value_or("not found");
  value = CutToBytes(value, kValueBufferBytes);
  std::size_t nul = value.find('\0');
  if (nul != std::string::npos) value.resize(nul);
  std::erase(value, '"');
  return value == "not found" ? std::string() : value;
}

void WriteIniValue(IniFile& ini, std::string_view section, std::string_view key, std::string_view value) {
  ini.Set(section, key, " " + std::string(value));
}

std::string ReadIni(std::string_view section, std::string_view key, std::string_view file) {
  return ReadIniValue(IniFile::Load(IniPath(file)), section, key);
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
