/*
 * Plays Round the Clock. Each player's score slot holds a target code instead of points, and each
 * counting dart moves that code along the match's order through GetNextTarget until the bull is
 * done and the code becomes the finish. When no player is current, StartTurn starts a match
 * through NewMatch; otherwise it moves to the next player and round. ScoreDart judges each dart
 * against the code, the ring rule and the hits needed, then redraws through ShowClock. EndGame
 * writes the records and resets round and player to 0, so the next StartTurn begins a new match;
 * per-player hit and miss counts feed both the live hit rate and the records.
 */
#include "scorer/engine/games/round_the_clock.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/segments.h"
#include "common/stats_schema.h"
#include "common/text_format.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/games/match_end.h"
#include "scorer/engine/games/match_start.h"
#include "scorer/engine/settings.h"
#include "scorer/engine/sounds.h"

namespace quiverly {

namespace {
// These are the bounds of the round limit: the settings value is clamped to 20..1000, and the
// round extension dialog gets the same range.
constexpr int kFewestRounds = 20;
constexpr int kMostRounds = 1000;
constexpr int kNumbers = 20;
constexpr const char* kHeader = "  ROUND                                  PERCENTAGE                                   DART";

// The fixed orders, entries 1..20.
constexpr std::array<std::array<int, kNumbers>, 5> kFixedOrders = {{
    {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5},   // clockwise
    {20, 5, 12, 9, 14, 11, 8, 16, 7, 19, 3, 17, 2, 15, 10, 6, 13, 4, 18, 1},   // counter-clockwise
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},   // small first
    {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},   // large first
    {20, 3, 11, 6, 1, 19, 14, 10, 5, 17, 8, 13, 9, 15, 7, 18, 16, 4, 12, 2},   // opposite numbers
}};

// The ring rule of the menu: its game name, the letter of its record code and the target line.
struct RingRule {
  const char* name;
  char letter;
  const char* shootAt;
  const char* finish;  // the target line of a player who finished
};
// Indexed by iHitRing, which NewMatch only ever sets to 1, 2 or 3, so the blank entry 0 is never
// read.
constexpr std::array<RingRule, 4> kRingRules = {{
    {"", ' ', "", ""},
    {"ROUND THE CLOCK", 'S', "SHOOT AT", "ROUND THE CLOCK\nFINISH!"},
    {"ROUND THE CLOCK ON DOUBLES", 'D', "SHOOT AT DOUBLE", "ROUND THE CLOCK\nON DOUBLES\nFINISH!"},
    {"ROUND THE CLOCK ON TRIPLES", 'T', "SHOOT AT TRIPLE", "ROUND THE CLOCK\nON TRIPLES\nFINISH!"},
}};
// Indexed by iNeedHits (1..3) and appended to the ring rule's name in the records, e.g. "ROUND THE
// CLOCK ON DOUBLES [2 HITS]".
constexpr std::array<const char*, 4> kNeedSuffix = {"", " [1 HIT]", " [2 HITS]", " [3 HITS]"};

// True for 25, 125 and 225: the bull with zero, one or two hits already scored.
bool IsBullCode(int code) { return code % kClockHitStep == kClockBull && code < kClockFinished; }
// The number of a code n, n + 100 or n + 200; 0 for the bull and the finish.
int NumberOf(int code) {
  if (code >= kClockFinished) return 0;
  const int n = code % kClockHitStep;
  // Examples: 107 gives 7; 225 gives 0 because 25 is past 20; 999 gives 0 through the first test.
  return n >= 1 && n <= kNumbers ? n : 0;
}
// 207 gives 2 hits; the finish 999 would give 9, so callers test for the finish before using this.
int HitsOf(int code) { return code / kClockHitStep; }
}  // namespace

