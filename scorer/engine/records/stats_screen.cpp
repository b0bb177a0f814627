// The statistics screen drawn over the board at the end of a match.
#include <algorithm>
#include <initializer_list>

#include "common/text_format.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/records/result_screen.h"

namespace quiverly {
namespace {

// Used on the screen, where the award lines are drawn.
constexpr const char* kScreenIndent = "\xE3\x80\x80\xE3\x80\x80";  // two full-width blanks
constexpr const char* kTextIndent = "     ";

struct AwardLine {
  Award award;
  const char* text;
};
// The order of this table is the order of the summary lines; each text brings its own two leading
// blanks.
constexpr AwardLine kAwardLines[] = {
    {kAwardTon80, "  TON 80"},     {kAwardBed, "  3 IN A BED"},  {kAwardBlack, "  3 BLACK"},
    {kAwardHat, "  HAT TRICK"},    {kAwardHorse, "  WHITE HORSE"}, {kAwardHighTon, "  HIGH TON"},
    {kAwardLowTon, "  LOW TON"},   {kAwardMarks5, "  5 COUNT"},  {kAwardMarks6, "  6 COUNT"},
    {kAwardMarks7, "  7 COUNT"},   {kAwardMarks8, "  8 COUNT"},  {kAwardMarks9, "  9 COUNT"},
};

// The screen fills the board above the players' header band (lblHeader(0)): the title band,
// then one column per player spread over the board width, the name and average on top and the
// awards below.
constexpr int kMargin = 240, kGap = 240;
constexpr int kScreenBottom = 7440;
constexpr int kMaxColumnWidth = 6000;
constexpr int kAverageTop = 1800, kAverageHeight = 1560;
// kAwardsTop is 1800 + 1560 + 120 = 3480, and the awards fill the rest down to 7440, a height of
// 3960.
constexpr int kAwardsTop = kAverageTop + kAverageHeight + 120, kAwardsHeight = kScreenBottom - kAwardsTop;
constexpr int kHeaderTop = 1320;
// The marks and hit tables: the row captions in column 0, the players beside them, the table's
// title in the band right below the last row.
constexpr int kTableTop = 1320, kTableTitleTop = 6175, kTableHeight = kTableTitleTop - 60 - kTableTop;
constexpr int kCaptionColumnWidth = 2880;
constexpr double kTableFont = 28;
constexpr int kAlignLeft = 0, kAlignCentre = 2;
constexpr int kDefaultMaxRound = 8;

std::string SummaryLine(int count, const char* text, bool forScreen) {
  std::string n = std::to_string(count);
  // Counts below 10 get one leading blank so the texts line up. Counts of 100 or more are not cut.
  // Example: 3 on the screen gives the two full-width blanks, then " 3  TON 80\n".
  if (n.size() < 2) n.insert(0, 2 - n.size(), ' ');
  return std::string(forScreen ? kScreenIndent : kTextIndent) + n + text + (forScreen ? "\n" : "\r\n");
}

// Lines are joined with "\n" and no break follows the last, so an empty string in the list leaves
// a blank line.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  bool first = true;
  for (const std::string& line : lines) {
    if (!first) out += "\n";
    out += line;
    first = false;
  }
  return out;
}

// Gives 0 for a zero or negative whole rather than dividing by it.
double Ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Columns of equal width over the board between `left` and the right margin, centred when the
// widest column would be wider than reads well.
struct Columns {
  int left, width;
  // i counts from 0, so player p uses Left(p - 1).
  int Left(int i) const { return left + i * (width + kGap); }
};
Columns SpreadColumns(int left, int count) {
  const int span = kBoardWidth - kMargin - left;
  const int n = count < 1 ? 1 : count;
  // A count below 1 is treated as 1, which keeps the division defined.
  const int width = std::min(kMaxColumnWidth, (span - (n - 1) * kGap) / n);
  // Any span left over is split evenly on both sides. Example: with a span of 12000, two players
  // get width min(6000, (12000 - 240) / 2) = 5880 and an offset of 0. One player gets width 6000
  // and an offset of (12000 - 6000) / 2 = 3000, which centres the column.
  return {left + (span - (n * width + (n - 1) * kGap)) / 2, width};
}

}  // namespace

