/*
 * Turns a parsed Tally into display-ready text. ComputeFrame gives mean, maximum, minimum, median
 * and mode for one game frame. ComputeRating gives the rating, flight and two sub-ratings for one
 * group. ComputeMonths gives the latest-games row plus twelve monthly rows for the chart.
 * ComputeHistory and WinVsText build the latest-games list, and ComputeAwards sums award counts
 * over a date span. Each takes the 80% or 100% figure according to stats80.
 */
#include "stats_tool/figures.h"

#include <algorithm>
#include <cstdio>

#include "common/codepage.h"
#include "common/numbers.h"
#include "common/text_format.h"

namespace quiverly::tally {

namespace {

// All figures share one FormatFixed call; only the width and decimals vary.
std::string Fixed(double v, int width, int decimals) { return FormatFixed(v, width, decimals, true, false); }

// The value of a game the way its frame or chart shows it.
double ValueOf(const HistoryRow& row, ValueKind kind, bool stats80) {
  switch (kind) {
    case ValueKind::kZeroOne: return stats80 ? row.avg80 : row.avg100;
    case ValueKind::kCricket: return stats80 ? row.mark80 : row.mark100;
    case ValueKind::kScore: break;
  }
  return row.score;
}

struct FrameFormat {
  int meanWidth, meanDecimals, width, decimals;
};
FrameFormat FormatOf(ValueKind kind) {
  switch (kind) {
    // The first pair formats the mean, the second the other figures. For 01 the mean is 45.67, for
    // cricket 2.345 with the others as 2.35, for score a mean of 547.50 and others as 547.
    case ValueKind::kZeroOne: return {3, 2, 3, 2};
    case ValueKind::kCricket: return {1, 3, 1, 2};
    case ValueKind::kScore: break;
  }
  return {4, 2, 4, 0};
}

// Mode bands: ten points, a tenth of a mark, one point. The tiny offset keeps a value such as
// 2.3 marks, which the double holds a hair below, in its own band.
std::int64_t BandOf(double v, ValueKind kind) {
  switch (kind) {
    case ValueKind::kZeroOne: return FixTrunc(v + 1e-9);
    case ValueKind::kCricket: return FixTrunc(v * 10 + 1e-9);
    case ValueKind::kScore: break;
  }
  // A score of 547 falls in band 54, and BandEdge turns that back into 540.
  return FixTrunc(v / 10 + 1e-9);
}
double BandEdge(std::int64_t band, ValueKind kind) {
  switch (kind) {
    case ValueKind::kZeroOne: return static_cast<double>(band);
    case ValueKind::kCricket: return static_cast<double>(band) / 10;
    case ValueKind::kScore: break;
  }
  return static_cast<double>(band) * 10;
}

}  // namespace

FrameFigures ComputeFrame(const Tally& tally, int frame, bool stats80, PeriodKind period) {
  const int choice = kFrames[static_cast<std::size_t>(frame)].choice;
  const ValueKind kind = kChoices[static_cast<std::size_t>(choice)].value;
  std::vector<double> values;
  if (period == PeriodKind::kLatest) {
    const auto& ring = tally.latest[static_cast<std::size_t>(choice)];
    // The latest period reads the ring of the frame's game choice. The other periods use the
    // per-frame value lists already collected for the chosen mode.
    for (int i = 0; i < ring.Size(); ++i) values.push_back(ValueOf(ring.At(i), kind, stats80));
  } else {
    values = (stats80 ? tally.period80 : tally.period100)[static_cast<std::size_t>(frame)];
  }
  // Sorting serves min, max and median, and it puts equal bands next to each other for the mode
  // count below.
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  double mean = 0, maximum = 0, minimum = 0, median = 0;
  if (n > 0) {
    double sum = 0;
    for (double v : values) sum += v;
    mean = sum / static_cast<double>(n);
    minimum = values.front();
    maximum = values.back();
    // For example, the sorted values {1,2,3,4} give values[2] = 3.
    median = values[n / 2];  // the upper middle value for an even count
  }
  std::int64_t bestBand = 0, band = 0;
  int best = 0, run = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::int64_t b = BandOf(values[i], kind);
    // Because the values are sorted, the longest run of one band is the most frequent band.
    run = (i > 0 && b == band) ? run + 1 : 1;
    band = b;
    if (run > best) {  // on equal counts the lower band stays
      best = run;
      bestBand = b;
    }
  }
  const FrameFormat fmt = FormatOf(kind);
  FrameFigures out;
  out.games = static_cast<int>(n);
  out.texts[0] = Fixed(mean, fmt.meanWidth, fmt.meanDecimals);
  out.texts[1] = Fixed(maximum, fmt.width, fmt.decimals);
  out.texts[2] = Fixed(minimum, fmt.width, fmt.decimals);
  out.texts[3] = Fixed(median, fmt.width, fmt.decimals);
  const std::string mode = Fixed(BandEdge(bestBand, kind), fmt.width, fmt.decimals);
  // The mode is shown only when its band edge is above 1 and at least two games share it;
  // otherwise it is "----".
  out.texts[4] = (LeadingNumber(mode) > 1 && best > 1) ? mode : "----";
  const char* word = period == PeriodKind::kLatest ? "直近" : period == PeriodKind::kToday ? "本日の" : "期間中";
  // The tooltip names the period kind and the number of games counted.
  out.tooltip = word + std::to_string(n) + "ゲームの集計結果";
  return out;
}

