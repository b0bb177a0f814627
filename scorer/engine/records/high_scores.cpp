#include "scorer/engine/records/high_scores.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "common/codepage.h"
#include "common/file_io.h"
#include "common/ini_file.h"
#include "common/numbers.h"
#include "common/text_format.h"
#include "scorer/engine/records/ranking_rules.h"

namespace quiverly {
namespace {

// The settings reader returns at most this many bytes of a value; names are kept within it so
// that what is written reads back unchanged.
constexpr std::size_t kMaxTextBytes = 254;

constexpr std::string_view kScoreKey = "SCORE_";

bool IsCodeChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerText(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

// A text as it may stand in a quoted INI value: no double quotes, no line breaks or other
// control characters, within the reader's length.
std::string CleanText(std::string_view text) {
  // Short ASCII text without a character to drop, as nearly every name and date is, stays as it is.
  const auto plain = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b < 0x7F && c != '"';
  };
  if (text.size() <= kMaxTextBytes && std::all_of(text.begin(), text.end(), plain)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '"') continue;
    out.push_back(c);
  }
  return CutToBytes(out, kMaxTextBytes);
}

std::optional<int> ParseValue(std::string_view text) {
  double number = LeadingNumber(text);
  if (!std::isfinite(number) || number < 0.5 || number > kMaxRankingValue) return std::nullopt;
  auto value = static_cast<int>(RoundHalfEven(number));
  if (value < 1 || value > kMaxRankingValue) return std::nullopt;
  return value;
}

// "05" of "SCORE_05"; positions are named by digits only.
std::optional<std::string> PositionSuffix(std::string_view key) {
  if (key.size() <= kScoreKey.size() || LowerText(key.substr(0, kScoreKey.size())) != "score_") return std::nullopt;
  std::string_view suffix = key.substr(kScoreKey.size());
  if (suffix.size() > 4 || !std::all_of(suffix.begin(), suffix.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::string(suffix);
}

}  // namespace

std::string CleanHighScoreText(std::string_view text) { return CleanText(text); }

std::optional<IniFile> LoadHighScoreFile() {
  const std::filesystem::path path = IniPath(kHighScoreFile);
  std::optional<std::string> bytes = ReadWholeFile(path);
  std::error_code ec;
  if (!bytes && std::filesystem::exists(path, ec)) return std::nullopt;
  return IniFile::Parse(bytes.value_or(""));
}

std::vector<HighScoreEntry> ReadHighScoreSection(const IniFile& ini, std::string_view section) {
  std::vector<HighScoreEntry> entries;
  std::set<std::string> seen;
  for (const std::string& key : ini.Keys(section)) {
    std::optional<std::string> suffix = PositionSuffix(key);
    // A repeated key reads as its first occurrence, so a repeated position is taken once.
    if (!suffix || !seen.insert(*suffix).second) continue;
    std::optional<int> value = ParseValue(ReadIniValue(ini, section, key));
    if (!value) continue;
    HighScoreEntry entry;
    entry.value = *value;
    entry.name = CleanText(ReadIniValue(ini, section, "PLAYER_" + *suffix));
    entry.date = CleanText(TrimBlanks(ReadIniValue(ini, section, "DATE_" + *suffix)));
    entry.etc = CleanText(TrimBlanks(ReadIniValue(ini, section, "ETC_" + *suffix)));
    entries.push_back(std::move(entry));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.value > b.value; });
  if (entries.size() > static_cast<std::size_t>(kRankingPositions)) entries.resize(kRankingPositions);
  AssignRanks(entries);
  return entries;
}

std::vector<std::pair<std::string, std::string>> HighScoreSectionLines(const std::vector<HighScoreEntry>& entries) {
  std::vector<std::pair<std::string, std::string>> lines;
  lines.reserve(entries.size() * 5);
  for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(kRankingPositions); ++i) {
    const HighScoreEntry& e = entries[i];
    if (e.value < 1 || e.value > kMaxRankingValue) break;
    const std::string nn = TwoDigits(static_cast<int>(i) + 1);
    const auto key = [&](std::string_view name) {
      std::string k;
      k.reserve(name.size() + nn.size());
      k += name;
      k += nn;
      return k;
    };
    // As the settings helper writes them: a blank after the equals sign.
    const auto value = [](std::string_view before, std::string_view text, std::string_view after) {
      std::string v;
      v.reserve(before.size() + text.size() + after.size());
      v += before;
      v += text;
      v += after;
      return v;
    };
    std::string number = " ";
    AppendNumber(number, e.value);
    lines.emplace_back(key("SCORE_"), std::move(number));
    lines.emplace_back(key("PLAYER_"), value(" \"", CleanText(e.name), "\""));
    lines.emplace_back(key("DATE_"), value(" ", CleanText(e.date), ""));
    number = " ";
    AppendNumber(number, e.rank);
    lines.emplace_back(key("RANK_"), std::move(number));
    lines.emplace_back(key("ETC_"), value(" ", CleanText(e.etc), ""));
  }
  return lines;
}

