/*
 * Checks the generated file of arrange hints and the lookups that read it. An independent scorer
 * made of ParseDart, Finishes, AllDarts and AnyFinish works out which dart sequences are legal
 * under each bull and finish rule. The first test holds every hint in the file to it: format, sum,
 * finishing last dart, no avoidable bull or odd double, and each finishable total standing in the
 * section of its fewest darts. The later tests check the sections GetArrangeHint picks, using the
 * generated file and hand-written files in a temporary program folder, and check that the
 * ArrangeHints table agrees with ArrangeHintIn for every input.
 */
#include "scorer/engine/games/arrange_hints.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/ini_file.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

// The first test runs every combination of these three bull rules and three finishes.
constexpr ArrangeBull kBulls[] = {ArrangeBull::kNoBull, ArrangeBull::kFatBull, ArrangeBull::kSeparate};
constexpr ArrangeFinish kFinishes[] = {ArrangeFinish::kStraightOut, ArrangeFinish::kDoubleOut,
                                       ArrangeFinish::kMasterOut};

// A dart as the rules score it, worked out here independently of the generator.
struct Thrown {
  int points = 0;
  bool isBull = false;
  bool isDouble = false;
  bool isTriple = false;
  int doubleOf = 0;  // n of Dn, 0 for anything else
};

// Returns nullopt for anything that cannot be thrown under the rule, so it doubles as the check of
// each hint word. BULL scores 50 and counts as a double, which lets it finish under Double Out.
std::optional<Thrown> ParseDart(const std::string& text, ArrangeBull bull) {
  if (text == "BULL") {
    if (bull == ArrangeBull::kNoBull) return std::nullopt;
    return Thrown{50, true, true, false, 0};
  }
  if (text == "25") {
    // Under Fat Bull the outer bull scores 50 and is written BULL.
    if (bull != ArrangeBull::kSeparate) return std::nullopt;
    return Thrown{25, true, false, false, 0};
  }
  // For example, "D20" gives ring D and n 20: 40 points, doubleOf 20. "T05" parses to 5, but "T5"
  // differs from the text, so it is refused; "S0" fails the range check.
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  const char ring = text[0];
  if (ring != 'T' && ring != 'D' && ring != 'S') return std::nullopt;
  int n = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    n = n * 10 + (text[i] - '0');
  }
  if (n < 1 || n > 20 || text != ring + std::to_string(n)) return std::nullopt;  // no leading zero
  const int times = ring == 'T' ? 3 : ring == 'D' ? 2 : 1;
  return Thrown{n * times, false, ring == 'D', ring == 'T', ring == 'D' ? n : 0};
}

// The final return is reached only for a value outside the enum.
bool Finishes(const Thrown& last, ArrangeFinish finish) {
  switch (finish) {
    case ArrangeFinish::kStraightOut: return true;
    case ArrangeFinish::kDoubleOut: return last.isDouble;
    case ArrangeFinish::kMasterOut: return last.isDouble || last.isTriple;
  }
  return false;
}

// The 60 ring darts, plus the bulls the rule allows: 62 darts under Separate, 61 under Fat Bull
// and 60 under No Bull. The dereference holds because ring darts always parse.
std::vector<Thrown> AllDarts(ArrangeBull bull) {
  std::vector<Thrown> darts;
  for (const char* ring : {"T", "D", "S"}) {
    for (int n = 1; n <= 20; ++n) darts.push_back(*ParseDart(ring + std::to_string(n), bull));
  }
  for (const char* b : {"BULL", "25"}) {
    if (auto d = ParseDart(b, bull)) darts.push_back(*d);
  }
  return darts;
}

// Whether some sequence of exactly `count` darts of `pool` scores `total` with a last dart that
// finishes and satisfies `lastOk`.
bool AnyFinish(const std::vector<Thrown>& pool, ArrangeFinish finish, int total, int count,
               const std::function<bool(const Thrown&)>& lastOk) {
  // With one dart left, that dart alone must hit the remaining total, finish, and pass lastOk.
  if (count == 1) {
    for (const Thrown& d : pool) {
      if (d.points == total && Finishes(d, finish) && lastOk(d)) return true;
    }
    return false;
  }
  for (const Thrown& d : pool) {
    // Every dart scores at least 1, so a dart that reaches or passes the total before the last one
    // cannot start a finish; this check also bounds the search.
    if (d.points < total && AnyFinish(pool, finish, total - d.points, count - 1, lastOk)) return true;
  }
  return false;
}

