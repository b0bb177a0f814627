// Thousands of matches of every playable kind with random darts (misses and the out-board key
// among them), 1 to 4 players, turns closed early now and then, and the kind's options: every
// match must end, keep its scores within the game's range and leave one well-formed record line
// per player.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/file_layer.h"
#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

// The disk's durability is not what these matches test: syncs return at once.
class NoSyncLayer final : public FileLayer {
 public:
  // Sync calls return success at once, so thousands of matches write their records without waiting
  // on the disk.
  int Fsync(int) override { return 0; }
  int SyncFolder(const std::filesystem::path&) override { return 0; }
};

using ScoreCheck = std::function<bool(int score)>;

// Inclusive at both ends.
bool Between(int score, int low, int high) { return score >= low && score <= high; }
// A Round the Clock code is accepted when it is 999, or when it is below 300 and its last two
// digits are 1 to 20 or 25. For example, 117 passes, while 325 and 121 fail.
bool ClockCode(int code) {
  const int n = code % 100;
  return code == 999 || (code < 300 && ((n >= 1 && n <= 20) || n == 25));
}

struct PlayRow {
  const char* name;
  int kind;
  // Indexes are those of the menu's chkOption boxes, and their meaning depends on the kind.
  std::vector<int> options;  // chkOption indexes checked
  // The number of matches played for this row, each with a fresh random player count.
  int matches;
  ScoreCheck scoreOk;
  // The option list is clicked until it shows this index.
  int listIndex = -1;  // Round the Clock's order, -1 for the menu's
  // Each entry is a section, key and value that the harness writes into the settings before play.
  std::vector<std::array<std::string, 3>> settings = {};
  bool records = true;  // false: the match leaves no statistics line (Bull Shoot)
};

const std::vector<PlayRow>& Rows() {
  // The Bull Shoot rows set their limit through the settings and bound the score by it; for
  // example, MAXBULL 15 allows scores of 0 to 15. Those rows also expect no statistics file at
  // all.
  static const std::vector<PlayRow> kRows = {
      {"count_up", kCountUp, {}, 1000, [](int s) { return Between(s, 0, 8 * 180); }},
      {"count_up_multiple2", kCountUp, {2}, 1000, [](int s) { return Between(s, 0, 8 * 3 * 180); }},
      {"count_up_lowscore", kCountUp, {1}, 1000, [](int s) { return Between(s, 0, 8 * 180); }},
      {"eagles_eye_fat_bull", kEaglesEye, {0}, 1000, [](int s) { return Between(s, 0, 8 * 150); }},
      {"zero_one_501_double_out", k501, {3}, 1000, [](int s) { return Between(s, 0, 501); }},
      {"zero_one_301_master_in", k301, {2}, 1000, [](int s) { return Between(s, 0, 301); }},
      {"cricket_cut_throat", kCricket, {0}, 1000, [](int s) { return s >= 0; }},
      {"cricket_count_up", kCricketCountUp, {}, 2000, [](int s) { return Between(s, 0, 8 * 180); }},
      {"rotation", kRotation, {}, 2000, [](int s) { return Between(s, 1, 24); }},
      {"round_the_clock_any_1", kRoundTheClock, {0, 5}, 2000, ClockCode},
      {"round_the_clock_doubles_2_random", kRoundTheClock, {1, 2}, 2000, ClockCode, 5},
      {"round_the_clock_triples_3_small", kRoundTheClock, {3, 4}, 2000, ClockCode, 2},
      {"half_it", kHalfIt, {}, 1000, [](int s) { return Between(s, 1, 40 + 9 * 180); }},
      {"half_it_fat_bull", kHalfIt, {0}, 1000, [](int s) { return Between(s, 1, 40 + 9 * 180); }},
      {"half_it_master", kHalfIt, {1}, 1000, [](int s) { return Between(s, 1, 40 + 9 * 180); }},
      {"half_it_grand_master", kHalfIt, {2}, 1000, [](int s) { return Between(s, 1, 40 + 9 * 180); }},
      {"arrange_level1_fat_bull", kArrangeMania, {5}, 1000, [](int s) { return Between(s, 0, 8 * 9); }},
      {"arrange_level3_bull_separate", kArrangeMania, {4, 0}, 1000, [](int s) { return Between(s, 0, 8 * 9); }},
      {"bull_shoot_bull", kBullShoot, {}, 1000, [](int s) { return Between(s, 0, 15); }, -1, {{"BULL_SHOOT", "MAXBULL", "15"}}, false},
      {"bull_shoot_cricket_number", kBullShoot, {0}, 1000, [](int s) { return Between(s, 0, 40 + 2); }, -1, {{"BULL_SHOOT", "MAXMARK", "40"}}, false},
      {"bull_shoot_random_segment", kBullShoot, {5}, 1000, [](int s) { return Between(s, 0, 10); }, -1, {{"BULL_SHOOT", "MAXHIT", "10"}}, false},
  };
  // Built once on first use and shared by the instantiation below.
  return kRows;
}