std::string AwardSummaryText(const std::array<int, kAwardCount>& counts, bool forScreen) {
  std::string out;
  // Awards with a count of 0 add nothing, so a player without awards gets "".
  for (const AwardLine& line : kAwardLines) {
    const int count = counts[At(line.award)];
    if (count > 0) out += SummaryLine(count, line.text, forScreen);
  }
  return out;
}

std::string BullSummaryText(int innerBulls, int outerBulls, bool forScreen) {
  std::string out;
  if (innerBulls > 0) out += SummaryLine(innerBulls, "  D-BULL", forScreen);
  if (outerBulls > 0) out += SummaryLine(outerBulls, "  S-BULL", forScreen);
  return out;
}

std::string MatchResultScreen::AwardSummary(int player, bool forScreen) {
  // A seat outside 1..kMaxPlayers gets "" instead of an out-of-range read.
  if (player < 1 || player > kMaxPlayers) return {};
  return AwardSummaryText(s_.match().iAwardCount[At(player)], forScreen);
}

std::string MatchResultScreen::BullSummary(int player, bool forScreen) {
  if (player < 1 || player > kMaxPlayers) return {};
  return BullSummaryText(s_.match().stats.iInBullCount[At(player)], s_.match().stats.iOutBullCount[At(player)], forScreen);
}

// The scoreboard goes; the columns come back to their standard rows.
void MatchResultScreen::PrepareBoard() {
  Display& d = s_.display();
  d.lblShootAt.SetVisible(false);
  // The columns are spread for the real player count, clamped to 1..kMaxPlayers. Every seat is
  // still placed in the loop below, so unused seats keep valid positions.
  const Columns columns = SpreadColumns(kMargin, std::clamp(s_.match().iPlayerMax, 1, kMaxPlayers));
  for (int p = 1; p <= kMaxPlayers; ++p) {
    Control& average = d.lblCuAverage[p];
    average.SetLeft(columns.Left(p - 1));
    average.SetWidth(columns.width);
    average.SetTop(kAverageTop);
    average.SetHeight(kAverageHeight);
  }
  // Index 0 is the row-caption column: it sits at the margin with its own width, and the players'
  // columns follow it.
  for (int c = 0; c <= kMaxPlayers; ++c) {
    Control& awards = d.lblCuAwards[c];
    awards.SetLeft(c == 0 ? kMargin : columns.Left(c - 1));
    awards.SetWidth(c == 0 ? kCaptionColumnWidth : columns.width);
    awards.SetTop(kAwardsTop);
    awards.SetHeight(kAwardsHeight);
  }
  // ShowMarksTable moves this header down to the table title band, so the header is put back here
  // on every draw.
  d.lblHeader[4].SetTop(kHeaderTop);
}

void MatchResultScreen::ShowStatsScreen(bool altView) {
  PrepareBoard();
  const GameInfo* game = FindGame(s_.match().iGameKind);
  // A game kind missing from the catalogue draws nothing beyond PrepareBoard.
  switch (game ? game->stats : StatsLayout::kNoScreen) {
    case StatsLayout::kAveragePoints: {
      std::array<std::string, 5> averages{};
      // A maximum round of 0 would divide by zero, so 8 rounds are used instead. Example: a score
      // of 412 over 8 rounds gives 51.5.
      const int rounds = s_.match().iMaxRound == 0 ? kDefaultMaxRound : s_.match().iMaxRound;
      for (int p = 1; p <= s_.match().iPlayerMax && p <= kMaxPlayers; ++p)
        averages[At(p)] = TrimBlanks(FormatFixed(static_cast<double>(s_.match().iScore[At(p)]) / rounds, 3, 1, true, false));
      ShowAverageColumns("AVERAGE POINTS PER ROUND", averages);
      s_.display().chkStatsHold.SetChecked(false);
      s_.display().chkStatsHold.SetVisible(true);
      return;
    }
    case StatsLayout::kMarksPerNumber:
      ShowCricketCountUp();
      return;
    case StatsLayout::kHeadToHeadPoints:
      ShowHeadToHead(altView, false);
      return;
    case StatsLayout::kHeadToHeadMarks: {
      Display& d = s_.display();
      d.fraCricketNumber.SetVisible(false);
      d.fraCriTempMarks.SetVisible(false);
      ShowHeadToHead(altView, true);
      return;
    }
    case StatsLayout::kBullCounts:
      ShowBullShoot();
      return;
    case StatsLayout::kNoScreen:
      return;
  }
}