// 0 means no sequence of up to the most darts finishes. Total 1 under Double Out is one such case,
// since the smallest double scores 2.
int FewestDarts(const std::vector<Thrown>& pool, ArrangeFinish finish, int total) {
  for (int k = 1; k <= kArrangeMaxDarts; ++k) {
    if (AnyFinish(pool, finish, total, k, [](const Thrown&) { return true; })) return k;
  }
  return 0;
}

// Splits on single blanks and keeps empty words, so a double or trailing blank yields an empty
// word that ParseDart refuses. Empty text gives one empty word.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t blank = text.find(' ', pos);
    if (blank == std::string::npos) blank = text.size();
    words.push_back(text.substr(pos, blank - pos));
    pos = blank + 1;
  }
  return words;
}

TEST(ArrangeIni, EveryHintIsTheLegalShortestFinishOfItsSection) {
  std::optional<std::string> bytes = ReadWholeFile(QUIVERLY_ARRANGE_INI);
  ASSERT_TRUE(bytes) << "the build generates " << QUIVERLY_ARRANGE_INI;
  // The file must be pure ASCII and end every line with CR LF.
  for (std::size_t i = 0; i < bytes->size(); ++i) {
    ASSERT_LT(static_cast<unsigned char>((*bytes)[i]), 0x80) << "ASCII only, at byte " << i;
    if ((*bytes)[i] == '\n') {
      ASSERT_TRUE(i > 0 && (*bytes)[i - 1] == '\r') << "CR LF line ends, at byte " << i;
    }
  }
  const IniFile ini = IniFile::Parse(*bytes);

  for (ArrangeBull bull : kBulls) {
    const std::vector<Thrown> pool = AllDarts(bull);
    for (ArrangeFinish finish : kFinishes) {
      std::map<int, int> sectionOf;  // total -> darts of the section it stands in
      for (int darts = 1; darts <= kArrangeMaxDarts; ++darts) {
        const std::string section = ArrangeSection(bull, finish, darts);
        for (const std::string& key : ini.Keys(section)) {
          const std::string hint = ReadIniValue(ini, section, key);
          const std::string where = section + " " + key + "=" + hint;
          int total = 0;
          try {
            // stoi throws on a key that does not start with a number, and the check below catches
            // the rest: "020" and "20x" both read as 20 but do not equal "20".
            total = std::stoi(key);
          } catch (...) {
            ADD_FAILURE() << where << ": key is not a number";
            continue;
          }
          EXPECT_EQ(key, std::to_string(total)) << where;
          EXPECT_TRUE(total >= 1 && total <= kArrangeMaxLeft) << where;
          // emplace fails when the total was already seen, so a total in two sections is reported.
          EXPECT_TRUE(sectionOf.emplace(total, darts).second) << where << ": total stands in two sections";

          std::vector<Thrown> thrown;
          for (const std::string& word : Words(hint)) {
            std::optional<Thrown> d = ParseDart(word, bull);
            EXPECT_TRUE(d) << where << ": cannot throw \"" << word << "\" here";
            if (d) thrown.push_back(*d);
          }
          // A word that failed to parse has already been reported; skipping keeps the checks below
          // to hints whose every word is a dart.
          if (thrown.size() != Words(hint).size()) continue;
          // ASSERT stops the test on a wrong count, which also keeps thrown non-empty for the
          // back() calls below.
          ASSERT_EQ(static_cast<int>(thrown.size()), darts) << where;
          int sum = 0;
          int bulls = 0;
          for (const Thrown& d : thrown) {
            sum += d.points;
            bulls += d.isBull ? 1 : 0;
          }
          EXPECT_EQ(sum, total) << where;
          EXPECT_TRUE(Finishes(thrown.back(), finish)) << where << ": last dart does not finish";

          // No needless bull: a bull only where nothing else finishes in as few darts.
          if (bulls > 0) {
            // A bull is needed only when no sequence of the same length without bulls finishes the
            // total.
            std::vector<Thrown> noBulls;
            for (const Thrown& d : pool) {
              if (!d.isBull) noBulls.push_back(d);
            }
            EXPECT_FALSE(AnyFinish(noBulls, finish, total, darts, [](const Thrown&) { return true; }))
                << where << ": the bull is not needed";
          }
          // An odd double only where no even one does the job without an extra bull.
          if (finish == ArrangeFinish::kDoubleOut && thrown.back().doubleOf % 2 == 1) {
            // If the hint already uses a bull, the alternative may use one too; otherwise bulls
            // are left out, so an even double that needs an extra bull does not count against the
            // hint.
            std::vector<Thrown> sameBulls;
            for (const Thrown& d : pool) {
              if (bulls > 0 || !d.isBull) sameBulls.push_back(d);
            }
            // BULL has doubleOf 0, so a hint ending on BULL never reaches this check.
            EXPECT_FALSE(AnyFinish(sameBulls, finish, total, darts,
                                   [](const Thrown& d) { return d.doubleOf > 0 && d.doubleOf % 2 == 0; }))
                << where << ": an even double would do";
          }
        }
      }
      // Every total that can be finished has its hint, in the section of its fewest darts.
      for (int total = 1; total <= kArrangeMaxLeft; ++total) {
        // An unfinishable total gives 0 from both sides, so such a total must not appear in any
        // section. The message names the one-dart section only to show the bull and finish rule.
        const int fewest = FewestDarts(pool, finish, total);
        auto it = sectionOf.find(total);
        const int found = it == sectionOf.end() ? 0 : it->second;
        EXPECT_EQ(found, fewest) << ArrangeSection(bull, finish, 1) << " total " << total;
      }
    }
  }
}