// Orders 1..5 copy row order-1 of kFixedOrders into entries 1..20; any other value, including the
// random order 6, shuffles the numbers 1..20 into those entries instead.
ClockOrder MakeClockOrder(int order, Random& random) {
  ClockOrder out{};
  if (order >= kClockwise && order < kRandomOrder) {
    const auto& fixed = kFixedOrders[static_cast<std::size_t>(order - 1)];
    std::copy(fixed.begin(), fixed.end(), out.begin() + 1);
  } else {
    // Each number in turn takes a free entry drawn at random.
    for (int i = 1; i <= kNumbers; ++i) {
      std::size_t k = 0;
      do {
        // The clamp keeps k within 1..20 whatever Next returns, so entries 0 and 21 are never
        // written. The loop ends because twenty numbers fill exactly twenty entries, so a free
        // entry always remains for the current number, though draws repeat more often near the
        // end.
        k = static_cast<std::size_t>(std::clamp<std::int64_t>(IntFloor(kNumbers * random.Next()) + 1, 1, kNumbers));
      } while (out[k] != 0);
      out[k] = i;
    }
  }
  // The bull goes last, so GetNextTarget can send a player from entry 20 to the bull.
  out[kNumbers + 1] = kClockBull;
  return out;
}

// Worked case with three hits needed and target 7: 7 becomes 107, then 207, and the third hit
// gives the number after 7 in the order with no hits, e.g. 19 on the clockwise row.
int GetNextTarget(int target, int need, const ClockOrder& order) {
  const int n = NumberOf(target);
  // The finish, and any code that is neither a number 1..20 nor the bull, come back unchanged.
  if (n == 0 && !IsBullCode(target)) return target;
  // A code with one hit is not reached when one hit is enough; it stays as it is.
  if (need == 1 && HitsOf(target) == 1) return target;
  const int hits = HitsOf(target) + 1;
  // Fewer hits than needed only adds one hit step to the code; reaching the count moves on below.
  if (hits < need) return target + kClockHitStep;
  if (IsBullCode(target)) return kClockFinished;
  // The last number leads to the bull; any other to the number after it.
  if (order[kNumbers] == n) return kClockBull;
  // Entry 20 was handled above, so the search covers entries 1..19 and returns the plain next
  // number; a number missing from the order leaves the target as it is.
  for (int i = 1; i < kNumbers; ++i)
    if (order[static_cast<std::size_t>(i)] == n) return order[static_cast<std::size_t>(i + 1)];
  return target;
}

std::string RoundTheClockGame::ProgressText(int code, int darts) const {
  // e.g. "37 DARTS FINISH"; otherwise 25 gives "BULL-0" and 107 gives "7-1".
  if (code == kClockFinished) return std::to_string(darts) + " DARTS FINISH";
  const std::string target = IsBullCode(code) ? "BULL" : std::to_string(NumberOf(code));
  return target + "-" + std::to_string(HitsOf(code));
}

std::string RoundTheClockGame::HitRateLine(int player) const {
  const int h = iHitCount[player];
  const int d = h + iMissCount[player];
  // The percent is an integer and truncated: 2 hits in 3 darts gives "66 ( 2 / 3 )", and no darts
  // yet gives 0 instead of dividing by zero.
  const int percent = d == 0 ? 0 : 100 * h / d;
  return std::to_string(percent) + " ( " + std::to_string(h) + " / " + std::to_string(d) + " )";
}

void RoundTheClockGame::PrepareBoard() {
  Display& d = s_.display();
  d.lblHeader[1].SetText(kHeader);
  d.lblShootAt.SetVisible(true);
  d.lblRoundScore.SetWidth(5535);
  d.lblRoundScore.SetLeft(4200);
}

