/*
 * Runs a Cricket Count-Up match on the shared MatchRecord: StartTurn stores the closed turn, moves
 * to the next player or round and starts or ends the match, ScoreDart scores one dart against the
 * round's target from RoundTarget and adds its points and marks, and EndGame picks the winner and
 * writes the result text and statistics fields. An iPlayerNum of 0 means no match runs, so the
 * next StartTurn calls NewMatch; EndGame sets it back to 0. On the third dart ScoreDart runs the
 * award check and, for the last player of the last round, ends the match itself.
 */
#include "scorer/engine/games/cricket_count_up.h"

#include <array>
#include <cstdlib>

#include "common/segments.h"
#include "common/stats_schema.h"
#include "common/text_format.h"
#include "scorer/engine/effects/effect_kinds.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/games/award_rows.h"
#include "scorer/engine/games/match_end.h"
#include "scorer/engine/games/match_start.h"
#include "scorer/engine/host.h"
#include "scorer/engine/settings.h"
#include "scorer/engine/sounds.h"

namespace quiverly {

namespace {
// A match has 8 rounds unless Round Extend is checked, which lets the count rise to as many as 20.
constexpr int kDefaultRounds = 8;
constexpr int kMostRounds = 20;
constexpr int kBullRound = 7;
constexpr int kFirstFreeRound = 8;  // from here on any cricket number or the bull counts
constexpr int kBull = 25;
constexpr int kLowestCricketNumber = 15;
constexpr int kBullSlot = 6;
constexpr const char* kGameName = "CRICKET COUNTUP";
constexpr const char* kGameCode = "CCU_S__";
// The mark lines of the result text, slots 0..6 (20 .. 15, the bull).
constexpr std::array<const char*, 7> kMarkLines = {"    20=", "    19=", "    18=", "    17=",
                                                   "    16=", "    15=", "  BULL="};

// Maps 20..15 to slots 0..5 and the bull (25) to slot 6, the order of kMarkLines: 17 gives slot 3.
std::size_t Slot(int number) { return static_cast<std::size_t>(number == kBull ? kBullSlot : 20 - number); }
}  // namespace

// Rounds 1..6 give 21 - round, so round 1 is 20 and round 6 is 15; round 7 gives the bull; every
// other round, including 0 and negatives, gives 0.
int CricketCountUpGame::RoundTarget(int round) {
  if (round >= 1 && round < kBullRound) return 21 - round;
  return round == kBullRound ? kBull : 0;
}

std::string CricketCountUpGame::RoundHint(int round) {
  const int target = RoundTarget(round);
  if (target == kBull) return "SHOOT AT BULL";
  if (target > 0) return "SHOOT AT " + std::to_string(target);
  return "SHOOT AT CRICKET NUMBER";
}

void CricketCountUpGame::PrepareBoard() { s_.display().lblShootAt.SetVisible(true); }

// At turn start lblScore shows the round's target, or nothing from round 8 on, where the
// multi-line hint takes its place. Once a dart is thrown it shows the player's score and the
// one-line round hint.
void CricketCountUpGame::ShowTarget(int player, bool turnStart) {
  Display& d = s_.display();
  const int r = m_.iRound;
  if (turnStart) {
    const int target = RoundTarget(r);
    d.lblScore.SetText(target == kBull ? "BULL" : target > 0 ? std::to_string(target) : "");
    // With the score empty the choice of targets takes its place.
    const bool anyNumber = r >= kFirstFreeRound;
    d.lblShootAt.SetText(anyNumber ? "\nSHOOT AT ANY\nCRICKET NUMBER\n15-20 OR BULL" : "SHOOT AT");
    PlaceShootAt(d, kShootAtTop, anyNumber);
  } else {
    d.lblScore.SetText(std::to_string(m_.iScore[player]));
    d.lblShootAt.SetText(RoundHint(r));
    PlaceShootAt(d, kShootAtTop, false);
  }
}

// Resets the round, player, dart count, marks and scores of all four player slots before the first
// turn. Fat Bull is stored in the record, but ScoreDart never reads it.
void CricketCountUpGame::NewMatch() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  ShowNumberBoard(s);
  m.iRound = 1;
  m.iPlayerNum = 1;
  m.iDartCount = 0;
  for (auto& marks : m.iMarkTotal) marks.fill(0);
  m.iMaxRound = kDefaultRounds;
  // The round count comes from the extend dialog, called with 8 as default and lower bound and 20
  // as upper bound.
  if (d.chkRoundExtend.checked)
    m.iMaxRound = s.RunRoundExtend(kDefaultRounds, kDefaultRounds, kMostRounds, "8 \xEF\xBD\x9E 20 ROUND");
  m.bFatBull = d.chkOption[0].checked;
  for (int j = 1; j <= 4; ++j) {
    m.iScore[j] = 0;
    m.iRoundStartScore[j] = 0;
    d.lblPlayerCount[j].SetText("0");
  }
  d.lblScore.SetText("0");
}

