#pragma once
// INI files with the behaviour of the Windows private-profile calls: section and key names are
// matched without regard to case, values are trimmed and lose one pair of enclosing quotes, a
// missing section or key is created on write, and every other line of the file is kept byte for
// byte. Files are read as CP932 or UTF-8 and written back in the encoding they came in.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/codepage.h"

namespace quiverly {

class IniFile {
 public:
  static IniFile Parse(std::string_view bytes);
  // A part of a document whose encoding was told from the whole file.
  static IniFile Parse(std::string_view bytes, TextEncoding encoding);
  // What the whole file's encoding is taken to be: UTF-8 when marked or valid and not plain ASCII.
  static TextEncoding DetectEncoding(std::string_view bytes);
  // The name a section header line (decoded, line end removed) opens; nothing for other lines.
  static std::optional<std::string> HeaderName(std::string_view text);
  // A file that is missing or cannot be read gives an empty document.
  static IniFile Load(const std::filesystem::path& path);
  // The same document, parsed once and kept while the file stays unchanged (same file, size and
  // time of change), so that reading many keys one by one stays fast whatever the file's size.
  static std::shared_ptr<const IniFile> Cached(const std::filesystem::path& path);
  // Drops every kept document (a file rewritten within the clock's grain with the same size
  // would otherwise look unchanged).
  static void ForgetCached();

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // The value in place; nullptr when absent. Valid until the document changes.
  const std::string* Find(std::string_view section, std::string_view key) const;
  // Writes "key=value" into the section; value is written exactly as given.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Several keys of one section at once: the same result as Set for each, with the new keys
  // added in one go, so a large file is not shifted once per key.
  void SetAll(std::string_view section, const std::vector<std::pair<std::string, std::string>>& values);

  std::vector<std::string> Keys(std::string_view section) const;

  // Empties the section for a rewrite from scratch: its entries and comments go, and so does any
  // later section of the same name (which no lookup would reach). The first header stays where it
  // is, so the next Set calls fill it in place. Blank lines are kept to keep sections apart.
  void ClearSection(std::string_view section);

  // Empties the section as ClearSection does and fills it with the entries, in order, in one
  // pass (key=value lines, values written exactly as given). A missing section is added.
  void ReplaceSection(std::string_view section, const std::vector<std::pair<std::string, std::string>>& entries);

  std::string Serialize() const;
  bool Save(const std::filesystem::path& path) const;

 private:
  enum class Kind { kOther, kSection, kEntry };
  struct Line {
    std::string raw;   // bytes as they stand in the file, line end included
    std::string text;  // decoded, line end removed
    Kind kind = Kind::kOther;
    std::string name;  // section name or key, trimmed
    std::string value; // entries: the value, trimmed
  };

  static Line Classify(std::string raw, std::string text);
  std::optional<std::size_t> FindSection(std::string_view section) const;
  std::size_t SectionEnd(std::size_t header) const;
  void InsertLine(std::size_t at, std::string text);

  // Lookups go through an index of the first header of every section name and the first entry
  // of every key under it, built in one pass when needed and dropped when lines move.
  void BuildIndex() const;
  void DropIndex() { indexed_ = false; }

  std::vector<Line> lines_;
  TextEncoding encoding_ = TextEncoding::kCp932;
  mutable bool indexed_ = false;
  mutable std::unordered_map<std::string, std::size_t> sectionIndex_;  // lower-case name -> header line
  mutable std::unordered_map<std::string, std::size_t> entryIndex_;    // header line, NUL, lower-case key -> line
};

// A document of many sections held as the bytes of each: a section is parsed only when it is
// looked at or replaced, so a large file costs one scan for its headers and a change costs its
// own section. Every lookup and replacement gives what the same call on the whole IniFile gives.
class IniSections {
 public:
  static IniSections Parse(std::string_view bytes);

  // The first section of the name as a document of its own; empty when there is none. Valid
  // until the next ReplaceSection.
  const IniFile& Section(std::string_view name);
  // Lets go of the sections parsed by Section, for a reader that keeps what it read of them.
  void ForgetParsed();
  // As IniFile::ReplaceSection. Returns whether the document's bytes changed.
  bool ReplaceSection(std::string_view name, const std::vector<std::pair<std::string, std::string>>& entries);
  // The same with the entries already written as the file holds them: `lines` is what EntryLines
  // gives for them. `entries` gives them as pairs for the few files whose change needs the whole
  // document (a name heading several sections, a new section after others); it is not called
  // otherwise.
  using Entries = std::vector<std::pair<std::string, std::string>>;
  bool ReplaceSectionLines(std::string_view name, std::string_view lines, const std::function<Entries()>& entries);
  // "key=value" lines in the encoding, each ending in CR LF, as a replaced section holds them.
  static std::string EntryLines(const Entries& entries, TextEncoding encoding);
  // The encoding the document is written back in.
  TextEncoding encoding() const { return encoding_; }

  std::string Serialize() const;

 private:
  struct Part {
    bool header = false;   // false only for the lines before the first header
    std::string lowerName;
    std::string bytes;
    std::optional<IniFile> ini;  // parsed when first needed
  };
  static void Split(std::string_view bytes, bool atStart, TextEncoding encoding, std::vector<Part>& out);
  static std::string ReplacedSectionBytes(std::string_view part, std::string_view lines);
  IniFile& Parsed(Part& part) const;
  // The parts that hold the bytes, replaced by the split of the new bytes.
  void ReplaceParts(std::size_t first, std::size_t count, std::string_view bytes,
                    std::optional<IniFile> parsed = std::nullopt);

  std::vector<Part> parts_;
  TextEncoding encoding_ = TextEncoding::kCp932;
  IniFile empty_;
};

// Reads a value the way the system's settings helper does: the file is a bare name in the
// program folder (QUIVERLY.ini when empty); the value is cut to 254 bytes, loses every double
// quote, and reads as "" when absent or when it is the text "not found".
std::string ReadIni(std::string_view section, std::string_view key, std::string_view file = "");

// Writes " " & value, so the line reads key=<blank>value. Returns false when the file could not
// be written; the old file is then untouched.
bool WriteIni(std::string_view section, std::string_view key, std::string_view value, std::string_view file = "");

// The same two rules over a document already in memory.
std::string ReadIniValue(const IniFile& ini, std::string_view section, std::string_view key);
void WriteIniValue(IniFile& ini, std::string_view section, std::string_view key, std::string_view value);
void WriteIniValues(IniFile& ini, std::string_view section, const std::vector<std::pair<std::string, std::string>>& values);

inline constexpr std::string_view kMainIniFile = "QUIVERLY.ini";

std::filesystem::path IniPath(std::string_view file);

}  // namespace quiverly
