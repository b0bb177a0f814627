/*
 * Runs a Rotation match, in which each player's progress code in iScore climbs through the numbers
 * and then the bulls, with Advance deciding each dart's effect. StartTurn opens the match on the
 * first turn, stores each finished turn and picks who throws next. ScoreDart updates the code, the
 * hit and miss counts and the board, and ends the match on the third bull or a missed last dart.
 * EndGame fills the record fields and the result texts.
 */
#include "scorer/engine/games/rotation.h"

#include "common/segments.h"
#include "common/stats_schema.h"
#include "scorer/engine/games/match_end.h"
#include "scorer/engine/games/match_start.h"
#include "scorer/engine/settings.h"
#include "scorer/engine/sounds.h"

namespace quiverly {

namespace {
constexpr int kDefaultRounds = 8;
constexpr int kFewestRounds = 4;
// The Round Extend dialog offers 4 to 30 rounds, with 8 as the default.
constexpr int kMostRounds = 30;
constexpr int kLastNumber = 20;
constexpr std::int32_t kShootAtColor = 0x202020;
constexpr const char* kHeader = "  ROUND                                  PERCENTAGE                                   DART";
constexpr const char* kGameName = "ROTATION";
constexpr const char* kGameCode = "ROT_S__";

int RingValue(const std::string& seg) {
  const char ring = SegmentRing(seg);
  return ring == 'T' ? 3 : ring == 'D' ? 2 : ring == 'S' ? 1 : 0;
}

// Whole percent of a over a + b, counted exactly.
int WholePercent(int a, int b) { return 100 * a / (a + b); }
}  // namespace

int RotationGame::Advance(int code, const std::string& seg) {
  // A bull counts only from code 21 up to, but not including, 24. A bull thrown while the player
  // is still on a number, or after the match is finished, leaves the code as it is.
  if (IsBull(seg)) return code >= kFirstBull && code < kFinished ? code + 1 : code;
  const int v = RingValue(seg);
  // A number dart counts only on the player's current number and only with a scoring ring.
  // Example: on 19, a triple 19 gives 22, which is past 20, so the code becomes 21, the first
  // bull; on 18, a double 18 gives 20.
  if (v == 0 || code < 1 || code > kLastNumber || SegmentNumber(seg) != code) return code;
  return code + v > kLastNumber ? kFirstBull : code + v;
}

std::string RotationGame::ProgressText(int code) {
  if (code >= kFirstBull && code <= kFinished) return "BULL-" + std::to_string(code - kFirstBull);
  return std::to_string(code);
}

std::string RotationGame::HitRate(int player, const char* none) const {
  const int darts = iHitCount[player] + iMissCount[player];
  return darts == 0 ? none : std::to_string(WholePercent(iHitCount[player], iMissCount[player]));
}

void RotationGame::PrepareBoard() {
  Display& d = s_.display();
  d.lblHeader[1].SetText(kHeader);
  d.lblShootAt.SetVisible(true);
  d.lblShootAt.SetText("SHOOT AT");
  d.lblShootAt.SetForeColor(kShootAtColor);
}

void RotationGame::ShowProgress(int player) {
  Display& d = s_.display();
  const int code = m_.iScore[player];
  Control& count = d.lblPlayerCount[player];
  // A number code shows in a big font; a bull stage shows in a smaller font after a line break;
  // any other code shows "---".
  if (code >= 1 && code <= kLastNumber) {
    count.SetText(std::to_string(code));
    count.SetFontSize(64);
    d.lblScore.SetText(std::to_string(code));
  } else if (code >= kFirstBull && code <= kFinished) {
    count.SetText("\n" + ProgressText(code));
    count.SetFontSize(28);
    d.lblScore.SetText("BULL");
  } else {
    count.SetText("---");
    d.lblScore.SetText("---");
  }
}

void RotationGame::ShowTarget(int player, bool /*turnStart*/) {
  Display& d = s_.display();
  const int code = m_.iScore[player];
  d.lblScore.SetText(code >= kFirstBull && code <= kFinished ? "BULL" : std::to_string(code));
  d.lblShootAt.SetText("SHOOT AT");
  d.lblShootAt.SetForeColor(kShootAtColor);
  d.lblRoundScore.SetText(HitRate(player, "100"));
}

void RotationGame::NewMatch() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  ShowNumberBoard(s);
  d.lblRoundScore.SetText("100");
  for (auto& marks : m.iMarkTotal) marks.fill(0);
  m.iRound = 1;
  m.iPlayerNum = 1;
  m.iDartCount = 0;
  m.bFatBull = false;
  m.iMaxRound = kDefaultRounds;
  if (d.chkRoundExtend.checked)
    m.iMaxRound = s.RunRoundExtend(kDefaultRounds, kFewestRounds, kMostRounds, "4 \xEF\xBD\x9E 30 ROUND");
  // All four seats are reset, whatever the number of players; every player starts on number 1.
  for (int j = 1; j <= 4; ++j) {
    m.iPlayerRound[j] = 1;
    m.iScore[j] = m.iRoundStartScore[j] = 1;
    iHitCount[j] = iMissCount[j] = 0;
    d.lblPlayerCount[j].SetText("1");
  }
  d.lblScore.SetText("1");
}