// Flight bands by rating: 3.99 gives C and 4.00 gives CC. Anything below 1 gives "--".
std::string FlightOf(double r) {
  if (r < 1) return "--";
  if (r < 4) return "C";
  if (r < 6) return "CC";
  if (r < 8) return "B";
  if (r < 10) return "BB";
  if (r < 13) return "A";
  if (r < 19) return "AA";
  return "AA+";
}

RatingFigures ComputeRating(const Tally& tally, int group, bool stats80) {
  const auto& ring = tally.groups[static_cast<std::size_t>(group)];
  double sumZeroOne = 0, sumCricket = 0;
  int m = 0, c = 0;
  for (int i = 0; i < ring.Size(); ++i) {
    const RatingEntry& e = ring.At(i);
    const double v = stats80 ? e.v80 : e.v100;
    if (e.cricket) {
      sumCricket += v;
      ++c;
    } else {
      sumZeroOne += v;
      ++m;
    }
  }
  // x and y are the average 01 and cricket values. A group with no games of a kind averages 0.
  const double x = m > 0 ? sumZeroOne / m : 0;
  const double y = c > 0 ? sumCricket / c : 0;
  double zeroOne = 0, cricket = 0, zeroOneAlt = 0, cricketAlt = 0;
  if (stats80) {
    // For example, with the 80% figures an 01 average of 50 gives (50-40)*0.2+2 = 4.0, and a
    // cricket average of 2.0 gives (2.0-1.3)*5+2 = 5.5.
    zeroOne = (x - 40) * 0.2 + 2;    // LIVE
    cricket = (y - 1.3) * 5 + 2;
    zeroOneAlt = x / 5 - 7;          // SOLEIL
    cricketAlt = y * 5 - 5.5;
  } else {
    // With the 100% figures an 01 average of 20 gives (20-10)/2+1 = 6.0. In this mode no second
    // value is made.
    zeroOne = (x - 10) / 2 + 1;      // ELITE, D-1
    cricket = (y - 1) * 4 + 1;
  }
  RatingFigures out;
  out.zeroOneGames = m;
  out.cricketGames = c;
  // The overall rating weights the two by game count. For example, six 01 games at 3.0 and four
  // cricket games at 5.0 give (18+20)/10 = 3.8.
  out.rating = (m + c) > 0 ? (zeroOne * m + cricket * c) / (m + c) : 0;
  // The flight follows the rating as shown: a label of 4.00 never sits beside a flight below 4.
  const std::string shown = TrimBlanks(FormatFixed(out.rating, 2, 2, true, false));
  const double shownRating = LeadingNumber(shown);
  out.ratingText = shownRating >= 1 ? shown : "----";
  out.flight = FlightOf(shownRating);
  // Below ten rated games in total the rating and flight count as provisional and are drawn grey.
  out.provisional = m + c < 10;
  auto label = [&](double v, double alt) {
    // A sub-rating of zero or below shows as "----" and is flagged grey below.
    if (v <= 0) return std::string("----");
    // Both halves without their padding: 6.00/5.00.
    std::string text = TrimBlanks(FormatFixed(v, 2, 2, true, false));
    if (stats80) text += "/" + TrimBlanks(FormatFixed(alt, 2, 2, true, false));
    return text;
  };
  out.zeroOneText = label(zeroOne, zeroOneAlt);
  out.cricketText = label(cricket, cricketAlt);
  out.zeroOneGrey = zeroOne <= 0;
  out.cricketGrey = cricket <= 0;
  const std::string method = stats80 ? "LIVE式：直近" : "ELITE, D-1式：直近";
  const std::string pairMethod = stats80 ? "LIVE式/SOLEIL式：直近" : "ELITE, D-1式：直近";
  out.ratingTip = method + std::to_string(m + c) + "ゲーム(01,CRICKET)から算出";
  out.zeroOneTip = pairMethod + std::to_string(m) + "ゲーム(01)から算出";
  out.cricketTip = pairMethod + std::to_string(c) + "ゲーム(CRICKET)から算出";
  const std::string base = stats80 ? "LIVE" : "ELITE, D-1";
  out.flightTip = out.provisional ? base + "式(10戦以内のため暫定値)" : base;
  return out;
}