void RoundTheClockGame::ShowClock(int player, const std::string& scoreAtFinish) {
  Display& d = s_.display();
  const int code = m_.iScore[player];
  const RingRule& rule = kRingRules[static_cast<std::size_t>(iHitRing)];
  Control& count = d.lblPlayerCount[player];
  const std::string hits = "-" + std::to_string(HitsOf(code));
  if (code == kClockFinished) {
    // Ring rule 1 has no ring name, so its text keeps only a blank first line above FINISH.
    count.SetText(iHitRing == 2 ? "DOUBLES\nFINISH" : iHitRing == 3 ? "TRIPLES\nFINISH" : "\nFINISH");
  } else if (IsBullCode(code)) {
    count.SetText(iNeedHits == 1 ? "\nBULL" : "\nBULL" + hits);
  } else if (NumberOf(code) > 0) {
    // With one hit needed the code is always the plain number 1..20, so it is printed as is in the
    // larger font size; otherwise the number and hits follow a blank line, e.g. 207 gives "7-2".
    count.SetText(iNeedHits == 1 ? std::to_string(code) : "\n" + std::to_string(NumberOf(code)) + hits);
  }
  count.SetFontSize(code >= 1 && code <= kNumbers && iNeedHits == 1 ? 64 : 28);

  const bool finished = code == kClockFinished;
  if (finished) d.lblScore.SetText(scoreAtFinish);
  else if (IsBullCode(code)) d.lblScore.SetText("BULL");
  else d.lblScore.SetText(NumberOf(code) > 0 ? std::to_string(NumberOf(code)) : "");
  // The bull shows plain SHOOT AT under every ring rule, because any bull counts for it.
  d.lblShootAt.SetText(finished ? rule.finish : IsBullCode(code) ? "SHOOT AT" : rule.shootAt);
  // A finish without a big score writes its lines where the score stands.
  PlaceShootAt(d, kShootAtTop, finished && scoreAtFinish.empty());
}

void RoundTheClockGame::ShowTarget(int player, bool /*turnStart*/) {
  // An empty big score puts a finished player's finish lines where the score stands, while
  // ScoreDart shows "FIN!" there at the moment of finishing.
  ShowClock(player, "");
  s_.display().lblRoundScore.SetText(HitRateLine(player));
}

void RoundTheClockGame::NewMatch() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  ShowNumberBoard(s);
  d.lblRoundScore.SetText("0 ( 0 / 0 )");
  for (auto& marks : m.iMarkTotal) marks.fill(0);
  // One box of each group is meant to be checked; with none the first rule of the group holds.
  iNeedHits = d.chkOption[5].checked ? 1 : d.chkOption[2].checked ? 2 : d.chkOption[4].checked ? 3 : 1;
  iHitRing = d.chkOption[0].checked ? 1 : d.chkOption[1].checked ? 2 : d.chkOption[3].checked ? 3 : 1;
  const int listIndex = d.cboOption.listIndex;
  // List entries 0..5 map to orders 1..6; a negative or larger index falls back to clockwise.
  const int order = listIndex >= 0 && listIndex < kRandomOrder ? listIndex + 1 : kClockwise;
  iClockTarget = MakeClockOrder(order, s.random());
  bMustSame = s.settings().On(Setting::kMustSame);

  // The limit of the settings file, kept within the rounds the game offers.
  const int limit = std::clamp(s.settings().Int(Setting::kRtcMaxRound), kFewestRounds, kMostRounds);
  m.iMaxRound = limit;
  // The dialog gets the settings limit and the same bounds, and its result replaces the limit.
  if (d.chkRoundExtend.checked) m.iMaxRound = s.RunRoundExtend(limit, kFewestRounds, kMostRounds, "20 \xEF\xBD\x9E 1000 ROUND");
  m.iRound = 1;
  m.iPlayerNum = 1;
  m.iDartCount = 0;
  m.bFatBull = false;
  // All four slots start at entry 1 of the order with no hits, whatever iPlayerMax is.
  for (int j = 1; j <= 4; ++j) {
    m.iScore[j] = m.iRoundStartScore[j] = iClockTarget[1];
    iHitCount[j] = iMissCount[j] = 0;
    ShowClock(j, "");
  }
}