std::string HighScoreSectionText(const std::vector<HighScoreEntry>& entries, TextEncoding encoding) {
  const auto plain = [](std::string_view text) {
    return text.size() <= kMaxTextBytes && std::all_of(text.begin(), text.end(), [](char c) {
      const auto b = static_cast<unsigned char>(c);
      return b >= 0x20 && b < 0x7F && c != '"';
    });
  };
  std::string out;
  std::size_t size = 0;
  for (const HighScoreEntry& e : entries) size += 96 + e.name.size() + e.date.size() + e.etc.size();
  out.reserve(size);
  for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(kRankingPositions); ++i) {
    const HighScoreEntry& e = entries[i];
    if (e.value < 1 || e.value > kMaxRankingValue) break;
    // The entry's five lines go together through a pointer into room made for them; a text that
    // CleanText would change, or that needs encoding, is cleaned and encoded (nearly none is).
    const bool direct = plain(e.name) && plain(e.date) && plain(e.etc);
    std::string name, date, etc;
    if (!direct) {
      AppendFileText(name, CleanText(e.name), encoding);
      AppendFileText(date, CleanText(e.date), encoding);
      AppendFileText(etc, CleanText(e.etc), encoding);
    }
    const std::string_view n = direct ? std::string_view(e.name) : std::string_view(name);
    const std::string_view d = direct ? std::string_view(e.date) : std::string_view(date);
    const std::string_view t = direct ? std::string_view(e.etc) : std::string_view(etc);
    const std::size_t start = out.size();
    out.resize(start + 96 + n.size() + d.size() + t.size());
    char* at = out.data() + start;
    const char nn[2] = {static_cast<char>('0' + (i + 1) / 10), static_cast<char>('0' + (i + 1) % 10)};
    const auto put = [&](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
    const auto key = [&](std::string_view head) {
      put(head);
      *at++ = nn[0];
      *at++ = nn[1];
      // As the settings helper writes them: a blank after the equals sign.
      *at++ = '=';
      *at++ = ' ';
    };
    const auto number = [&](int value) { at = std::to_chars(at, at + 12, value).ptr; };
    key("SCORE_");
    number(e.value);
    put("\r\n");
    key("PLAYER_");
    *at++ = '"';
    put(n);
    put("\"\r\n");
    key("DATE_");
    put(d);
    put("\r\n");
    key("RANK_");
    number(e.rank);
    put("\r\n");
    key("ETC_");
    put(t);
    put("\r\n");
    out.resize(static_cast<std::size_t>(at - out.data()));
  }
  return out;
}

void WriteHighScoreSection(IniFile& ini, std::string_view section, const std::vector<HighScoreEntry>& entries) {
  ini.ReplaceSection(section, HighScoreSectionLines(entries));
}

void InsertHighScore(std::vector<HighScoreEntry>& entries, HighScoreEntry entry) {
  constexpr auto kPositions = static_cast<std::size_t>(kRankingPositions);
  std::size_t at = 0;
  while (at < entries.size() && entries[at].value >= entry.value) ++at;
  // A full ranking lets its last position go first, so the new entry goes in without the list
  // growing past twenty; one that would come after the twentieth is not entered.
  if (entries.size() >= kPositions) entries.resize(at < kPositions ? kPositions - 1 : kPositions);
  if (at < kPositions) entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
  AssignRanks(entries);
}