std::array<MonthRow, 13> ComputeMonths(const Tally& tally, int choice, bool stats80) {
  const GameChoice& game = kChoices[static_cast<std::size_t>(choice)];
  std::array<MonthRow, 13> rows;
  auto finish = [&](MonthRow& row, double sum, int count) {
    row.games = count;
    row.value = count > 0 ? sum / count : 0;
    // Months with no games, or with an average of 0, keep an empty text and no bar. For example, a
    // value of 60 against a fullScale of 120 gives a bar fraction of 0.5.
    if (row.value > 0) {
      row.text = FormatFixed(row.value, game.width, game.decimals, true, false);
      row.barFraction = row.value / game.fullScale;
    }
  };
  const auto& ring = tally.latest[static_cast<std::size_t>(choice)];
  double sum = 0;
  // Row 0 averages the whole latest ring, so its game count is the ring size.
  for (int i = 0; i < ring.Size(); ++i) sum += ValueOf(ring.At(i), game.value, stats80);
  rows[0].label = "直近";
  finish(rows[0], sum, ring.Size());
  for (std::size_t i = 0; i < 12; ++i) {
    const std::uint32_t key = tally.monthKeys[i];
    char label[16];
    // A key holds year and month as YYYYMM. For example, 202405 becomes "2024/05".
    std::snprintf(label, sizeof label, "%04u/%02u", key / 100 % 10000, key % 100);
    rows[i + 1].label = label;
    const MonthCell& cell = tally.months[static_cast<std::size_t>(choice)][i];
    finish(rows[i + 1], stats80 ? cell.sum80 : cell.sum100, cell.count);
  }
  return rows;
}

std::string ValueColumnTitle(int choice) {
  const int type = kChoices[static_cast<std::size_t>(choice)].gameType;
  // Types 1 and 3 show an average, types 2 and 4 marks, and all other types a score.
  if (type == 1 || type == 3) return "AVG";
  if (type == 2 || type == 4) return "MRK";
  return "SCR";
}