void RoundTheClockGame::StartTurn(bool bRetry) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  s.OpenTurnControls(/*utilEnabled=*/false);
  // EndGame sets iPlayerNum to 0, so zero here means no match is running and one is started.
  const bool firstTurn = m.iPlayerNum == 0;
  if (firstTurn) {
    NewMatch();
  } else {
    // The score is saved before the player moves on, so it belongs to the player who just threw.
    m.iRoundStartScore[m.iPlayerNum] = m.iScore[m.iPlayerNum];
    if (!bRetry) {
      if (m.iPlayerNum >= m.iPlayerMax) {
        ++m.iRound;
        m.iPlayerNum = 1;
      } else {
        ++m.iPlayerNum;
      }
    }
  }
  // This is only checked once play has wrapped to player 1, that is after every player had the
  // last round; dart 0 tells EndGame the full limit was played.
  if (m.iRound > m.iMaxRound && m.iPlayerNum == 1) {
    EndGame(m.iPlayerNum, m.iRound, 0);
    return;
  }
  ShowTurnHeader(s, firstTurn);
  m.iDartCount = 0;
  EmptyDartLines(s);
  s.ShowShootAt(m.iPlayerNum);
  s.BeginTurnHold(bRetry, firstTurn);
}

void RoundTheClockGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3) return;
  Display& d = s.display();
  int code = m.iScore[iPlayer];
  std::string text;
  int sound = kSndRoundTheClockMiss;
  bool counts = false;
  if (IsBull(strSeg)) {
    const bool inner = strSeg == kSegInnerBull;
    text = inner ? "D-BULL" : "S-BULL";
    // Any bull counts for the bull, whatever the ring rule.
    counts = IsBullCode(code);
    // Only a bull that counts plays a hit sound, and the inner one plays the inner-bull sound.
    if (counts) sound = inner ? kSndInBull : kSndBull;
  } else {
    const char ring = SegmentRing(strSeg);
    // Triple, double and single map to 3, 2 and 1; any other ring letter gives 0 and never counts.
    const int v = ring == 'T' ? 3 : ring == 'D' ? 2 : ring == 'S' ? 1 : 0;
    const int n = SegmentNumber(strSeg);
    text = v == 3 ? "TRIPLE " + std::to_string(n) : v == 2 ? "DOUBLE " + std::to_string(n)
                  : v == 1 ? "SINGLE " + std::to_string(n) : "0";
    // With the doubles rule (2) and target 7, only D7 counts; with rule 1, S7, D7 and T7 all
    // count.
    counts = v > 0 && n == NumberOf(code) && (iHitRing == 1 || v == iHitRing);
    if (counts) sound = s.HitSoundId(8 - v, n);  // 5 triple, 6 double, 7 single
  }
  if (counts) {
    code = GetNextTarget(code, iNeedHits, iClockTarget);
    ++iHitCount[iPlayer];
  } else {
    ++iMissCount[iPlayer];
  }
  d.lblCount[iDart].SetText(text);
  // MUSTSAME: the hits on one target must all come in one turn.
  if (iDart == 3 && bMustSame && code < kClockFinished && HitsOf(code) >= 1) code %= kClockHitStep;
  m.iScore[iPlayer] = code;
  ShowClock(iPlayer, "FIN!");
  d.lblRoundScore.SetText(HitRateLine(iPlayer));
  m.strDartSeg[iDart] = strSeg;
  d.lblDart.SetText(std::to_string(iDart));
  s.Pump(0);
  s.PlaySoundById(sound);
  // A finish ends the match at once: players later in the order do not get their turn.
  const bool finished = code == kClockFinished;
  // Besides a finish, the third dart of the last player in the last round ends the match; EndGame
  // then gets dart 3 and records iRound itself.
  if (finished || (iDart == 3 && iRound == m.iMaxRound && iPlayer == m.iPlayerMax)) {
    EndGame(iPlayer, iRound, iDart);
    return;
  }
  if (iDart == 3) {
    d.lblFooter.SetText("PRESS PLAYER CHANGE");
    // iTurnDone keeps the turn closed until the player change runs the next StartTurn.
    m.iTurnDone = 1;
    s.StartBlink();
  }
  d.btnUtil.SetEnabled(false);
}

