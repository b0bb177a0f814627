// Matches played with random darts, players and early player changes, straight through the key
// path on a board with no quiet time: every match ends, scores stay in their range, and the
// statistics log gets one well-formed line per player (or none for a game that keeps no record).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/codepage.h"
#include "common/file_layer.h"
#include "common/stats_schema.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

using Settings = std::vector<std::array<std::string, 3>>;

struct PlayRow {
  const char* name;
  int kind;
  std::vector<int> options;  // chkOption indexes clicked at the menu
  int minScore;
  int maxScore;
  bool records;              // one line per player in STATS.csv
  Settings settings = {};
  int roundExtend = 0;       // rounds answered in Round Extend, 0: not used
  int matches = 1000;
};

// One table row per line.
const std::vector<PlayRow>& Rows() {
  static const std::vector<PlayRow> kRows = {
      {"halfit", 14, {}, 1, 40 + 9 * 180, true},
      {"halfit_fatbull", 14, {0}, 1, 40 + 9 * 180, true},
      {"halfit_master", 14, {1}, 1, 40 + 9 * 180, true},
      {"halfit_grand_master", 14, {2}, 1, 40 + 9 * 180, true},
      {"arrange_level1_fatbull", 10, {5}, 0, 8 * 9, true},
      {"arrange_level3_bull_separate", 10, {4, 0}, 0, 8 * 9, true},
      {"arrange_level2_extended", 10, {2}, 0, 20 * 9, false, {}, 20},
      {"bullshoot_bull", 15, {}, 0, 15, false, {{"BULL_SHOOT", "MAXBULL", "15"}}},
      {"bullshoot_cricket_number", 15, {0}, 0, 40 + 2, false, {{"BULL_SHOOT", "MAXMARK", "40"}}},
      {"bullshoot_random_segment", 15, {5}, 0, 10, false, {{"BULL_SHOOT", "MAXHIT", "10"}}},
  };
  return kRows;
}

// Darts as a board delivers them: every segment, the out-board key, and a good share of misses.
std::vector<std::string> AllDarts() {
  std::vector<std::string> darts;
  for (int n = 1; n <= 20; ++n)
    for (const char* ring : {"T", "D", "S"}) darts.push_back(ring + std::string(n < 10 ? "0" : "") + std::to_string(n));
  for (int i = 0; i < 4; ++i) {
    darts.push_back("SBL");
    darts.push_back("DBL");
  }
  for (int i = 0; i < 8; ++i) darts.push_back("OUT");
  return darts;
}

// The records are written as always but never flushed to the disk: thousands of matches test the
// rules, not the disk's speed.
class UnsyncedFiles final : public FileLayer {
 public:
  int Fsync(int) override { return 0; }
  int SyncFolder(const std::filesystem::path&) override { return 0; }
};

class RandomPlay : public ::testing::TestWithParam<PlayRow> {};

TEST_P(RandomPlay, MatchesEndWithScoresInRangeAndOneRecordLinePerPlayer) {
  const PlayRow& row = GetParam();
  UnsyncedFiles files;
  const ScopedFileLayer unsynced(files);
  Settings settings = {{"BUTTON", "BUSYTIME", "1"}, {"BUTTON", "SCANTIME", "1"}};
  settings.insert(settings.end(), row.settings.begin(), row.settings.end());
  Harness h(settings);
  Scorer& s = h.s();
  h.SetUpMatch(row.kind, 1, row.options);
  if (row.roundExtend > 0) s.Click("chkRoundExtend");
  std::mt19937 rng(static_cast<unsigned>(row.kind * 7919 + row.options.size()));
  const std::vector<std::string> darts = AllDarts();
  std::vector<int> keys;
  for (const std::string& d : darts) keys.push_back(h.KeyOf(d));
  const std::filesystem::path stats = h.home.File("STATS.csv");

  for (int match = 0; match < row.matches; ++match) {
    const int players = static_cast<int>(rng() % 4) + 1;
    s.Click("optPlayers(" + std::to_string(players) + ")");
    if (row.roundExtend > 0) h.host.answers.push_back(row.roundExtend);
    h.Wait(2);
    s.ClickBtnStart();
    ASSERT_NE(s.match().iPlayerNum, 0) << row.name << " match " << match << " did not start";
    ASSERT_EQ(s.match().iPlayerMax, players);
    int turns = 0;
    while (s.match().iPlayerNum != 0) {
      ASSERT_LT(++turns, 5000) << row.name << " match " << match << " does not end";
      // Mostly full turns; now and then a player change after fewer darts.
      const int thrown = rng() % 8 == 0 ? static_cast<int>(rng() % 3) : 3;
      for (int d = 0; d < thrown && s.match().iPlayerNum != 0; ++d) {
        const int player = s.match().iPlayerNum;
        s.InputKeyState(keys[rng() % keys.size()], 0, true);
        const int score = s.match().iScore[player];
        ASSERT_GE(score, row.minScore) << row.name << " match " << match;
        ASSERT_LE(score, row.maxScore) << row.name << " match " << match;
      }
      if (s.match().iPlayerNum == 0) break;
      h.Wait(2);
      s.ClickBtnStart();
    }
    for (int p = 1; p <= players; ++p) {
      ASSERT_GE(s.match().iScore[p], row.minScore) << row.name;
      ASSERT_LE(s.match().iScore[p], row.maxScore) << row.name;
      ASSERT_FALSE(s.match().strResultText[p].empty()) << row.name << " player " << p;
    }
    if (row.records) {
      const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(players) + 1) << row.name << " match " << match;
      for (int p = 1; p <= players; ++p) {
        const std::vector<std::string> fields = Fields(lines[static_cast<std::size_t>(p)]);
        ASSERT_EQ(fields.size(), static_cast<std::size_t>(kStatsFieldCount)) << lines[static_cast<std::size_t>(p)];
        ASSERT_EQ(fields[kFieldPlayerNum], std::to_string(p));
        ASSERT_EQ(fields[kFieldScore], std::to_string(s.match().iScore[p]));
      }
    } else {
      ASSERT_FALSE(std::filesystem::exists(stats)) << row.name << " match " << match;
    }
    std::error_code ec;
    std::filesystem::remove(stats, ec);
    h.Wait(2);
    s.ClickBtnStart();  // closes the result screen
    ASSERT_FALSE(s.match().bResultShown);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RandomPlay, ::testing::ValuesIn(Rows()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quiverly::test