std::string WinVsText(std::string_view win, int playerNum, int playerMax) {
  // Games with one player have no win or versus text.
  if (playerMax <= 1) return "---";
  static constexpr std::string_view kWin = "\xE2\x97\x8B", kLose = "\xC3\x97";
  for (std::string_view mark : {kWin, kLose}) {
    // The result starts with one of the two marks followed directly by 'R'. Only then is the order
    // limited to 1st or 2nd, with the last two characters of the result appended.
    if (win.size() > mark.size() && win.substr(0, mark.size()) == mark && win[mark.size()] == 'R') {
      const std::string order = playerNum == 1 ? "1st]/" : "2nd]/";
      return std::string(mark) + "[" + order + std::string(win.substr(win.size() >= 2 ? win.size() - 2 : 0));
    }
  }
  static constexpr std::array<const char*, 4> kOrder = {"1st]/", "2nd]/", "3rd]/", "4th]/"};
  // A player number outside 1..4 gives an empty order part, leaving just the result and the player
  // count.
  const std::string order = (playerNum >= 1 && playerNum <= 4) ? kOrder[static_cast<std::size_t>(playerNum - 1)] : "";
  return std::string(win) + "[" + order + std::to_string(playerMax) + "P";
}

std::vector<HistoryLine> ComputeHistory(const Tally& tally, int choice, bool stats80) {
  const auto& ring = tally.latest[static_cast<std::size_t>(choice)];
  std::vector<const HistoryRow*> rows;
  for (int i = 0; i < ring.Size(); ++i) rows.push_back(&ring.At(i));
  // The list is ordered by record index, whatever order the ring holds. stable_sort keeps equal
  // indices in ring order.
  std::stable_sort(rows.begin(), rows.end(), [](const HistoryRow* a, const HistoryRow* b) { return a->recIndex < b->recIndex; });
  const GameChoice& game = kChoices[static_cast<std::size_t>(choice)];
  std::vector<HistoryLine> lines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const HistoryRow& r = *rows[i];
    HistoryLine line;
    char no[32];
    // The rows are numbered from 1 and padded to five digits: 00001, 00002 and so on.
    std::snprintf(no, sizeof no, "%05zu", i + 1);
    line.no = no;
    const std::string_view index(r.recIndexText);
    // The date comes from the first eight characters of the record index, read as YYYYMMDD. For
    // example, "20240517..." gives 2024/05/17. Shorter indices leave the date empty.
    if (index.size() >= 8)
      line.date = std::string(index.substr(0, 4)) + "/" + std::string(index.substr(4, 2)) + "/" + std::string(index.substr(6, 2));
    line.game = TrimBlanks(DecodeFileText(r.gameName));
    line.winVs = WinVsText(DecodeFileText(r.playerWin), r.playerNum, r.playerMax);
    // The value as the file holds it, like every other column of the list.
    const double v = ValueOf(r, game.value, stats80);
    char buf[64];
    // %.15g prints the value without padding or trailing zeros, for example 45.5 rather than
    // 45.50.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    line.value = buf;
    // The first two count columns take counts[7] and counts[6]; counts[0] to counts[5] follow in
    // order.
    line.counts[0] = std::to_string(r.counts[7]);
    line.counts[1] = std::to_string(r.counts[6]);
    for (std::size_t t = 0; t < 6; ++t) line.counts[t + 2] = std::to_string(r.counts[t]);
    lines.push_back(std::move(line));
  }
  return lines;
}

AwardFigures ComputeAwards(const Tally& tally, std::uint32_t from, std::uint32_t to) {
  // A to of 0 means no upper bound: every day from from onward is summed.
  if (to == 0) to = 99999999;
  AwardFigures out;
  // The map is ordered by day, so lower_bound starts at the first day not before from and the loop
  // stops after to.
  for (auto it = tally.awardsByDay.lower_bound(from); it != tally.awardsByDay.end() && it->first <= to; ++it) {
    for (std::size_t i = 0; i < out.totals.size(); ++i) out.totals[i] += it->second[i];
    out.first = std::min(out.first, it->first);
    out.last = std::max(out.last, it->first);
  }
  return out;
}

}  // namespace quiverly::tally