void RoundTheClockGame::EndGame(int /*iPlayer*/, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  d.btnUtil.SetEnabled(false);
  // Ended at a player change, the match had all its rounds.
  const int lastRound = iDart == 0 ? m.iMaxRound : iRound;
  // Zero here makes the next StartTurn begin a new match through NewMatch.
  m.iRound = 0;
  m.iPlayerNum = 0;
  s.ClearStatsRecord();
  s.FillStatsCommon();
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);

  int winner = 0;
  // The highest-numbered finished player is taken; if none finished, winner stays 0.
  for (int j = 1; j <= m.iPlayerMax; ++j)
    if (m.iScore[j] == kClockFinished) winner = j;
  const RingRule& rule = kRingRules[static_cast<std::size_t>(iHitRing)];
  const std::string name = std::string(rule.name) + kNeedSuffix[static_cast<std::size_t>(iNeedHits)];
  // e.g. "RTC__D2" for doubles with two hits needed.
  const std::string code = std::string("RTC__") + rule.letter + std::to_string(iNeedHits);
  std::string orderField = "ORDER:";
  std::string orderLine = " ORDER:";
  // The field joins the entries with "-" and the result text with ","; both end with BULL for
  // entry 21.
  for (int i = 1; i <= kNumbers; ++i) {
    orderField += TwoDigits(iClockTarget[static_cast<std::size_t>(i)]) + "-";
    orderLine += TwoDigits(iClockTarget[static_cast<std::size_t>(i)]) + ",";
  }
  orderField += "BULL";
  orderLine += "BULL";
  for (int j = 1; j <= m.iPlayerMax; ++j) {
    const int darts = iHitCount[j] + iMissCount[j];
    const std::string progress = ProgressText(m.iScore[j], darts);
    // The percent is a truncated integer; a player without darts gets "---%" instead of a division
    // by zero.
    const std::string rate = darts == 0 ? "---%" : std::to_string(100 * iHitCount[j] / darts) + "%";
    SetCommonFields(m, j, code, name, j == winner);
    SetField(m, kFieldScore, j, progress);
    SetField(m, kFieldRound, j, std::to_string(lastRound));
    SetField(m, kFieldDarts, j, std::to_string(darts));
    SetField(m, kFieldDartsHit, j, std::to_string(iHitCount[j]));
    SetField(m, kFieldDartsLost, j, std::to_string(iMissCount[j]));
    SetField(m, kFieldHitPer, j, rate);
    SetField(m, kFieldTemp01, j, orderField);

    std::string text = name + kCrLf;
    text += "Player:" + std::to_string(j) + " (" + d.lblPlayerLabel[j].text + ")" + (j == winner ? " [WIN]" : "") + kCrLf;
    text += " SCORE:" + progress + kCrLf;
    text += " ROUND:" + std::to_string(lastRound) + kCrLf;
    text += " DARTS:" + std::to_string(darts) + kCrLf;
    text += "   HIT:" + std::to_string(iHitCount[j]) + kCrLf;
    text += "  LOST:" + std::to_string(iMissCount[j]) + kCrLf;
    text += "   PER:" + rate + kCrLf;
    text += orderLine + kCrLf;
    m.strResultText[j] = text;
  }
  if (winner > 0) {
    s.ShowShootAt(winner);
    AnnounceWinner(s, winner);
  } else {
    // Nobody finished within the limit: the records name no winner, and neither does the board.
    s.ShowShootAt(1);
    d.lblFooter.SetText("NO WINNER");
    s.Pump(0);
    s.PlaySoundById(kSndDartsOut);
  }
  // No statistics screen and no ranking for this game.
  s.FinishEndGame(true);
}

}  // namespace quiverly
