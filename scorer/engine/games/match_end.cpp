/*
 * Derives the per-class averages of the statistics from each player's per-round figures, writes
 * the lines of a player's result text and the per-player record fields every game shares, and
 * hands the match over to the result screen. The string builders append to text the caller owns.
 * The field setters write into the record's strStatsField table, by field and player.
 */
#include "scorer/engine/games/match_end.h"

#include <algorithm>
#include <charconv>

#include "common/numbers.h"
#include "common/stats_schema.h"
#include "common/text_format.h"
#include "scorer/engine/games/match_context.h"
#include "scorer/engine/host.h"
#include "scorer/engine/sounds.h"

namespace quiverly {

namespace {

// The text without its leading and trailing blanks, as TrimBlanks gives it, without a copy.
std::string_view Trimmed(std::string_view text) {
  // An empty or all-blank text gives an empty view; otherwise the view spans the first to the last
  // character that is not a space or tab.
  const std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

}  // namespace

double CalcStatsAverage(double total, int count, int busts, bool countBusts) {
  // Returns 0 instead of dividing by zero. Example: a total of 120 over 4 rounds with 1 bust gives
  // 30 when busts count and 40 when they are left out.
  if (total == 0 || count == 0 || count - busts == 0) return 0.0;
  return countBusts ? total / count : total / (count - busts);
}

void TakeRoundAverages(MatchRecord& m, bool full, const RoundFigures& f) {
  MatchStatistics& st = m.stats;
  auto& single = full ? st.sngStatsFull : st.sngStats80;
  auto& dbl = full ? st.sngStatsFullDbl : st.sngStats80Dbl;
  auto& trio = full ? st.sngStatsFullTrio : st.sngStats80Trio;
  for (int p = 1; p <= m.iPlayerMax; ++p) {
    // Players seated after the one on turn have not thrown this round yet, so their divisor is one
    // round less; the sums still run up to the round in play, capped at the table size.
    const int n = p <= f.player ? f.round : f.round - 1;
    double total = 0;
    std::array<double, 4> dblTotal{}, trioTotal{};  // by class 1..2 and 1..3
    std::array<int, 4> dblBusts{}, trioBusts{};
    for (int k = 1; k <= std::min(f.round, f.tableRounds); ++k) {
      const int v = f.value(p, k);
      // Odd rounds are class 1 and even rounds class 2; k mod 3 picks the third, with 0 taken as
      // 3, so rounds 1, 4 and 7 are first.
      const int half = k % 2 == 1 ? 1 : 2;
      const int third = k % 3 == 0 ? 3 : k % 3;
      total += v;
      dblTotal[half] += v;
      trioTotal[third] += v;
      if (f.busted && f.busted(p, k)) {
        ++dblBusts[half];
        ++trioBusts[third];
      }
    }
    // The number of rounds of each class among 1..n.
    const int odd = static_cast<int>(FixTrunc(n / 2.0 + 0.5));
    const int even = static_cast<int>(FixTrunc(n / 2.0));
    const int first = static_cast<int>(FixTrunc(n / 3.0 + 0.7));
    const int second = static_cast<int>(FixTrunc(n / 3.0 + 0.4));
    const int third = static_cast<int>(FixTrunc(n / 3.0));
    single[p] = CalcStatsAverage(total, n, f.bustCount[p], f.countBusts);
    dbl[1][p] = CalcStatsAverage(dblTotal[1], odd, dblBusts[1], f.countBusts);
    dbl[2][p] = CalcStatsAverage(dblTotal[2], even, dblBusts[2], f.countBusts);
    trio[1][p] = CalcStatsAverage(trioTotal[1], first, trioBusts[1], f.countBusts);
    trio[2][p] = CalcStatsAverage(trioTotal[2], second, trioBusts[2], f.countBusts);
    trio[3][p] = CalcStatsAverage(trioTotal[3], third, trioBusts[3], f.countBusts);
  }
}

std::string ResultHead(const std::string& gameLine, int player, const std::string& label, bool winner, int score,
                       const ComputerSeats* computers) {
  std::string text;
  text.reserve(gameLine.size() + label.size() + 64);
  text += gameLine;
  text += kCrLf;
  // Only the first computer's seat is compared; seat 4 means none, and then every player gets the
  // Player line with its label.
  if (computers && computers->seat != 4 && player == computers->seat) {
    text += "RoboLV:";
    AppendNumber(text, computers->level);
  } else {
    text += "Player:";
    AppendNumber(text, player);
    text += " (";
    text += label;
    text += ')';
  }
  if (winner) text += " [WIN]";
  text += kCrLf;
  text += " SCORE:";
  AppendNumber(text, score);
  text += kCrLf;
  return text;
}

std::string RoundLine(const MatchRecord& m, int player, int round) {
  std::string line;
  AppendRoundLine(line, m, player, round);
  return line;
}

void AppendRoundLine(std::string& text, const MatchRecord& m, int player, int round) {
  const std::string& first = m.HistSeg(player, round, 1);
  const std::string& second = m.HistSeg(player, round, 2);
  const std::string& third = m.HistSeg(player, round, 3);
  // Written through a pointer into room made once.
  const std::size_t start = text.size();
  // The fixed parts take at most 23 characters: 7 for the prefix, 1 for a leading zero, 11 for a
  // signed int, and 4 for the brackets and commas; what is not written is cut off at the end.
  text.resize(start + 24 + first.size() + second.size() + third.size());
  char* at = text.data() + start;
  const auto put = [&](std::string_view part) { at = std::copy(part.begin(), part.end(), at); };
  put(" ROUND:");
  // Rounds 0 to 9 get a leading zero, so round 7 reads "ROUND:07".
  if (round >= 0 && round < 10) *at++ = '0';
  at = std::to_chars(at, at + 11, round).ptr;
  *at++ = '[';
  put(first);
  *at++ = ',';
  put(second);
  *at++ = ',';
  put(third);
  *at++ = ']';
  text.resize(static_cast<std::size_t>(at - text.data()));
}

void AppendVsLines(const MatchStatistics& st, int player, int width, std::string& text, std::string& field) {
  static constexpr std::array<const char*, 6> kVsLines = {
      "   V.S: SINGLES        = ", "      : DOUBLES FIRST  = ", "      : DOUBLES SECOND = ",
      "      : TRIOS   FIRST  = ", "      : TRIOS   SECOND = ", "      : TRIOS   THIRD  = "};
  static constexpr std::array<const char*, 6> kVsFields = {"VS_STATS:SINGLES=", ":DOUBLES FIRST=", ":DOUBLES SECOND=",
                                                           ":TRIOS FIRST=",     ":TRIOS SECOND=",  ":TRIOS THIRD="};
  const int pi = player;
  const std::array<double, 6> values = {st.sngStats80[pi],        st.sngStats80Dbl[1][pi], st.sngStats80Dbl[2][pi],
                                        st.sngStats80Trio[1][pi], st.sngStats80Trio[2][pi], st.sngStats80Trio[3][pi]};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Only the 80% statistics are read. Each value is formatted to width and trimmed, so both the
    // text lines and the one-line field carry it without padding.
    const std::string formatted = FormatFixed(values[i], width, 1, false, false);
    const std::string_view v = Trimmed(formatted);
    text.append(kVsLines[i]).append(v).append(kCrLf);
    field.append(kVsFields[i]).append(v);
  }
}

void SetField(MatchRecord& m, int field, int player, std::string value) {
  m.strStatsField[field][player] = std::move(value);
}

void SetCommonFields(MatchRecord& m, int player, const std::string& code, const std::string& name, bool winner,
                     const ComputerSeats* computers) {
  // Written into the fields in place: every match end fills them for each player.
  auto field = [&](int f) -> std::string& { return m.strStatsField[f][player]; };
  auto number = [&](int f, long long value) {
    field(f).clear();
    AppendNumber(field(f), value);
  };
  field(kFieldGameKind) = code;
  field(kFieldGameName) = name;
  number(kFieldPlayerNum, player);
  number(kFieldPlayerMax, m.iPlayerMax);
  std::string& win = field(kFieldPlayerWin);
  win.assign(winner ? kWinMark : kLoseMark);
  // The computer's own mark carries level2, and each other player's mark carries level; only the
  // computer's record also gets "ROBO:" with its level in Temp01.
  if (computers && computers->seat != 4) {
    const bool isComputer = player == computers->seat;
    win += 'R';
    AppendNumber(win, isComputer ? computers->level2 : computers->level);
    if (isComputer) {
      field(kFieldTemp01).assign("ROBO:");
      AppendNumber(field(kFieldTemp01), computers->level);
    }
  }
  number(kFieldScore, m.iScore[player]);
  for (int f : {kFieldScoreAvg80, kFieldScoreAvg100, kFieldMarkAvg80, kFieldMarkAvg100, kFieldDarts, kFieldDartsHit,
                kFieldDartsLost, kFieldHitPer})
    field(f).assign(1, '0');
}

void AnnounceWinner(MatchContext& s, int winner) {
  s.display().lblFooter.SetText(s.PlayerLabel(winner) + " WINS!!");
  s.Pump(0);
  s.PlaySoundById(kSndDartsOut);
}

void HandOverResult(MatchContext& s, bool writeStats) {
  // Without a result screen only the common tail runs.
  if (ResultScreen* screen = s.resultScreen()) {
    screen->ShowStatsScreen(false);
    screen->UpdateRankings(true, false);
  }
  s.FinishEndGame(writeStats);
}

}  // namespace quiverly
