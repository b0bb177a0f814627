/*
 * Holds the zero-one chart as text rows and answers lookups by remaining score. On first use
 * Chart() parses every row into a table indexed by score 1..202 and by column. Empty level-6 and
 * level-7 cells are filled from the column they fall back to, so a lookup reads one cell with no
 * further fallback. ChartLookup clamps the score and the level and picks the column. ChartRecord
 * settles a two-record cell with a draw and substitutes an all-T20 record for scores with no row.
 * ChartGaps lists the scores no row covers.
 */
#include "scorer/engine/robo/zero_one_chart.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "common/key_codes.h"
#include "scorer/engine/robo/robo_random.h"

namespace quiverly {
namespace {

// Columns: the scores of the row ("a-b" a range, "202+" everything from 202), the record of levels
// 1-5 (and of 6 and 7 where they have none), level 6, level 7 on the bull, level 7 on T20. An empty
// level-7 cell plays as level 6, an empty level-6 cell as levels 1-5. "|" separates two records of
// which a draw picks one. A record is aim, second, near1..near4, weight.
struct ChartRow {
  // A comma list whose entries are single scores, inclusive "a-b" ranges or "n+" running up to
  // 202.
  const char* scores;
  const char* base;
  const char* l6;
  const char* l7Bull;
  const char* l7T20;
};

// Rows are parsed in order and assignment overwrites, so a score listed in two rows would take the
// later row's cells. A weight above 1000 raises the hit chance above the turn rate. For example,
// 2500 at rate 40 gives a chance of 100.
constexpr ChartRow kChart[] = {
    {"1", "S01 S01 T01 S18 S20 S01 2000", "", "", ""},
    {"2", "S02 S02 T02 S17 S15 S02 2000", "", "", ""},
    {"3", "S03 S03 S03 T03 S19 S17 2000", "", "", ""},
    {"4", "S04 S04 S01 D02 S18 S13 2000", "", "", ""},
    {"5", "S05 S05 S01 S12 S20 S05 2000", "", "", ""},
    {"6", "S06 S06 S01 S13 S03 S10 2000", "", "", ""},
    {"7", "S07 S07 S01 S16 S19 S07 2000", "", "", ""},
    {"8", "S08 S08 S01 S11 S16 S08 2000", "", "", ""},
    {"9", "S09 S09 S01 S14 S12 S09 2000", "", "", ""},
    {"10", "S10 S10 S01 S08 S15 S10 2000", "", "", ""},
    {"11", "S11 S11 S01 S08 S14 S08 2100", "", "", ""},
    {"12", "S12 S12 S05 S09 D05 S12 2100", "", "", ""},
    {"13", "S13 S13 S06 S04 D04 D06 2100", "", "", ""},
    {"14", "S14 D07 S09 S11 S05 S01 2100", "", "", ""},
    {"15", "S15 T05 S05 S10 D02 S07 2100", "", "", ""},
    {"16", "S16 D08 S04 D08 S02 S08 2100", "", "", ""},
    {"17", "S17 S17 S04 S03 S02 T03 2300", "", "", ""},
    {"18", "S18 D09 S02 S12 S09 D04 2100", "", "", ""},
    {"19", "S19 S19 S03 D03 S07 D07 2400", "", "", ""},
    {"20", "S20 D10 D05 S10 S05 D10 2100", "", "", ""},
    {"21", "T07 S11 S01 S07 S16 S19 1900", "", "", ""},
    {"22", "D11 S11 S06 D08 S14 S02 1900", "", "", ""},
    {"23", "S13 S07 S13 S03 S08 S05 1900", "", "", ""},
    {"24", "D12 S12 S08 S02 S04 S09 1900", "", "", ""},
    {"25", "S09 S10 S09 S15 S05 S17 1900", "", "", ""},
    {"26", "D13 S13 S10 S03 D04 D06 1900", "", "", ""},
    {"27", "T09 S09 S11 S09 S07 S03 1900", "", "", ""},
    {"28", "D14 S08 S14 S04 S06 S18 1900", "", "", ""},
    {"29", "S09 S13 S10 T09 S03 S19 1900", "", "", ""},
    {"30", "D15 S15 D10 S10 S20 S14 1900", "", "", ""},
    {"31", "S15 S11 S01 S05 S03 S12 1900", "", "", ""},
    {"32", "D16 S16 S12 D08 S08 OUT 2500", "D16 D16 S16 D16 S16 D16 2500", "", ""},
    {"33", "T11 S01 S11 D11 S03 S08 1900", "", "", ""},
    {"34", "D17 S02 S17 S14 S10 S12 1900", "", "", ""},
    {"35", "S15 S20 S03 S05 S03 S07 1900", "", "", ""},
    {"36", "D18 S18 S04 S12 S01 S13 1900", "", "", ""},
    {"37", "S17 S05 S07 S03 S02 S16 1900", "", "", ""},
    {"38", "D19 S19 S06 S19 S03 S07 1900", "", "", ""},
    {"39", "T13 S19 S07 S13 S03 D07 1900", "", "", ""},
    {"40", "D20 S20 S08 D05 D01 S05 1900", "D20 D20 S20 S08 D20 D20 2400", "", ""},
    {"41", "T07 S11 S09 S01 S07 S14 1800", "", "", ""},
    {"42,92", "T14 S10 S12 S14 S02 D11 1800", "T14 T14 S14 S10 S12 T14 1900", "", ""},
    {"43", "S11 S13 S03 S08 S06 S18 1800", "", "", ""},
    {"44", "D11 D12 S12 T11 S11 S04 1700", "", "", ""},
    {"45,85,95,135", "T15 S15 D15 T10 S10 D10 1700", "T15 T15 S15 S05 S13 T15 1800", "", ""},
    {"46", "S16 S20 S14 S08 D08 S07 1700", "", "", ""},
    {"47", "S17 S15 S07 S02 S03 T03 1600", "", "", ""},
    {"48,96,98,144", "T16 S16 D16 T08 S08 D08 1600", "", "", ""},
    {"49", "S17 S09 S17 S02 S03 D17 1600", "", "", ""},
    {"50,90", "DBL SBL S20 S19 S03 S18 1500", "SBL SBL S18 S10 S14 T10 1800", "", ""},
    {"51,77,83,87,91,102,111", "T17 S11 S19 S11 S17 S01 1700", "T17 T17 S17 T07 S11 T17 1650", "", ""},
    {"52", "D20 S20 S12 D05 S05 T05 1500", "", "", ""},
    {"53", "T07 S13 T11 S07 S06 T13 1400", "", "", ""},
    {"54,94,108,162", "T18 D18 D11 S14 S04 S18 1400", "T18 T18 S18 T08 S14 T18 1650", "", ""},
    {"55", "T15 S15 S10 T10 S10 D10 1400", "", "", ""},
    {"56", "D20 D12 S16 S20 S08 T08 1300", "", "", ""},
    {"57,73,79,81,93,99,105,107,114,171", "T19 D19 S19 S17 S07 S03 1400", "T19 T19 S19 T09 SBL T19 1650", "", ""},
    {"58,68,78", "S18 S18 S04 S01 T04 T01 1100", "", "", ""},
    {"59,69", "S19 S19 S07 D19 S03 T07 1100", "", "", ""},
    {"60", "T20 D20 S20 T05 T01 SBL 1500", "T20 T20 S20 T05 SBL T20 1700", "", ""},
    {"61", "T17 SBL S11 S17 S03 S08 1100", "", "", ""},
    {"62", "D15 SBL S12 S15 S03 S09 1100", "", "", ""},
    {"63", "T11 S13 T07 S11 D11 S08 1100", "", "", ""},
    {"64", "T16 D16 S16 T08 T07 S08 1100", "", "", ""},
    {"65", "T15 D10 S15 T10 S10 S02 1100", "", "", ""},
    {"66,76", "S16 S16 S08 S07 D16 T16 1100", "", "", ""},
    {"67", "S17 S17 S03 T03 S02 D17 1100", "", "", ""},
    {"70", "S20 D10 D15 S05 S01 S15 1100", "", "", ""},
    {"71", "T17 T07 S11 S01 S03 T03 1100", "", "", ""},
    {"72", "D18 D20 S20 S18 S20 S05 1100", "", "", ""},
    {"74", "D17 D12 S14 S17 S03 S02 1100", "", "", ""},
    {"75", "T15 S15 D15 S10 S02 T10 1100", "", "", ""},
    {"80,82,84,86,88,89,97,103,104,106,109,112,113,115-119", "T20 SBL D20 S20 T05 T01 1100", "", "", ""},
    {"100,150,200", "SBL SBL T20 S20 T20 D20 1100", "DBL T20 SBL SBL D20 S20 1110",
     "SBL SBL T20 DBL S20 D20 1120", "SBL SBL T20 DBL S20 D20 1120"},
    {"101", "SBL SBL D20 S20 T17 T01 1100", "T17 SBL T07 T17 T17 SBL 1120", "SBL T17 SBL T07 SBL T17 1150",
     "SBL T17 SBL T07 SBL T17 1150"},
    {"141,151-153,161", "DBL SBL S20 S19 S03 S18 1050",
     "T17 SBL T07 DBL SBL T17 1050|T17 DBL SBL T17 S03 S18 1100",
     "T17 DBL SBL T17 S03 S18 1050|T17 SBL T07 DBL SBL T17 1100",
     "T17 DBL SBL T17 S03 S18 1050|T17 SBL T07 DBL SBL T17 1100"},
    {"121-134,136-140,142,143,145-149,154-159,172-179", "DBL SBL S20 S19 S03 S18 1050", "", "", ""},
    {"201", "DBL SBL S20 S19 S03 S18 1050", "T20 T20 SBL DBL SBL S20 1020|SBL DBL T20 T20 T17 D15 1050",
     "SBL T20 SBL T20 T17 D15 1120", "T20 SBL SBL DBL S20 T20 1150"},
    {"110,120,160,170,180-199,202+", "DBL SBL S20 S19 S03 S18 1050", "T20 DBL SBL S20 S03 S18 1250",
     "DBL DBL SBL SBL DBL S20 1300", "T20 T20 SBL DBL SBL S20 1300"},
};

// Remaining scores above this read this row in ChartLookup.
constexpr int kTopScore = 202;  // the last row holds every score from here on

// The literal "OUT" becomes kAimOUT; every other code goes through the key-code table lookup.
int SegmentOf(const std::string& code) { return code == "OUT" ? kAimOUT : IndexOfSegment(code); }

// Reads six whitespace-separated codes, then the weight. Example: "T20 D20 S20 T05 T01 SBL 1500"
// gives aim T20, second D20, near misses S20, T05, T01, SBL, and weight 1500.
TargetRecord ParseRecord(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::array<std::string, 6> seg;
  TargetRecord r;
  for (std::string& s : seg) in >> s;
  in >> r.weight;
  r.aim = SegmentOf(seg[0]);
  r.second = SegmentOf(seg[1]);
  for (std::size_t i = 0; i < 4; ++i) r.nearMiss[i] = SegmentOf(seg[i + 2]);
  return r;
}

// An empty cell yields nothing, which lets the constructor tell a fallback cell from a real one.
// Without a '|', substr(0, npos) takes the whole text as the only record.
std::optional<ChartChoice> ParseCell(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::size_t bar = text.find('|');
  ChartChoice c{ParseRecord(text.substr(0, bar)), std::nullopt};
  if (bar != std::string_view::npos) c.second = ParseRecord(text.substr(bar + 1));
  return c;
}

// One parsed cell per level 1..7 and style, for every score 1..202.
struct ParsedChart {
  // [score][column]: 0 levels 1-5, 1 level 6, 2 level 7 bull, 3 level 7 T20.
  std::array<std::array<std::optional<ChartChoice>, 4>, kTopScore + 1> cells{};