std::string RankingCode(std::string_view gameCode) {
  const std::string code = TrimBlanks(gameCode);
  if (code.empty() || !std::all_of(code.begin(), code.end(), IsCodeChar)) return {};
  if (FoldsInOutOptions(code)) return std::string(code.substr(0, std::min<std::size_t>(5, code.size()))) + "__";
  return std::string(code);
}

std::string RankingEtcText(std::string_view gameCode) {
  const std::string code = TrimBlanks(gameCode);
  if (!FoldsInOutOptions(code)) return "---";
  auto letter = [&](std::size_t i) { return i < code.size() ? std::string(1, code[i]) : std::string(); };
  return "Bull[" + letter(4) + "]-In[" + letter(5) + "]-Out[" + letter(6) + "]";
}

std::string RankingDateText(const CalendarTime& t) {
  // "%04d/%02d/%02d-%02d:%02d:%02d" of a real time, written directly; anything else through the
  // formatter.
  const bool plain = t.year >= 0 && t.year <= 9999 && t.month >= 0 && t.month <= 99 && t.day >= 0 && t.day <= 99 &&
                     t.hour >= 0 && t.hour <= 99 && t.minute >= 0 && t.minute <= 99 && t.second >= 0 && t.second <= 99;
  if (!plain) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d-%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buffer;
  }
  return DigitWriter{}.Part(t.year, 4).Mark('/').Part(t.month, 2).Mark('/').Part(t.day, 2).Mark('-').Part(t.hour, 2)
      .Mark(':').Part(t.minute, 2).Mark(':').Part(t.second, 2).Text();
}

void AssignRanks(std::vector<HighScoreEntry>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i].rank = i > 0 && entries[i].value == entries[i - 1].value ? entries[i - 1].rank : static_cast<int>(i) + 1;
  }
}

std::vector<HighScoreEntry> ReadHighScores(std::string_view section) {
  std::optional<IniFile> ini = LoadHighScoreFile();
  return ini ? ReadHighScoreSection(*ini, section) : std::vector<HighScoreEntry>{};
}

int RankOf(const IniFile& ini, std::string_view gameCode, int value) {
  const std::string section = RankingCode(gameCode);
  if (section.empty() || value < 1 || value > kMaxRankingValue) return 0;
  std::vector<HighScoreEntry> entries = ReadHighScoreSection(ini, section);
  InsertHighScore(entries, HighScoreEntry{0, value, {}, {}, {}});
  // The first position holding the value: an old equal one when there is one.
  for (const HighScoreEntry& e : entries) {
    if (e.value == value) return e.rank;
  }
  return 0;
}

int RankOf(std::string_view gameCode, int value) {
  std::optional<IniFile> ini = LoadHighScoreFile();
  return ini ? RankOf(*ini, gameCode, value) : RankOf(IniFile{}, gameCode, value);
}

bool AddHighScore(IniFile& ini, std::string_view gameCode, int value, std::string_view name, const CalendarTime& now) {
  const std::string section = RankingCode(gameCode);
  if (section.empty() || value < 1 || value > kMaxRankingValue) return false;
  std::vector<HighScoreEntry> entries = ReadHighScoreSection(ini, section);
  InsertHighScore(entries, HighScoreEntry{0, value, CleanText(name), RankingDateText(now), RankingEtcText(gameCode)});
  WriteHighScoreSection(ini, section, entries);
  return true;
}

bool AddHighScore(std::string_view gameCode, int value, std::string_view name, const CalendarTime& now) {
  std::optional<IniFile> ini = LoadHighScoreFile();
  // A file that is there but cannot be read is left alone rather than replaced.
  if (!ini || !AddHighScore(*ini, gameCode, value, name, now)) return false;
  return ini->Save(IniPath(kHighScoreFile));
}

}  // namespace quiverly
