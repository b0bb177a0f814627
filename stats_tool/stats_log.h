#pragma once
// One pass over STATS.csv for one player gathers everything the windows and the report show: the
// values of the period, the rating records, the monthly sums, the latest games of every game
// choice and the award counters by day. The pass keeps results, never the lines, so a log of any
// size takes the same little memory.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/stats_schema.h"
#include "stats_tool/tally_games.h"

namespace quiverly::tally {

// The latest kCap items in the order they came.
template <typename T, int kCap = 30>
class LatestRing {
 public:
  void Add(const T& item) {
    slots_[static_cast<std::size_t>(total_ % kCap)] = item;
    ++total_;
  }
  int Size() const { return total_ < kCap ? static_cast<int>(total_) : kCap; }
  // i-th kept item, oldest first.
  const T& At(int i) const {
    const std::int64_t start = total_ < kCap ? 0 : total_ % kCap;
    return slots_[static_cast<std::size_t>((start + i) % kCap)];
  }

 private:
  std::array<T, kCap> slots_{};
  std::int64_t total_ = 0;
};

// One game of the history list (all it shows, nothing more).
struct HistoryRow {
  std::int64_t recIndex = 0;
  char recIndexText[16] = {};
  char gameName[51] = {};    // as in the file (CP932 or UTF-8)
  char playerWin[16] = {};   // as in the file
  int playerNum = 0;
  int playerMax = 0;
  double score = 0, avg80 = 0, avg100 = 0, mark80 = 0, mark100 = 0;  // mark100 already × 3
  std::array<std::int32_t, 8> counts{};  // COUNT_T20..COUNT_T15, COUNT_DBULL, COUNT_SBULL
};

struct RatingEntry {
  bool cricket = false;
  double v80 = 0, v100 = 0;
};

struct MonthCell {
  double sum80 = 0, sum100 = 0;
  int count = 0;
};

using AwardTotals = std::array<std::int64_t, kAwardCounterCount>;

// What one display asks for. Dates are YYYYMMDD numbers.
struct TallyQuery {
  std::string player;              // UTF-8, as typed
  std::uint32_t from = 20000101;   // the statistics window's period
  std::uint32_t to = 20991231;
  bool latest = false;             // latest 30 games of each game instead of the period
  std::uint32_t today = 0;         // today's date; the months run back from its month
};

struct Tally {
  // Per frame (kFrames order): the qualifying values of the period, 80 % and 100 %.
  std::array<std::vector<double>, kFrameCount> period80, period100;
  std::array<LatestRing<RatingEntry>, kGroupCount> groups;
  // Per choice: the twelve months, latest first (the month of today, then back).
  std::array<std::array<MonthCell, 12>, kChoiceCount> months{};
  std::array<std::uint32_t, 12> monthKeys{};  // YYYYMM
  std::array<LatestRing<HistoryRow>, kChoiceCount> latest;
  std::map<std::uint32_t, AwardTotals> awardsByDay;

  bool logMissing = false;
  std::int64_t lines = 0;          // lines of the file (the header included)
  std::int64_t playerRecords = 0;  // records of the player taken
  std::int64_t skippedLines = 0;   // lines that could not be read as a record
  std::int64_t bytes = 0;
};

// The fields of one line, trimmed when taken.
struct LineFields {
  static constexpr std::size_t kMaxLine = 65535;
  // The number of fields, or -1 for more than kStatsFieldCount.
  int Split(std::string_view text);
  std::string_view Field(int i) const;

  std::string_view line;
  int count = 0;
  std::array<std::uint16_t, kStatsFieldCount> ends{};  // where each field ends
};

// Reads a log fed in pieces of any size. Lines longer than kMaxLine are skipped.
class TallyReader {
 public:
  static constexpr std::size_t kMaxLine = LineFields::kMaxLine;

  explicit TallyReader(const TallyQuery& query);
  void Feed(std::string_view bytes);
  Tally Finish();

 private:
  void Line(std::string_view line);
  void Record(const LineFields& fields);

  TallyQuery query_;
  std::string nameCp932_, nameUtf8_;
  LineFields fields_;
  std::string carry_;
  bool overlong_ = false;
  Tally tally_;
  AwardTotals* lastDay_ = nullptr;
  std::uint32_t lastDate_ = 0;
};

Tally TallyBytes(std::string_view bytes, const TallyQuery& query);
// Reads the file in blocks; a missing or unreadable file gives logMissing.
Tally TallyFile(const std::filesystem::path& path, const TallyQuery& query);

// The name as the log can hold it: trimmed and cut to the width of PLAYER_NAME.
std::string LoggedName(std::string_view name);

// Number of a field as the tool reads it (leading number, anything else 0), fast for the plain
// decimals the scorer writes.
double FieldNumber(std::string_view text);

}  // namespace quiverly::tally