class ArrangeLookUp : public ::testing::Test {
 protected:
  void UseGeneratedFile() {
    std::optional<std::string> bytes = ReadWholeFile(QUIVERLY_ARRANGE_INI);
    ASSERT_TRUE(bytes);
    // Copies the generated file into the temporary program folder under the name the lookup reads.
    home_.Write(kArrangeIniFile, *bytes);
  }
  test::TempProgramFolder home_;
};

TEST_F(ArrangeLookUp, GeneratedHints) {
  UseGeneratedFile();
  struct Case {
    int thrown;
    int left;
    bool doubleOut, masterOut, fatBull, noBull;
    const char* hint;
  } cases[] = {
      {0, 170, true, false, false, false, "T20 T20 BULL"},
      {1, 170, true, false, false, false, ""},  // two darts cannot take 170 out
      {2, 2, true, false, false, false, "D1"},
      {0, 40, true, false, false, false, "D20"},  // found in the one-dart section with three darts left
      {0, 100, true, false, false, false, "T20 D20"},
      {0, 1, true, false, false, false, ""},
      {2, 1, false, true, false, false, ""},
      {2, 1, false, false, false, false, "S1"},
      {2, 3, false, true, false, false, "T1"},
      {2, 50, false, false, true, false, "BULL"},
      {2, 50, true, false, true, false, "BULL"},
      {2, 25, false, false, false, false, "25"},
      {0, 180, false, false, false, false, "T20 T20 T20"},
      {0, 181, false, false, false, false, ""},
      {0, 0, false, false, false, false, ""},
      {3, 20, false, false, false, false, ""},
      {-1, 20, false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    // thrown counts darts already thrown this turn, so 3 - thrown darts remain. Lookup falls back
    // from that section down to the one-dart section, which is how 40 with no dart thrown finds
    // D20. thrown 3 and -1 leave no darts and give no hint.
    EXPECT_EQ(GetArrangeHint(c.thrown, c.left, c.doubleOut, c.masterOut, c.fatBull, c.noBull), c.hint)
        << c.thrown << " thrown, " << c.left << " left";
  }
  // No Bulls wins over Fat Bull, so the hint for 50 avoids the bull.
  const std::string noBull50 = GetArrangeHint(0, 50, true, false, true, true);
  EXPECT_FALSE(noBull50.empty());
  EXPECT_EQ(noBull50.find("BULL"), std::string::npos) << noBull50;
}

TEST_F(ArrangeLookUp, SectionsAndTheirOrder) {
  // One section name is lowercase and still found, a quoted value loses its quotes, and an empty
  // value for 60 makes the lookup fall back to the next smaller section.
  home_.Write(kArrangeIniFile,
              "[ARRANGE_BULL25_STLOUT_3]\r\n120=three\r\n60=\r\n"
              "[arrange_bull25_stlout_2]\r\n120=two\r\n60=two for 60\r\n"
              "[ARRANGE_BULL25_STLOUT_1]\r\n120=one\r\n"
              "[ARRANGE_BULL00_MSTOUT_3]\r\n90=\"no bull master\"\r\n"
              "[ARRANGE_BULL50_DBLOUT_3]\r\n90=fat double\r\n");
  struct Case {
    int thrown;
    int left;
    bool doubleOut, masterOut, fatBull, noBull;
    const char* hint;
  } cases[] = {
      {0, 120, false, false, false, false, "three"},
      {1, 120, false, false, false, false, "two"},
      {2, 120, false, false, false, false, "one"},
      {0, 60, false, false, false, false, "two for 60"},  // an empty value is no hint
      {0, 90, true, true, true, true, "no bull master"},   // Master Out before Double Out, No Bulls first
      {0, 90, true, false, true, false, "fat double"},
      {0, 90, false, false, true, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetArrangeHint(c.thrown, c.left, c.doubleOut, c.masterOut, c.fatBull, c.noBull), c.hint)
        << c.thrown << " thrown, " << c.left << " left";
  }
}

TEST_F(ArrangeLookUp, FileChangesAreSeen) {
  EXPECT_EQ(GetArrangeHint(0, 32, true, false, false, false), "") << "no file, no hints";
  home_.Write(kArrangeIniFile, "[ARRANGE_BULL25_DBLOUT_1]\r\n32=D16\r\n");
  EXPECT_EQ(GetArrangeHint(0, 32, true, false, false, false), "D16");
  home_.Write(kArrangeIniFile, "[ARRANGE_BULL25_DBLOUT_1]\r\n32=S16 D8\r\n");
  EXPECT_EQ(GetArrangeHint(0, 32, true, false, false, false), "S16 D8");
  // While other exists, lookups read from its folder, which has no file yet.
  test::TempProgramFolder other;
  EXPECT_EQ(GetArrangeHint(0, 32, true, false, false, false), "");
  other.Write(kArrangeIniFile, "\xff\xfe[ARRANGE_BULL25_DBLOUT_1\r\n32\r\n=D16\r\n");
  EXPECT_EQ(GetArrangeHint(0, 32, true, false, false, false), "") << "a malformed file gives no hints";
}

// The table a match reads from says what the file says, for every rule, dart and score, also
// where an edited file breaks the generator's order or names a score below zero.
TEST(ArrangeTable, AgreesWithTheFileEverywhere) {
  std::optional<std::string> generated = ReadWholeFile(QUIVERLY_ARRANGE_INI);
  ASSERT_TRUE(generated);
  // Sections appear in the order 1, 3, 2, with a negative total, a quoted value and an empty
  // value, so the table has to reproduce the same fallbacks as ArrangeHintIn rather than depend on
  // the generator's layout.
  const std::string edited =
      "[ARRANGE_BULL25_STLOUT_1]\r\n-4=below zero\r\n7=one\r\n180=\"T20 T20 T20\"\r\n"
      "[ARRANGE_BULL25_STLOUT_3]\r\n7=three\r\n8=\r\n[ARRANGE_BULL25_STLOUT_2]\r\n8=two\r\n";
  for (const std::string& bytes : {*generated, edited}) {
    auto file = std::make_shared<const IniFile>(IniFile::Parse(bytes));
    const ArrangeHints table(file);
    // The four rule bits are double out, master out, fat bull and no bull, giving all 16
    // combinations; thrown and left run past both ends of their valid ranges.
    for (int rules = 0; rules < 16; ++rules)
      for (int thrown = -1; thrown <= kArrangeMaxDarts; ++thrown)
        for (int left = -5; left <= kArrangeMaxLeft + 2; ++left) {
          const bool dbl = rules & 1, mst = rules & 2, fat = rules & 4, noBull = rules & 8;
          ASSERT_EQ(table.Hint(thrown, left, dbl, mst, fat, noBull),
                    ArrangeHintIn(*file, thrown, left, dbl, mst, fat, noBull))
              << "rules " << rules << ", " << thrown << " thrown, " << left << " left";
        }
  }
}

}  // namespace
}  // namespace quiverly