// With iPlayerNum 0 this is the match's first turn. Otherwise the finished turn is stored and the
// player's score noted as the next round's start. A retry keeps the same player and round, so that
// turn is thrown again.
void CricketCountUpGame::StartTurn(bool bRetry) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  s.OpenTurnControls(/*utilEnabled=*/false);
  const bool firstTurn = m.iPlayerNum == 0;
  if (firstTurn) {
    NewMatch();
  } else {
    m.StoreTurn(m.iPlayerNum, m.iRound);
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
  // After the last player of the last round the count wraps to player 1 of round iMaxRound + 1.
  // With 8 rounds and 2 players, player 2's round-8 turn leads to round 9, player 1, and the match
  // ends with iDart 0.
  if (m.iRound > m.iMaxRound && m.iPlayerNum == 1) {
    EndGame(m.iPlayerNum, m.iRound, 0);
    return;
  }
  ShowTurnHeader(s, firstTurn);
  // The new turn's target, whatever number of darts the closed turn had.
  m.iDartCount = 0;
  EmptyDartLines(s);
  s.ShowShootAt(m.iPlayerNum);
  s.BeginTurnHold(bRetry, firstTurn);
}

void CricketCountUpGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  // Darts outside players 1..4 or darts 1..3 are dropped without any display change.
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3) return;
  Display& d = s.display();
  const char ring = SegmentRing(strSeg);
  // Triples count 3, doubles 2, singles 1; any other ring is a miss worth 0.
  const int factor = ring == 'T' ? 3 : ring == 'D' ? 2 : ring == 'S' ? 1 : 0;
  int points = 0;
  int sound = kSndCricketCountUpMiss;
  std::string text;
  if (IsBull(strSeg)) {
    const bool inner = strSeg == kSegInnerBull;
    text = inner ? "D-BULL" : "S-BULL";
    // The bull counts from its own round on; Fat Bull has no say here.
    if (iRound >= kBullRound) {
      // An inner bull is 2 marks and 50 points, an outer bull 1 mark and 25; before round 7 a bull
      // scores nothing and keeps the miss sound.
      m.iMarkTotal[iPlayer][Slot(kBull)] += inner ? 2 : 1;
      points = inner ? 50 : 25;
      sound = inner ? kSndInBull : kSndBull;
    }
  } else {
    const int n = SegmentNumber(strSeg);
    text = factor == 3 ? "TRIPLE " : factor == 2 ? "DOUBLE " : factor == 1 ? "SINGLE " : "";
    text += std::to_string(n);
    const int target = RoundTarget(iRound);
    // In rounds 1..6 only the round's own number counts. In round 7 no number counts, because the
    // target is the bull and the round is below 8. From round 8 on, any number from 15 up counts.
    // In round 3 (target 18) a T18 adds 3 marks and 54 points, while a T20 adds nothing.
    const bool counts = n >= 1 && factor > 0 &&
                        (target > 0 && target != kBull ? n == target : iRound >= kFirstFreeRound && n >= kLowestCricketNumber);
    if (counts) {
      m.iMarkTotal[iPlayer][Slot(n)] += factor;
      points = n * factor;
      const bool cricketSounds = s.settings().On(Setting::kCricketCuSound);
      // The sound kind starts at 8 with the cricket sound setting and at 5 without it, then adds
      // 0, 1 or 2 for a triple, double or single: a double with the setting on gives kind 9.
      const int kind = (cricketSounds ? 8 : 5) + (3 - factor);  // triple, double, single
      sound = s.HitSoundId(kind, n);
    }
  }
  d.lblCount[iDart].SetText(text);
  // A miss still fills the dart's line, segment and score slot (with 0), so the round total and
  // award checks see all three darts.
  m.iScore[iPlayer] += points;
  d.lblScore.SetText(std::to_string(m.iScore[iPlayer]));
  m.iDartScore[iDart] = points;
  m.strDartSeg[iDart] = strSeg;
  d.lblRoundScore.SetText(std::to_string(m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3]));
  d.lblDart.SetText(std::to_string(iDart));
  d.lblPlayerCount[iPlayer].SetText(std::to_string(m.iScore[iPlayer]));
  d.lblShootAt.SetText(RoundHint(iRound));
  PlaceShootAt(d, kShootAtTop, false);
  s.ShowRoundList(iPlayer, iRound, iDart, false);
  s.Pump(0);
  s.PlaySoundById(sound);
  // Only the third dart closes the turn. The Shanghai check runs only when that dart scored, and
  // the last player's last round ends the match here, not in StartTurn.
  if (iDart == 3) {
    const bool last = iPlayer == m.iPlayerMax && iRound == m.iMaxRound;
    if (last) m.bResultShown = true;
    m.iTurnDone = 1;
    s.StartBlink();
    AwardCheck(iPlayer, iRound);
    if (m.iDartScore[3] > 0) s.CheckShanghai();
    if (last) {
      EndGame(iPlayer, iRound, 3);
      return;
    }
  }
  d.btnUtil.SetEnabled(false);
}