// One column per player: the name and the average on top, the awards below.
void MatchResultScreen::ShowAverageColumns(const std::string& header, const std::array<std::string, 5>& values) {
  Display& d = s_.display();
  // The scoreboard's own labels would show through the columns, so they are hidden first.
  for (Control* c : {&d.lblRound, &d.lblDart, &d.lblRoundScore, &d.lblPrediction[0], &d.lblPrediction[1], &d.lblScore,
                     &d.lblCount[1], &d.lblCount[2], &d.lblCount[3]})
    c->SetVisible(false);
  d.fraVsStats.SetVisible(false);
  d.lblHeader[0].SetVisible(true);
  d.lblHeader[4].SetVisible(true);
  // With bull counts on, the bull lines follow the awards after a line break, even when the player
  // has no awards.
  const bool withBulls = s_.settings().On(Setting::kDispBulls);
  for (int p = 1; p <= s_.match().iPlayerMax && p <= kMaxPlayers; ++p) {
    Control& average = d.lblCuAverage[p];
    average.SetText(d.lblPlayerLabel[p].text + "\n" + values[At(p)]);
    average.SetForeColor(kPlayerColor[At(p)]);
    average.SetBackColor(kColorBlack);
    average.SetAlignment(kAlignCentre);
    average.SetVisible(true);
    Control& awards = d.lblCuAwards[p];
    std::string text = AwardSummary(p, true);
    if (withBulls) text += "\n" + BullSummary(p, true);
    awards.SetText(text);
    awards.SetAlignment(kAlignLeft);
    awards.SetFontSize(16);
    awards.SetForeColor(kPlayerColor[At(p)]);
    awards.SetBackColor(kColorBlack);
    awards.SetVisible(true);
  }
  d.lblHeader[4].SetText(header);
}

// Two players see the head-to-head panel first; "Display SW" switches to the columns and back.
void MatchResultScreen::ShowHeadToHead(bool alternate, bool marks) {
  Display& d = s_.display();
  const bool whole = s_.settings().On(Setting::kStats100);
  const std::string unit = marks ? "MARKS" : "POINTS";
  const std::string header = "AVERAGE " + unit + " PER ROUND" + (whole ? "(100%)" : "");
  // Only a two-player match gets the head-to-head panel, and only when the alternate view was not
  // asked for. Every other case uses the column layout.
  if (s_.match().iPlayerMax != 2 || alternate) {
    std::array<std::string, 5> averages{};
    for (int p = 1; p <= s_.match().iPlayerMax && p <= kMaxPlayers; ++p) {
      // The whole-match figure is the per-dart rate times 3. The other figure uses the stored
      // sngStats80Shown value.
      const double v = whole ? s_.match().stats.sngPerDart[At(p)] * 3 : s_.match().stats.sngStats80Shown[At(p)];
      averages[At(p)] = TrimBlanks(marks ? FormatFixed(v, 1, 1, false, false) : FormatFixed(v, 3, 1, true, false));
    }
    ShowAverageColumns(header, averages);
  } else {
    ShowVsPanel(marks, whole);
    d.lblHeader[4].SetText(header);
  }
  d.chkStatsHold.SetVisible(true);
  // The switch button and bAltView only apply to two players, which is the only case with two
  // views to swap between.
  if (s_.match().iPlayerMax == 2) {
    d.btnDispAnother.SetVisible(true);
    s_.bAltView = alternate;
  }
}

