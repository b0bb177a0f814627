// Arrange Mania: the totals the generator draws, and turns that clear, bust, stay short or stop
// early, through the scorer, with the result text and the record line they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "common/codepage.h"
#include "common/segments.h"
#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/games/arrange_targets.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

TEST(ArrangeTargets, OnlyTheListedTotalsAreOutOfReach) {
  std::vector<int> unreachable;
  for (int t = 1; t <= 180; ++t)
    if (!ArrangeTotalReachable(t)) unreachable.push_back(t);
  EXPECT_EQ(unreachable, (std::vector<int>{163, 166, 169, 172, 173, 175, 176, 178, 179}));
}

// Over many seeds, every level and the longest match: each total is one that three darts can
// score, at least 20 (the smaller ones are replaced), and none repeats within a match.
TEST(ArrangeTargets, TotalsAreReachableDistinctAndNotTooSmall) {
  for (int level = 1; level <= 3; ++level)
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
      SeededRandom random(seed);
      const std::vector<int> targets = MakeArrangeTargets(random, level, kArrangeMostRounds);
      ASSERT_EQ(targets.size(), static_cast<std::size_t>(kArrangeMostRounds) + 1);
      const std::set<int> distinct(targets.begin() + 1, targets.end());
      ASSERT_EQ(distinct.size(), static_cast<std::size_t>(kArrangeMostRounds)) << "level " << level << " seed " << seed;
      for (int t : distinct) {
        ASSERT_TRUE(ArrangeTotalReachable(t)) << t << " level " << level << " seed " << seed;
        ASSERT_GE(t, 20) << "level " << level << " seed " << seed;
      }
    }
}

// The levels' acceptance tables: the higher the level, the higher the totals, the fewer the small
// ones and the more above 150.
TEST(ArrangeTargets, HigherLevelsDrawHigherTotals) {
  struct Shape {
    double mean = 0;
    double small = 0;  // share below 55
    double high = 0;   // share above 150
  };
  std::array<Shape, 4> shape{};
  constexpr int kMatches = 3000;
  for (int level = 1; level <= 3; ++level) {
    std::vector<int> all;
    for (std::uint32_t seed = 1; seed <= kMatches; ++seed) {
      SeededRandom random(seed * 7919u);
      const std::vector<int> targets = MakeArrangeTargets(random, level, 8);
      all.insert(all.end(), targets.begin() + 1, targets.end());
    }
    Shape& s = shape[static_cast<std::size_t>(level)];
    const double n = static_cast<double>(all.size());
    s.mean = std::accumulate(all.begin(), all.end(), 0.0) / n;
    s.small = static_cast<double>(std::count_if(all.begin(), all.end(), [](int t) { return t < 55; })) / n;
    s.high = static_cast<double>(std::count_if(all.begin(), all.end(), [](int t) { return t > 150; })) / n;
  }
  EXPECT_LT(shape[1].mean + 5, shape[2].mean);
  EXPECT_LT(shape[2].mean + 5, shape[3].mean);
  EXPECT_GT(shape[1].small, shape[3].small);
  EXPECT_LT(shape[1].high, shape[2].high);
  EXPECT_LT(shape[2].high, shape[3].high);
}

TEST(ArrangeTargets, SameSeedSameTotals) {
  SeededRandom a(42), b(42);
  EXPECT_EQ(MakeArrangeTargets(a, 2, 12), MakeArrangeTargets(b, 2, 12));
}

// ---------------------------------------------------------------- turns through the scorer

// Every segment and what it scores with Fat Bull.
std::vector<std::pair<std::string, int>> Segments() {
  std::vector<std::pair<std::string, int>> out;
  for (int n = 20; n >= 1; --n)
    for (char ring : {'T', 'D', 'S'}) out.emplace_back(MakeSegment(ring, n), FaceValue(MakeSegment(ring, n), true));
  out.emplace_back("DBL", 50);
  out.emplace_back("SBL", 50);
  return out;
}

// The fewest darts that score exactly `total`.
std::vector<std::string> Checkout(int total) {
  const auto segs = Segments();
  for (const auto& [a, va] : segs)
    if (va == total) return {a};
  for (const auto& [a, va] : segs)
    for (const auto& [b, vb] : segs)
      if (va + vb == total) return {a, b};
  for (const auto& [a, va] : segs)
    for (const auto& [b, vb] : segs)
      for (const auto& [c, vc] : segs)
        if (va + vb + vc == total) return {a, b, c};
  return {};
}

int RingValue(const std::string& seg) {
  if (seg == "DBL") return 2;
  if (seg == "SBL") return 1;
  return seg[0] == 'T' ? 3 : seg[0] == 'D' ? 2 : 1;
}

class ArrangeMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    h.SetUpMatch(kArrangeMania, 1, {5});  // LEVEL 1; Fat Bull comes checked with the game
    ASSERT_TRUE(h.d().chkOption[0].checked);
    h.Start();
  }
  int Total() { return std::stoi(h.d().lblScore.text); }
  Harness h;
};