  ParsedChart() {
    for (const ChartRow& row : kChart) {
      std::array<std::optional<ChartChoice>, 4> cols = {ParseCell(row.base), ParseCell(row.l6), ParseCell(row.l7Bull),
                                                        ParseCell(row.l7T20)};
      // The fallbacks must run in this order: level 6 is filled first, so both level-7 columns can
      // copy it. Example: row "60" has empty level-7 cells, so level 7 throws "T20 T20 S20 T05 SBL
      // T20 1700".
      if (!cols[1]) cols[1] = cols[0];
      if (!cols[2]) cols[2] = cols[1];
      if (!cols[3]) cols[3] = cols[1];
      std::istringstream list{std::string(row.scores)};
      std::string item;
      while (std::getline(list, item, ',')) {
        int low = 0, high = 0;
        // For "202+", atoi stops at the '+', giving 202 through kTopScore.
        if (item.back() == '+') {
          low = std::atoi(item.c_str());
          high = kTopScore;
        } else if (const std::size_t dash = item.find('-'); dash != std::string::npos) {
          low = std::atoi(item.substr(0, dash).c_str());
          high = std::atoi(item.substr(dash + 1).c_str());
        } else {
          low = high = std::atoi(item.c_str());
        }
        // Scores above kTopScore in a list would be skipped rather than written past the table.
        for (int s = low; s <= high && s <= kTopScore; ++s) cells[static_cast<std::size_t>(s)] = cols;
      }
    }
  }
};

// The parse happens once, on the first call, and every later lookup shares that table.
const ParsedChart& Chart() {
  static const ParsedChart chart;
  return chart;
}

}  // namespace

// Example: remaining 250 at level 8 in T-style reads row 202 in column 3, giving "T20 T20 SBL DBL
// SBL S20 1300".
std::optional<ChartChoice> ChartLookup(int remaining, int level, bool level7TStyle) {
  if (remaining < 1) return std::nullopt;
  const int s = remaining > kTopScore ? kTopScore : remaining;
  const int L = TableLevel(level);
  // TableLevel has already turned level 8 into 7, so levels 7 and 8 both choose between the bull
  // column and the T20 column by style.
  const std::size_t column = L <= 5 ? 0 : L == 6 ? 1 : level7TStyle ? 3 : 2;
  return Chart().cells[static_cast<std::size_t>(s)][column];
}

// A gap score (for example 165) returns T20 for every field with weight 0, which makes the
// landing's hit chance zero.
TargetRecord ChartRecord(Random& random, int remaining, int level, bool level7TStyle) {
  const std::optional<ChartChoice> choice = ChartLookup(remaining, level, level7TStyle);
  if (!choice) {
    TargetRecord none;
    none.aim = none.second = Treble(20);
    none.nearMiss.fill(Treble(20));
    none.weight = 0;
    return none;
  }
  // Example: 141 at level 6 yields "T17 DBL SBL T17 S03 S18 1100" on a draw of 49 or less, and
  // otherwise the 1050 record.
  if (choice->second && RoboRandom(random, 100) <= 49) return *choice->second;
  return choice->first;
}

// Checking column 0 is enough, because the other columns are filled only where column 0 has a
// record. Score 202 is left out of the check.
std::vector<int> ChartGaps() {
  std::vector<int> gaps;
  for (int s = 1; s < kTopScore; ++s)
    if (!Chart().cells[static_cast<std::size_t>(s)][0]) gaps.push_back(s);
  return gaps;
}

}  // namespace quiverly