// Returns 63 names: SBL, DBL and OUT, then S, D and T for each number from 1 to 20, with single
// digits zero-padded, as in "T07".
std::vector<std::string> AllSegments() {
  std::vector<std::string> out = {"SBL", "DBL", "OUT"};
  for (int n = 1; n <= 20; ++n)
    for (const char* ring : {"S", "D", "T"}) out.push_back(ring + std::string(n < 10 ? "0" : "") + std::to_string(n));
  return out;
}

// Segment('D', 5) gives "D05", the same spelling AllSegments uses.
std::string Segment(char ring, int n) { return ring + std::string(n < 10 ? "0" : "") + std::to_string(n); }

// Half the darts go where the player needs them, so the progress games also reach their finish.
std::string NextDart(const MatchRecord& m, std::mt19937& rng) {
  static const std::vector<std::string> kAll = AllSegments();
  // A ring is drawn on every call, so the random stream advances the same way whichever branch is
  // taken.
  const char ring = "SDT"[rng() % 3];
  // Before a player is up, iPlayerNum is 0 and the code defaults to 0.
  const int code = m.iPlayerNum >= 1 ? m.iScore[m.iPlayerNum] : 0;
  if (rng() % 2 == 0) {
    // In Rotation the current score is taken as the target number. For example, score 7 with ring
    // 'T' gives "T07"; above 20 it aims at DBL.
    if (m.iGameKind == kRotation) return code <= 20 ? Segment(ring, code) : "DBL";
    // In Round the Clock the last two digits give the target, so 212 aims at 12 in the drawn ring.
    // Bull targets and 999 fall back to SBL.
    if (m.iGameKind == kRoundTheClock) {
      const int n = code % 100;
      return n >= 1 && n <= 20 ? Segment(ring, n) : "SBL";
    }
    // Cricket count-up aims at 20 in round 1 down to 15 in round 6, then at DBL.
    if (m.iGameKind == kCricketCountUp) return m.iRound <= 6 ? Segment(ring, 21 - m.iRound) : "DBL";
  }
  // The other half of the darts, and every dart of other kinds, fall uniformly over all 63 names,
  // OUT included.
  return kAll[rng() % kAll.size()];
}

