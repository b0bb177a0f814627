// Whole matches of every playable kind, 1 to 4 players and their options, played twice in one
// program folder: the record files they leave (and the result screen they end on) must match the
// files kept beside this test byte for byte. Any change of what a match records shows up here.
// Run with QUIVERLY_UPDATE_RECORDED=1 to write the kept files anew after an intended change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "tests/engine/engine_harness.h"

namespace quiverly {
namespace {

using test::Harness;

struct RecordedMatch {
  const char* name;  // folder of the kept files
  int kind;
  int players;
  std::vector<int> options;  // chkOption indexes to check
  std::vector<std::array<std::string, 3>> settings;
  int roundExtend = 0;  // rounds picked in Round Extend, 0 for the default
  int listIndex = -1;   // Round the Clock's order, -1 for the menu's
};

// Darts drawn from a fixed sequence: the same match every run, on every platform.
class DartSource {
 public:
  explicit DartSource(unsigned seed) : rng_(seed) {}
  std::string Next(int kind) {
    static const std::vector<std::string> kAny = {"T20", "S20", "S01", "S05", "T19", "D16", "S19", "D20", "SBL",
                                                  "DBL", "OUT", "S18", "T17", "D08", "S03", "S12"};
    static const std::vector<std::string> kMarks = {"T20", "S20", "D19", "S19", "T18", "S18", "S17", "D17", "S16",
                                                      "T15", "S15", "SBL", "DBL", "S02", "OUT"};
    // The games that climb the numbers get the low ones, so that they move on now and then.
    static const std::vector<std::string> kLow = {"S01", "S02", "D03", "S04", "T05", "S06", "S07", "D08",
                                                  "S09", "S10", "SBL", "DBL", "OUT", "S03", "S05", "T02"};
    const std::vector<std::string>& from = kind == kCricket ? kMarks : kind == kRotation || kind == kRoundTheClock ? kLow : kAny;
    return from[rng_() % from.size()];
  }