void MatchResultScreen::ShowVsPanel(bool marks, bool whole) {
  Display& d = s_.display();
  const MatchStatistics& st = s_.match().stats;
  // Only seats 1 and 2 are filled; the panel has no place for more.
  for (int p = 1; p <= 2; ++p) {
    auto value = [&](double v) {
      return TrimBlanks(marks ? FormatFixed(v, 1, 1, false, false) : FormatFixed(v, 3, 1, false, false));
    };
    const auto& single = whole ? st.sngStatsFull : st.sngStats80;
    const auto& dbl = whole ? st.sngStatsFullDbl : st.sngStats80Dbl;
    const auto& trio = whole ? st.sngStatsFullTrio : st.sngStats80Trio;
    const std::size_t pi = At(p);
    d.lblVsCount[p].SetText(std::to_string(s_.match().iScore[pi]));
    d.lblVsStatsTitle[p].SetText(d.lblPlayerLabel[p].text + "\nPOSITION");
    d.lblVsStatsTitle[p].SetForeColor(kPlayerColor[pi]);
    // The blank entries split the single, double and trio figures into three groups, and the index
    // 1..3 picks the row within each group.
    d.lblVsStats[p].SetText(Lines({value(single[pi]), "", value(dbl[1][pi]), value(dbl[2][pi]), "", value(trio[1][pi]),
                                   value(trio[2][pi]), value(trio[3][pi])}));
  }
  d.fraVsStats.SetTop(1200);
  d.fraVsStats.SetLeft(0);
  d.fraVsStats.SetWidth(kVsPanelWidth);
  d.fraVsStats.SetHeight(kVsPanelHeight);
  d.fraVsStats.SetVisible(true);
}

// A table of rows captioned in column 0 with the players' figures beside them.
void MatchResultScreen::ShowMarksTable(const std::string& rowCaptions, const std::array<std::string, 5>& columns,
                                       const std::string& title) {
  Display& d = s_.display();
  for (Control* c : {&d.lblRound, &d.lblDart, &d.lblRoundScore, &d.lblPrediction[0], &d.lblPrediction[1], &d.lblScore,
                     &d.lblCount[1], &d.lblCount[2], &d.lblCount[3]})
    c->SetVisible(false);
  // The players' columns move right of the row captions.
  const Columns players =
      SpreadColumns(kMargin + kCaptionColumnWidth + kGap, std::clamp(s_.match().iPlayerMax, 1, kMaxPlayers));
  for (int c = 0; c <= kMaxPlayers; ++c) {
    Control& column = d.lblCuAwards[c];
    // Column 0 keeps the left and width set in PrepareBoard; only the players' columns move.
    if (c > 0) {
      column.SetLeft(players.Left(c - 1));
      column.SetWidth(players.width);
    }
    column.SetTop(kTableTop);
    column.SetHeight(kTableHeight);
    column.SetFontSize(kTableFont);
    column.SetAlignment(kAlignCentre);
    column.SetBackColor(kColorBlack);
  }
  d.lblCuAwards[0].SetText(rowCaptions);
  d.lblCuAwards[0].SetForeColor(kColorWhite);
  for (int p = 1; p <= s_.match().iPlayerMax && p <= kMaxPlayers; ++p) {
    d.lblCuAwards[p].SetText(columns[At(p)]);
    d.lblCuAwards[p].SetForeColor(kPlayerColor[At(p)]);
    d.lblCuAwards[p].SetVisible(true);
  }
  d.lblHeader[3].SetText("STATS");
  // PrepareBoard puts this header back on the next draw.
  d.lblHeader[4].SetTop(kTableTitleTop);
  d.lblHeader[4].SetText(title);
  d.lblHeader[4].SetVisible(true);
  d.lblCuAwards[0].SetVisible(true);
  d.chkStatsHold.SetChecked(false);
  d.chkStatsHold.SetVisible(true);
}