// Rows run from three inner bulls down to the low ton and are handed to ShowFirstAward. TON EIGHTY
// needs round 1 or a free round, the only rounds where T20 counts. The bed row needs three
// identical triple or double segments whose first dart scored, so a bed on a number that does not
// count earns nothing.
void CricketCountUpGame::AwardCheck(int player, int round) {
  const std::string& a = m_.strDartSeg[1];
  const std::string& b = m_.strDartSeg[2];
  const std::string& c = m_.strDartSeg[3];
  const int sum = m_.iDartScore[1] + m_.iDartScore[2] + m_.iDartScore[3];
  auto all = [&](std::string_view code) { return a == code && b == code && c == code; };
  const bool alike = a == b && b == c;
  // An empty first segment stands as a space, so the ring test below fails for it.
  const char first = a.empty() ? ' ' : a[0];
  const AwardRow rows[] = {
      {all(kSegInnerBull) && round >= kBullRound, kSndBlack, kEffectBlack},
      {IsBull(a) && IsBull(b) && IsBull(c) && round >= kBullRound, kSndHat, kEffectHat},
      {all("T20") && (round == 1 || round >= kFirstFreeRound), kSndTon80, kEffectTon80},
      {(first == 'T' || first == 'D') && alike && m_.iDartScore[1] > 0, kSndBed, kEffectBed},
      {sum >= 151, kSndHighTon, kEffectHighTon},
      {sum >= 101, kSndLowTon, kEffectLowTon},
  };
  ShowFirstAward(s_, player, rows, true);
}

// Also resets iRound and iPlayerNum to 0, so the next StartTurn begins a new match.
void CricketCountUpGame::EndGame(int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  d.btnUtil.SetEnabled(false);
  // Ended at a player change, the last turn is stored already and the match had all its rounds.
  int lastRound = m.iMaxRound;
  if (iDart != 0) {
    m.StoreTurn(iPlayer, iRound);
    lastRound = iRound;
  }
  m.iRound = 0;
  m.iPlayerNum = 0;
  d.lblShootAt.SetVisible(false);
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);
  s.ClearStatsRecord();
  s.FillStatsCommon();

  // Only a strictly higher score takes the lead, so a tie goes to the lower-numbered player.
  int winner = 1;
  for (int i = 2; i <= m.iPlayerMax; ++i)
    if (m.iScore[i] > m.iScore[winner]) winner = i;
  // Averages divide by the full round count (8 if iMaxRound is 0) even when the match ended
  // earlier: 320 points over 8 rounds is 40 a round.
  const double rounds = m.iMaxRound > 0 ? m.iMaxRound : kDefaultRounds;
  for (int i = 1; i <= m.iPlayerMax; ++i) {
    int marks = 0;
    // The player's marks over all seven slots, for the mark average and the per-number lines.
    for (int slot : m.iMarkTotal[i]) marks += slot;
    const std::string average = FormatFixed(m.iScore[i] / rounds, 3, 2, true, false);
    const std::string markAverage = FormatFixed(marks / rounds, 1, 2, true, false);
    std::string text = ResultHead(kGameName, i, d.lblPlayerLabel[i].text, i == winner, m.iScore[i]);
    text += "   AVE:" + average + kCrLf;
    for (int r = 1; r <= m.iMaxRound; ++r) text += RoundLine(m, i, r) + kCrLf;
    text += kCrLf;
    for (std::size_t slot = 0; slot < kMarkLines.size(); ++slot)
      text += kMarkLines[slot] + TwoDigits(m.iMarkTotal[i][slot]) + kCrLf;
    text += kCrLf;
    text += "     AVERAGE MARK PER ROUND = " + markAverage + kCrLf;
    if (ResultScreen* screen = s.resultScreen()) text += screen->AwardSummary(i, false);
    m.strResultText[i] = text;

    SetCommonFields(m, i, kGameCode, kGameName, i == winner);
    SetField(m, kFieldScoreAvg100, i, average);
    SetField(m, kFieldMarkAvg100, i, markAverage);
    SetField(m, kFieldRound, i, std::to_string(lastRound));
    // The statistics screen shows the average as the text has it.
    m.stats.sngStats80Shown[i] = std::strtod(markAverage.c_str(), nullptr);
  }
  s.ShowShootAt(winner);
  AnnounceWinner(s, winner);
  HandOverResult(s);
}

}  // namespace quiverly