void RotationGame::StartTurn(bool bRetry) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  s.OpenTurnControls(/*utilEnabled=*/false);
  // EndGame sets iPlayerNum to 0, so the StartTurn that follows it opens a new match.
  const bool firstTurn = m.iPlayerNum == 0;
  if (firstTurn) {
    NewMatch();
  } else {
    const int p = m.iPlayerNum;
    // Each turn of a player has its own slot, extra turns included.
    m.StoreTurn(p, m.iPlayerRound[p]);
    m.iRoundStartScore[p] = m.iScore[p];
    // A retry stores the turn again but keeps the same player, round and turn slot.
    if (!bRetry) {
      // iDartScore[3] holds the third dart's step, which is nonzero only when that dart moved the
      // code. Only this player's turn slot advances; the round does not.
      if (m.iDartScore[3] != 0) {
        // The third dart counted: the same player throws again.
        for (int i = 1; i <= 3; ++i) m.iDartScore[i] = 0;
        ++m.iPlayerRound[p];
      } else if (p >= m.iPlayerMax) {
        ++m.iRound;
        for (int j = 1; j <= 4; ++j) ++m.iPlayerRound[j];
        m.iPlayerNum = 1;
      } else {
        ++m.iPlayerNum;
      }
    }
  }
  // The match ends once the round count passes the limit and play is back at player 1, so every
  // player has thrown the last round and any extra turns it earned.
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

void RotationGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  // Player numbers outside 1 to 4 and dart numbers outside 1 to 3 are ignored.
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3) return;
  Display& d = s.display();
  const int before = m.iScore[iPlayer];
  const int after = Advance(before, strSeg);
  // A dart counts when it changes the code; any other dart is a miss for the hit rate.
  const bool counts = after != before;
  const int v = RingValue(strSeg);
  std::string text;
  int sound = kSndRotationMiss;
  int step = 0;
  if (IsBull(strSeg)) {
    text = "BULL";
    if (counts) {
      step = 1;
      const bool inner = strSeg == kSegInnerBull && s.settings().On(Setting::kInBullSound);
      sound = inner ? kSndInBull : kSndBull;
    }
  } else {
    const int n = SegmentNumber(strSeg);
    text = v == 3 ? "TRIPLE " + std::to_string(n) : v == 2 ? "DOUBLE " + std::to_string(n)
                  : v == 1 ? "SINGLE " + std::to_string(n) : "0";
    if (counts) {
      step = v;
      sound = s.HitSoundId(8 - v, n);  // 5 triple, 6 double, 7 single
    }
  }
  m.iScore[iPlayer] = after;
  if (counts) ++iHitCount[iPlayer];
  else ++iMissCount[iPlayer];
  d.lblCount[iDart].SetText(text);
  ShowProgress(iPlayer);
  // The step is kept for each dart, so StartTurn can tell from dart 3 whether an extra turn
  // follows.
  m.iDartScore[iDart] = step;
  d.lblRoundScore.SetText(HitRate(iPlayer, "100"));
  m.strDartSeg[iDart] = strSeg;
  d.lblDart.SetText(std::to_string(iDart));
  s.Pump(0);
  s.PlaySoundById(sound);
  const bool finished = after == kFinished;
  if (iDart == 3) {
    const bool lastTurn = iPlayer == m.iPlayerMax && iRound == m.iMaxRound;
    // On the last player's last round, a counting third dart does not end the match here: it earns
    // the extra turn.
    if (finished || (lastTurn && !counts)) {
      EndGame(iPlayer, iRound, iDart);
      return;
    }
    d.lblFooter.SetText("PRESS PLAYER CHANGE");
    m.iTurnDone = 1;
    s.StartBlink();
  } else if (finished) {
    EndGame(iPlayer, iRound, iDart);
    return;
  }
  d.btnUtil.SetEnabled(false);
}

void RotationGame::EndGame(int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  d.btnUtil.SetEnabled(false);
  // Ended at a player change, the last turn is stored already and the match had all its rounds.
  int lastRound = m.iMaxRound;
  // When the match ends on a dart, that turn is stored here and its round is the last one counted.
  if (iDart != 0) {
    m.StoreTurn(iPlayer, m.iPlayerRound[iPlayer]);
    lastRound = iRound;
  }
  m.iRound = 0;
  m.iPlayerNum = 0;
  d.lblShootAt.SetVisible(false);
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);
  s.ClearStatsRecord();
  s.FillStatsCommon();

  // The highest code wins; on a tie the lower seat keeps the win.
  int winner = 1;
  for (int j = 2; j <= m.iPlayerMax; ++j)
    if (m.iScore[j] > m.iScore[winner]) winner = j;
  for (int j = 1; j <= m.iPlayerMax; ++j) {
    const std::string progress = ProgressText(m.iScore[j]);
    const std::string rate = HitRate(j, "---") + "%";
    const int darts = iHitCount[j] + iMissCount[j];
    SetCommonFields(m, j, kGameCode, kGameName, j == winner);
    SetField(m, kFieldScore, j, progress);
    SetField(m, kFieldRound, j, std::to_string(lastRound));
    SetField(m, kFieldHitPer, j, rate);
    SetField(m, kFieldDarts, j, std::to_string(darts));
    SetField(m, kFieldDartsHit, j, std::to_string(iHitCount[j]));
    SetField(m, kFieldDartsLost, j, std::to_string(iMissCount[j]));

    std::string text = std::string(kGameName) + kCrLf;
    text += "Player:" + std::to_string(j) + " (" + d.lblPlayerLabel[j].text + ")" + (j == winner ? " [WIN]" : "") + kCrLf;
    text += " SCORE:" + progress + kCrLf;
    text += " ROUND:" + std::to_string(lastRound) + kCrLf;
    text += " DARTS:" + std::to_string(darts) + kCrLf;
    text += "   HIT:" + std::to_string(iHitCount[j]) + kCrLf;
    text += "  LOST:" + std::to_string(iMissCount[j]) + kCrLf;
    text += "   PER:" + rate + kCrLf;
    text += kCrLf;
    m.strResultText[j] = text;
  }
  s.ShowShootAt(winner);
  AnnounceWinner(s, winner);
  // No statistics screen and no ranking for this game.
  s.FinishEndGame(true);
}

}  // namespace quiverly
