#pragma once
// The rankings in HISCORE.ini: one section per ranking, named by its ranking code, holding up to
// twenty positions in descending order of value (SCORE_nn, PLAYER_nn, DATE_nn, RANK_nn, ETC_nn).
//
// The file is read defensively: positions are taken in file order whatever their numbers, those
// without a usable value are skipped, and the rest are sorted and cut to twenty. Every write
// replaces the whole section in one atomic file write, so a ranking is never left half written.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/calendar_time.h"
#include "common/ini_file.h"

namespace quiverly {

inline constexpr std::string_view kHighScoreFile = "HISCORE.ini";
inline constexpr int kRankingPositions = 20;
// Ranking values are 16-bit; anything outside 1..kMaxRankingValue is not a result.
inline constexpr int kMaxRankingValue = 32767;

struct HighScoreEntry {
  int rank = 0;
  int value = 0;
  std::string name;
  std::string date;
  std::string etc;

  bool operator==(const HighScoreEntry&) const = default;
};

// The section a result of the given game code goes to: the code itself, except that the zero-one
// games share one ranking per start score and bull mode ("501_FSD" -> "501_F__"). Empty when the
// code cannot name a section.
std::string RankingCode(std::string_view gameCode);

// "---", or for zero-one the rules of the match: "Bull[F]-In[S]-Out[D]" from "501_FSD".
std::string RankingEtcText(std::string_view gameCode);

// A text as it may stand in a quoted value of the file: no quotes or control characters, at most
// what the settings reader returns.
std::string CleanHighScoreText(std::string_view text);

// YYYY/MM/DD-hh:nn:ss
std::string RankingDateText(const CalendarTime& time);

// Ranks by position: equal values share the rank of the first of them (1, 2, 2, 4).
void AssignRanks(std::vector<HighScoreEntry>& entries);

// Places a new entry after every position that is not lower, keeps twenty and ranks them again.
void InsertHighScore(std::vector<HighScoreEntry>& entries, HighScoreEntry entry);

// The usable positions of a section (already a ranking code), best first, at most twenty.
std::vector<HighScoreEntry> ReadHighScores(std::string_view section);

// The same two steps over a document in memory; section is a ranking code. Writing empties the
// section first and writes the positions in order up to the first one without a value.
std::vector<HighScoreEntry> ReadHighScoreSection(const IniFile& ini, std::string_view section);
void WriteHighScoreSection(IniFile& ini, std::string_view section, const std::vector<HighScoreEntry>& entries);
// The key and value pairs that WriteHighScoreSection writes.
std::vector<std::pair<std::string, std::string>> HighScoreSectionLines(const std::vector<HighScoreEntry>& entries);
// The same entries as the file holds them (IniSections::EntryLines of the pairs), written directly.
std::string HighScoreSectionText(const std::vector<HighScoreEntry>& entries, TextEncoding encoding);

// The rank a value would get in the ranking of the game code, 1..20, or 0 when it would not be
// among the twenty. A value equal to one already listed shares that rank, even when the new
// entry itself would fall off the end.
int RankOf(std::string_view gameCode, int value);

// Enters the value after every position that is not lower and rewrites the section. Returns
// false when nothing could be written (the file then stays as it was) or the value is not a
// result at all.
bool AddHighScore(std::string_view gameCode, int value, std::string_view name, const CalendarTime& now);

// The same two over a document in memory: a match enters all its players there, and the result
// is written together with the match's other records.
int RankOf(const IniFile& ini, std::string_view gameCode, int value);
bool AddHighScore(IniFile& ini, std::string_view gameCode, int value, std::string_view name, const CalendarTime& now);

// HISCORE.ini as it stands (empty when missing); nothing when it is there but cannot be read.
std::optional<IniFile> LoadHighScoreFile();

}  // namespace quiverly