TEST_F(ArrangeMatch, ClearedTurnEarnsRingValuesAndEndsTheTurn) {
  const int total = Total();
  const std::vector<std::string> darts = Checkout(total);
  ASSERT_FALSE(darts.empty());
  h.Darts(darts);
  EXPECT_EQ(h.d().lblShootAt.text, "Clear!!");
  EXPECT_EQ(h.d().lblScore.text, "0");
  int earned = 0;
  for (const std::string& d : darts) earned += RingValue(d);
  EXPECT_EQ(h.s().match().iScore[1], earned);
  EXPECT_EQ(h.s().match().iTurnDone != 0, true);
  h.Start();
  for (int k = static_cast<int>(darts.size()) + 1; k <= 3; ++k) EXPECT_EQ(h.s().match().HistSeg(1, 1, k), "FIN");
  EXPECT_EQ(h.d().lblRoundScore.text, h.d().lblScore.text + " / 0");
}

TEST_F(ArrangeMatch, OvershootBustsAndTakesTheTurnBack) {
  int left = Total();
  int dart = 0;
  while (left >= 0 && dart < 3) {
    const std::string seg = left == 60 ? "T19" : "T20";
    left -= seg == "T19" ? 57 : 60;
    h.Dart(seg);
    ++dart;
  }
  ASSERT_LT(left, 0) << "the drawn total is too high to bust with triples";
  EXPECT_EQ(h.d().lblScore.text, "BUST!");
  EXPECT_EQ(h.s().match().iScore[1], 0);
  EXPECT_EQ(h.s().match().strDartSeg[1], "BST");
  EXPECT_EQ(h.s().match().iDartCount, 3);
  // the turn is over: a further dart does not count
  h.Dart("S01");
  EXPECT_EQ(h.s().match().iScore[1], 0);
}

TEST_F(ArrangeMatch, ShortTurnIsNotClearedAtTheThirdDartOrAtAnEarlyChange) {
  h.Darts({"S01", "S01", "S01"});
  EXPECT_EQ(h.d().lblShootAt.text, "Not Clear...");
  EXPECT_EQ(h.s().match().iScore[1], 0);
  h.Start();
  h.Dart("S01");
  EXPECT_EQ(h.s().match().iScore[1], 1);
  h.Start();  // closed after one dart
  EXPECT_EQ(h.s().match().iScore[1], 0);
  EXPECT_EQ(h.s().match().HistScore(1, 2, 1), 0);
  EXPECT_EQ(h.s().match().HistSeg(1, 2, 2), "   ");
}

// A whole match: clears, a bust, a short turn and an early change; the last turn closed early
// ends the match at the change and is kept in the last round.
TEST_F(ArrangeMatch, ResultTextAndRecordOfAWholeMatch) {
  std::vector<int> totals;
  int earned = 0;
  for (int r = 1; r <= 8; ++r) {
    totals.push_back(Total());
    if (r == 2) {
      h.Darts({"DBL", "DBL", "DBL", "DBL"});  // 150 at most: some dart busts or the turn stays short
    } else if (r == 3) {
      h.Darts({"S01", "S01", "S01"});
    } else if (r == 8) {
      h.Dart("S02");
    } else {
      const std::vector<std::string> darts = Checkout(totals.back());
      for (const std::string& d : darts) earned += RingValue(d);
      h.Darts(darts);
    }
    h.Start();
  }
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  const bool round2Cleared = totals[1] % 50 == 0 && totals[1] <= 150;
  ASSERT_FALSE(round2Cleared);
  const MatchRecord& m = h.s().match();
  EXPECT_EQ(m.iScore[1], earned);
  const std::vector<std::string> text = Lines(m.strResultText[1]);
  ASSERT_GE(text.size(), 13u);
  EXPECT_EQ(text[0], "ARRANGE MANIA [LV1] [ FatBull ]");
  EXPECT_EQ(text[1], "Player:1 (PLAYER1) [WIN]");
  EXPECT_EQ(text[3], "FINISH:5");
  EXPECT_EQ(text[4], "  LOST:3");
  EXPECT_EQ(text[7], " ROUND:03[S01,S01,S01] (" + std::to_string(totals[2]) + "," + std::to_string(totals[2] - 3) + ")");
  EXPECT_EQ(text[12], " ROUND:08[S02,   ,   ] (" + std::to_string(totals[7]) + "," + std::to_string(totals[7] - 2) + ")");

  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> p1 = Fields(lines[1]);
  EXPECT_EQ(Trimmed(p1[kFieldGameKind]), "ARR_F1_");
  EXPECT_EQ(Trimmed(p1[kFieldDartsHit]), "5");
  EXPECT_EQ(Trimmed(p1[kFieldDartsLost]), "3");
  EXPECT_EQ(Trimmed(p1[kFieldRound]), "8");
  EXPECT_EQ(Trimmed(p1[kFieldHitPer]), "62.5");
  std::string order = "ORDER:";
  for (std::size_t i = 0; i < totals.size(); ++i) order += (i ? "-" : "") + std::to_string(totals[i]);
  EXPECT_EQ(Trimmed(p1[kFieldTemp01]), order);
}

}  // namespace
}  // namespace quiverly::test