void CheckRecordLines(const std::string& file, int players, const char* row, int match) {
  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(players + 1)) << row << " match " << match;
  for (int p = 1; p <= players; ++p) {
    const std::string& raw = lines[static_cast<std::size_t>(p)];
    const std::vector<std::string> f = Fields(raw);
    ASSERT_EQ(f.size(), static_cast<std::size_t>(kStatsFieldCount)) << row << " match " << match;
    // The fixed-width fields count bytes of the file's code page.
    EXPECT_EQ(f[kFieldGameKind].size(), 7u) << row;
    EXPECT_EQ(f[kFieldGameName].size(), 50u) << row;
    EXPECT_EQ(f[kFieldPlayerName].size(), 14u) << row;
    EXPECT_EQ(f[kFieldPlayerNum], std::to_string(p)) << row;
    EXPECT_EQ(f[kFieldPlayerMax], std::to_string(players)) << row;
    EXPECT_EQ(f[kFieldRecIndex].size(), 13u) << row;
    // The win field is converted from CP932 and must be one of two fixed marks.
    const std::string win = Cp932ToUtf8(f[kFieldPlayerWin]);
    EXPECT_TRUE(win == "\xE2\x97\x8B" || win == "\xC3\x97") << row << " PLAYER_WIN " << win;
    // Thirty per-round score fields start at kFieldScoreR01, each 11 bytes wide.
    for (int r = 0; r < 30; ++r) EXPECT_EQ(f[static_cast<std::size_t>(kFieldScoreR01 + r)].size(), 11u) << row;
  }
}

class RandomPlay : public ::testing::TestWithParam<PlayRow> {};

TEST_P(RandomPlay, EveryMatchEndsWithinTheRules) {
  const PlayRow& row = GetParam();
  NoSyncLayer layer;
  // The no-sync layer replaces the file layer only while this object lives.
  ScopedFileLayer scoped(layer);
  Harness h(row.settings);
  // The seed depends only on the row's kind and match count, so a failing row replays the same
  // darts each run.
  std::mt19937 rng(static_cast<unsigned>(row.kind * 7919 + row.matches));
  h.SetUpMatch(row.kind, 1, row.options);
  if (row.listIndex >= 0)
    while (h.d().cboOption.listIndex != row.listIndex) h.s().Click("cboOption");
  const std::filesystem::path stats = h.home.File("STATS.csv");
  for (int match = 0; match < row.matches; ++match) {
    const int players = 1 + static_cast<int>(rng() % 4);
    h.s().Click("optPlayers(" + std::to_string(players) + ")");
    // Both files are removed before each match, so the record check sees only this match's lines.
    std::filesystem::remove(stats);
    std::filesystem::remove(h.home.File("log.txt"));
    h.Start();
    ASSERT_EQ(h.s().match().iPlayerMax, players) << row.name;
    ASSERT_NE(h.s().match().iPlayerNum, 0) << row.name << ": the match did not start";
    int turns = 0;
    while (h.s().match().iPlayerNum != 0) {
      // A match needing 2000 turns is treated as one that never ends.
      ASSERT_LT(++turns, 2000) << row.name << " match " << match << ": no end";
      // Up to three darts per turn, stopping as soon as the match ends mid-turn.
      for (int dart = 0; dart < 3 && h.s().match().iPlayerNum != 0; ++dart) {
        h.Dart(NextDart(h.s().match(), rng));
        // Every player's score is checked after every dart, not only at the end.
        for (int p = 1; p <= players; ++p)
          ASSERT_TRUE(row.scoreOk(h.s().match().iScore[p])) << row.name << " match " << match << " player " << p
                                                            << " score " << h.s().match().iScore[p];
        // About one turn in twelve is cut short, exercising a player change before three darts.
        if (rng() % 12 == 0) break;  // PLAYER CHANGE before the turn is complete
      }
      // Start acts as the player change while the match is still running.
      if (h.s().match().iPlayerNum != 0) h.Start();
    }
    for (int p = 1; p <= players; ++p) ASSERT_FALSE(h.s().match().strResultText[p].empty()) << row.name;
    if (row.records) CheckRecordLines(h.ReadFile("STATS.csv"), players, row.name, match);
    else ASSERT_FALSE(std::filesystem::exists(stats)) << row.name << " match " << match;
    // Stops at the first failing match instead of repeating its failure for every later one.
    if (testing::Test::HasFailure()) return;
    // The result screen must be closed before the next match's player count can be chosen.
    h.Start();  // closes the result screen
  }
}

// Each instance is named after its row, so failures show the game and options.
INSTANTIATE_TEST_SUITE_P(Kinds, RandomPlay, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<PlayRow>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace quiverly::test