 private:
  static constexpr int kCricket = 8;
  static constexpr int kRotation = 3;
  static constexpr int kRoundTheClock = 9;
  std::mt19937 rng_;
};

std::string ScreenText(const Display& d) {
  std::string text;
  d.ForEach([&](const Control& c) {
    if (!c.Shown() || c.text.empty()) return;
    text += c.name + "|" + std::to_string(c.foreColor) + "|" + std::to_string(c.backColor) + "|" + c.text + "\n";
  });
  return text;
}

bool AtMenu(Harness& h) { return h.d().btnGameChg[0].visible; }

// Plays one match from the menu to its result screen; returns the screen it ends on.
std::string PlayMatch(Harness& h, DartSource& darts, const RecordedMatch& m) {
  if (m.roundExtend > 0) h.host.answers.push_back(m.roundExtend);
  h.Start();
  for (int turn = 0; turn < 400 && !AtMenu(h); ++turn) {
    if (turn > 0) h.Start();
    for (int dart = 0; dart < 3 && !AtMenu(h); ++dart) h.Dart(darts.Next(m.kind));
  }
  EXPECT_TRUE(AtMenu(h)) << m.name << ": the match did not end";
  return ScreenText(h.d());
}

const std::vector<RecordedMatch>& Matches() {
  static const std::vector<RecordedMatch> kMatches = {
      {"countup_1p", 1, 1, {}, {}},
      {"countup_4p_fatbull", 1, 4, {0}, {{"AWARDS", "DISPBULLS", "1"}}},
      {"countup_2p_lowscore", 1, 2, {1}, {}},
      {"countup_3p_multiple", 1, 3, {5}, {}},
      {"countup_2p_multiple2", 1, 2, {2}, {}},
      {"countup_2p_extended", 1, 2, {}, {}, 5},
      {"eagle_2p_fatbull", 4, 2, {0}, {}},
      {"301_1p", 5, 1, {}, {}},
      {"501_2p_double_out", 6, 2, {3}, {}},
      {"701_3p_double_in_master_out", 7, 3, {1, 4}, {}},
      {"901_4p_no_bulls", 11, 4, {5}, {}},
      {"1101_2p_master_in", 12, 2, {2}, {}},
      {"1501_1p_fatbull", 13, 1, {0}, {}},
      {"cricket_2p", 8, 2, {}, {}},
      {"cricket_3p_cut_throat", 8, 3, {0}, {}},
      {"cricket_4p_no_overkill", 8, 4, {1}, {}},
      {"cricket_1p_not_close", 8, 1, {3}, {}},
      {"cricket_2p_cut_throat_not_close", 8, 2, {0, 3}, {}},
      {"halfit_2p", 14, 2, {}, {}},
      {"halfit_3p_master", 14, 3, {1}, {}},
      {"halfit_1p_grand_master", 14, 1, {2}, {{"AWARDS", "DISPBULLS", "1"}}},
      {"halfit_4p_fatbull", 14, 4, {0}, {}},
      {"arrange_1p_level1", 10, 1, {5}, {}},
      {"arrange_3p_level3_bull_separate", 10, 3, {4, 0}, {}},
      {"arrange_2p_level2_extended", 10, 2, {2}, {}, 6},
      {"bullshoot_2p_bull", 15, 2, {}, {{"BULL_SHOOT", "MAXBULL", "4"}}},
      {"bullshoot_3p_cricket_number", 15, 3, {0}, {{"BULL_SHOOT", "MAXMARK", "30"}}},
      {"bullshoot_1p_random_segment", 15, 1, {5}, {{"BULL_SHOOT", "MAXHIT", "5"}}},
      {"cricket_countup_2p", 2, 2, {}, {}},
      {"cricket_countup_3p_extended", 2, 3, {}, {}, 10},
      {"rotation_1p", 3, 1, {}, {}},
      {"rotation_4p", 3, 4, {}, {}},
      {"round_the_clock_2p_small_order", 9, 2, {0, 5}, {}, 0, 2},
      {"round_the_clock_3p_doubles_2_mustsame", 9, 3, {1, 2}, {{"ROUND_THE_CLOCK", "MUSTSAME", "1"}}},
      {"round_the_clock_1p_random_extended", 9, 1, {0, 5}, {}, 25, 5},
  };
  return kMatches;
}

void PrintTo(const RecordedMatch& m, std::ostream* os) { *os << m.name; }

class RecordedMatches : public testing::TestWithParam<RecordedMatch> {};

TEST_P(RecordedMatches, LeaveTheKeptRecords) {
  const RecordedMatch& m = GetParam();
  Harness h(m.settings);
  h.SetUpMatch(m.kind, m.players, m.options);
  if (m.roundExtend > 0) h.s().Click("chkRoundExtend");
  if (m.listIndex >= 0)
    while (h.d().cboOption.listIndex != m.listIndex) h.s().Click("cboOption");
  DartSource darts(static_cast<unsigned>(m.kind * 10 + m.players));
  std::string screens = PlayMatch(h, darts, m);
  h.Start();  // closes the result screen
  h.Wait(1000);
  screens += "----\n" + PlayMatch(h, darts, m);

  const std::filesystem::path kept = std::filesystem::path(QUIVERLY_RECORDED_DIR) / m.name;
  const bool update = std::getenv("QUIVERLY_UPDATE_RECORDED") != nullptr;
  if (update) std::filesystem::create_directories(kept);
  for (const char* file : {"STATS.csv", "log.txt", "tmp.txt", "HISCORE.ini", "screen.txt"}) {
    const std::optional<std::string> now = std::string(file) == "screen.txt"
                                               ? std::optional<std::string>(screens)
                                               : ReadWholeFile(h.home.File(file));
    const std::filesystem::path keptFile = kept / file;
    if (update) {
      std::error_code ec;
      std::filesystem::remove(keptFile, ec);
      if (now) {
        ASSERT_TRUE(WriteFileAtomically(keptFile, *now));
      }
      continue;
    }
    const std::optional<std::string> before = ReadWholeFile(keptFile);
    ASSERT_EQ(now.has_value(), before.has_value()) << m.name << "/" << file << (now ? " was written" : " is missing");
    if (now) {
      EXPECT_EQ(*now, *before) << m.name << "/" << file;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, RecordedMatches, testing::ValuesIn(Matches()),
                         [](const testing::TestParamInfo<RecordedMatch>& match) {
                           std::string name = match.param.name;
                           if (name[0] >= '0' && name[0] <= '9') name = "k" + name;
                           return name;
                         });

}  // namespace
}  // namespace quiverly