namespace {
// Seven captions, one for each of the seven mark counts MarkLines writes.
constexpr const char* kCricketRows = "20\n19\n18\n17\n16\n15\nBULL";

// Marks on 20 .. 15 and the bull, one a line.
// part of whole as a percentage with one decimal; "---" when nothing was thrown.
std::string RateText(int part, int whole) {
  if (whole <= 0) return "---";
  // Example: 3 hits in 8 darts gives 37.5 before the "%" is added.
  return FormatFixed(Ratio(part, whole) * 100, 3, 1, true, false) + "%";
}

std::string MarkLines(const std::array<int, 7>& marks) {
  std::string out;
  // Every count, the last included, ends in "\n". The "\n" the callers add after it therefore
  // leaves a blank line before the average.
  for (int m : marks) out += std::to_string(m) + "\n";
  return out;
}
}  // namespace

void MatchResultScreen::ShowCricketCountUp() {
  std::array<std::string, 5> columns{};
  for (int p = 1; p <= s_.match().iPlayerMax && p <= kMaxPlayers; ++p)
    columns[At(p)] = MarkLines(s_.match().iMarkTotal[At(p)]) + "\n" +
                     TrimBlanks(FormatFixed(s_.match().stats.sngStats80Shown[At(p)], 1, 2, true, false));
  ShowMarksTable(kCricketRows, columns, "AVERAGE MARKS PER ROUND");
}

void MatchResultScreen::ShowBullShoot() {
  const Display& d = s_.display();
  const MatchStatistics& st = s_.match().stats;
  std::array<std::string, 5> columns{};
  // Option 0 gives marks per number. Option 5 gives hit percent by target kind. Otherwise the bull
  // counts are shown.
  if (d.chkOption[0].checked) {
    for (int p = 1; p <= s_.match().iPlayerMax && p <= kMaxPlayers; ++p) {
      const std::size_t pi = At(p);
      int marks = 0;
      // Marks are summed over all seven numbers, the bull included.
      for (int m : s_.match().iMarkTotal[pi]) marks += m;
      const int darts = st.iHitCount[pi] + st.iMissCount[pi];
      // A player who threw no dart has no rate.
      columns[pi] = MarkLines(s_.match().iMarkTotal[pi]) + "\n" +
                    (darts > 0 ? FormatFixed(Ratio(marks, darts) * 3, 1, 2, true, false) : "---");
    }
    ShowMarksTable(kCricketRows, columns, "AVERAGE MARKS PER DART * 3 (\xE2\x89\x92 PER ROUND)");
  } else if (d.chkOption[5].checked) {
    // Target kinds as the game counts them: 1 single, 2 double, 3 triple, 4 bull, 0 any number.
    static constexpr int kKindRows[] = {1, 2, 3, 4, 0};
    for (int p = 1; p <= s_.match().iPlayerMax && p <= kMaxPlayers; ++p) {
      const std::size_t pi = At(p);
      // The two leading blank lines line up with the two blank lines that open the caption column.
      std::string column = "\n\n";
      for (int kind : kKindRows)
        column += FormatPercent(s_.match().iMarkTotal[pi][At(kind)], st.iLostByKind[pi][At(kind)], 3, 0) + "\n";
      column += "\n" + RateText(st.iHitCount[pi], st.iHitCount[pi] + st.iMissCount[pi]);
      columns[pi] = column;
    }
    ShowMarksTable("\n\nSINGLE\nDOUBLE\nTRIPLE\nBULL\nNUMBER", columns, "TARGET HIT PERCENT");
  } else {
    for (int p = 1; p <= s_.match().iPlayerMax && p <= kMaxPlayers; ++p) {
      const std::size_t pi = At(p);
      const int lost = st.iMissCount[pi], outer = st.iOutBullCount[pi], inner = st.iInBullCount[pi];
      // The four leading blank lines line up with the caption's. Example: 9 lost, 2 outer and 1
      // inner give 3 of 12 darts, 25.0%.
      columns[pi] = "\n\n\n\n" + std::to_string(lost) + "\n" + std::to_string(outer) + "\n" + std::to_string(inner) +
                    "\n" + RateText(outer + inner, lost + outer + inner);
    }
    ShowMarksTable("\n\n\n\nLOST\nS-BULL\nD-BULL", columns, "BULL HIT PERCENT");
  }
}

}  // namespace quiverly
