/*
 * Runs Arrange Mania. Each round has a target total that a player must bring to exactly zero with
 * up to three darts. ScoreDart subtracts each dart's points from the player's remaining total. The
 * player's score counts rings instead: 3 for a triple, 2 for a double or inner bull, 1 for a
 * single or outer bull. A bust, or a turn that ends without clearing, takes the turn's rings back.
 * StartTurn stores the finished turn and moves on to the next player or round. NewMatch resets the
 * targets and the per-player tables. EndGame writes the result text and statistics, and the
 * highest score wins.
 */
#include "scorer/engine/games/arrange_mania.h"

#include <cstdio>

#include "common/segments.h"
#include "common/text_format.h"
#include "scorer/engine/effects/effect_kinds.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/games/arrange_hints.h"
#include "scorer/engine/games/arrange_targets.h"
#include "scorer/engine/games/award_rows.h"
#include "scorer/engine/games/match_end.h"
#include "scorer/engine/games/match_start.h"
#include "scorer/engine/host.h"
#include "scorer/engine/settings.h"
#include "scorer/engine/sounds.h"

namespace quiverly {

namespace {
constexpr int kDefaultRounds = 8;
constexpr int kFewestRounds = 4;
std::size_t U(int i) { return static_cast<std::size_t>(i); }

// A real as its plain text with up to 15 significant digits ("87.5", "66.6666666666667").
std::string RealText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// LEVEL 1 (chkOption 5), else LEVEL 2 (chkOption 2), else LEVEL 3.
int LevelChecked(const Display& d) { return d.chkOption[5].checked ? 1 : d.chkOption[2].checked ? 2 : 3; }

// Indexed by LevelChecked's 1..3; entry 0 is unused.
constexpr const char* kLevelHeaders[] = {
    "",
    "  ROUND                                     LEVEL 1                                         DART",
    "  ROUND                                     LEVEL 2                                         DART",
    "  ROUND                                     LEVEL 3                                         DART",
};
}  // namespace

int ArrangeManiaGame::Target(int round) const {
  // Round 0, or a round past the generated targets, reads as 0. ScoreDart treats a target of 0 as
  // nothing to score.
  if (round < 1 || U(round) >= targets_.size()) return 0;
  return targets_[U(round)];
}

int& ArrangeManiaGame::Left(int player, int round) {
  static int none = 0;
  auto& row = left_[U(player)];
  // An out-of-range player or round gets a static zero, reset on each call, so writes through it
  // never reach the table.
  if (player < 1 || player > 4 || round < 1 || U(round) >= row.size()) return none = 0;
  return row[U(round)];
}

std::string ArrangeManiaGame::RoundText(int round, int left) const {
  // Shows the target and how much of it has been scored: target 120 with 45 left gives "120 / 75".
  return std::to_string(Target(round)) + " / " + std::to_string(Target(round) - left);
}

std::string ArrangeManiaGame::Hint(int dartsThrown, int left) const {
  if (!hints_) return "";
  // The hint always uses straight out and never no-bull; only the fat-bull choice follows the
  // match.
  return hints_->Hint(dartsThrown, left, false, false, m_.bFatBull, false);
}

// Every turn's set-up: the header names the level, the target line stands clear of the total.
void ArrangeManiaGame::PrepareBoard() {
  Display& d = s_.display();
  PlaceShootAt(d, kShootAtTop, false);
  PlaceWideRoundScore(d);
  d.lblHeader[1].SetText(kLevelHeaders[LevelChecked(d)]);
}

void ArrangeManiaGame::ShowTarget(int /*player*/, bool /*turnStart*/) {
  const int r = m_.iRound;
  // At turn start the big score shows the round's full target; ScoreDart then overwrites it with
  // what is left.
  if (r >= 1 && r <= m_.iMaxRound) s_.display().lblScore.SetText(std::to_string(Target(r)));
}

void ArrangeManiaGame::NewMatch() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  PrepareMatchBoard(s);
  // hints_ may be null, in which case Hint returns an empty string.
  hints_ = s.MatchArrangeHints();
  iArrangeLevel_ = LevelChecked(d);
  m.bFatBull = d.chkOption[0].checked;
  m.iRound = 1;
  m.iPlayerNum = 1;
  m.iMaxRound = kDefaultRounds;
  if (d.chkRoundExtend.checked)
    m.iMaxRound = s.RunRoundExtend(kDefaultRounds, kFewestRounds, kArrangeMostRounds, "4 \xEF\xBD\x9E 20 ROUND");
  // targets_ is indexed by round from 1. left_ copies it, so Target(r) and Left(p, r) share that
  // layout.
  targets_ = MakeArrangeTargets(s.random(), iArrangeLevel_, m.iMaxRound);
  iBustCount_.fill(0);
  bBustTurn_ = false;
  for (int j = 1; j <= 4; ++j) {
    // Every player starts every round with that round's full target left.
    left_[U(j)] = targets_;
    roundScore_[U(j)].assign(targets_.size(), 0);
    m.iScore[j] = 0;
    m.iRoundStartScore[j] = 0;
    d.lblPlayerCount[j].SetText("0");
  }
  d.lblShootAt.SetVisible(false);
  d.lblShootAt.SetText("");
}

void ArrangeManiaGame::Fail(int player, int round) {
  MatchRecord& m = m_;
  Display& d = s_.display();
  // Takes back the rings this turn earned. The history keeps the turn's segments but scores them
  // zero.
  m.iScore[player] -= roundScore_[U(player)][U(round)];
  for (int k = 1; k <= 3; ++k) {
    m.iDartScore[k] = 0;
    m.SetHist(player, round, k, 0, m.HistSeg(player, round, k));
  }
  d.lblShootAt.SetText("Not Clear...");
  d.lblPlayerCount[player].SetText(std::to_string(m.iScore[player]));
  ++iBustCount_[U(player)];
  bBustTurn_ = true;
}

void ArrangeManiaGame::StartTurn(bool bRetry) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  s.OpenTurnControls(/*utilEnabled=*/false);
  // iPlayerNum is 0 only before a match's first turn, since EndGame resets it. That case builds
  // the match.
  const bool firstTurn = m.iPlayerNum == 0;
  if (!firstTurn) {
    // A turn left before its third dart neither cleared nor busted.
    if (m.iDartCount != 3) Fail(m.iPlayerNum, m.iRound);
    m.StoreTurn(m.iPlayerNum, m.iRound);
    if (!bRetry) {
      if (m.iPlayerNum >= m.iPlayerMax) {
        ++m.iRound;
        m.iPlayerNum = 1;
      } else {
        ++m.iPlayerNum;
      }
    }
  } else {
    NewMatch();
  }
  bBustTurn_ = false;
  // After the last player of the final round, the round exceeds iMaxRound and the player wraps to
  // 1. The match ends with iDart 0, so EndGame does not store the turn a second time.
  if (m.iRound > m.iMaxRound && m.iPlayerNum == 1) {
    EndGame(m.iPlayerNum, m.iRound, 0);
    return;
  }
  if (!firstTurn) d.lblFooter.SetText("REMOVE DARTS");
  d.lblRound.SetText(s.FormatRoundLabel(m.iRound, m.iMaxRound));
  const int left = Left(m.iPlayerNum, m.iRound);
  d.lblRoundScore.SetText(RoundText(m.iRound, left));
  if (m.iRound >= 2) s.ShowRoundList(m.iPlayerNum, m.iRound, 0, true);
  else d.lblScoreAll.SetText("");
  m.iDartCount = 0;
  s.ShowShootAt(m.iPlayerNum);
  d.lblShootAt.SetText("");
  EmptyDartLines(s);
  s.BeginTurnHold(bRetry, firstTurn);
  // The hint for the full target with 3 darts, when the file has one, replaces "REMOVE DARTS".
  if (const std::string hint = Hint(0, left); !hint.empty()) d.lblFooter.SetText(hint);
}

void ArrangeManiaGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3 || Target(iRound) == 0) return;
  Display& d = s.display();
  const bool inBullSound = s.settings().On(Setting::kInBullSound);
  const int target = Target(iRound);
  int& left = Left(iPlayer, iRound);
  int points = 0;
  int ring = 0;  // what the dart earns: 3 triple, 2 double or inner bull, 1 single or outer bull
  int sound = 0;
  std::string text;
  if (strSeg == kSegOuterBull) {
    ring = 1;
    // With fat bull, the outer ring also counts 50 points but still earns only one ring.
    points = m.bFatBull ? 50 : 25;
    text = m.bFatBull && !inBullSound ? "BULL" : "S-BULL";
    sound = kSndBull;
  } else if (strSeg == kSegInnerBull) {
    ring = 2;
    points = 50;
    const bool plain = m.bFatBull && !inBullSound;
    text = plain ? "BULL" : "D-BULL";
    sound = plain ? kSndBull : kSndInBull;
  } else {
    const char r = SegmentRing(strSeg);
    const int n = SegmentNumber(strSeg);
    ring = r == 'T' ? 3 : r == 'D' ? 2 : r == 'S' ? 1 : 0;
    // Misses and unknown segments earn no points and no ring.
    if (ring == 0 || n < 1 || n > 20) {
      ring = 0;
      text = "0";
    } else {
      // For example, T19 gives ring 3 and 57 points.
      points = n * ring;
      text = std::string(ring == 3 ? "TRIPLE " : ring == 2 ? "DOUBLE " : "SINGLE ") + std::to_string(n);
      sound = s.HitSoundId(ring == 3 ? kSndCupTriple : ring == 2 ? kSndCupDouble : kSndCupSingle, n);
    }
  }
  d.lblCount[iDart].SetText(text);
  // The remaining total counts down while the score counts up by rings. A D16 takes 32 off and
  // adds 2.
  left -= points;
  d.lblScore.SetText(std::to_string(left));
  m.iDartScore[iDart] += ring;
  m.iScore[iPlayer] += ring;
  d.lblPlayerCount[iPlayer].SetText(std::to_string(m.iScore[iPlayer]));
  d.lblRoundScore.SetText(RoundText(iRound, left));
  // Keeps the turn's ring total so a bust or Fail can subtract exactly what this turn added.
  roundScore_[U(iPlayer)][U(iRound)] = m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3];
  m.strDartSeg[iDart] = strSeg;
  d.lblDart.SetText(std::to_string(iDart));
  s.ShowRoundList(iPlayer, iRound, iDart, false);
  d.lblShootAt.SetText("");
  d.lblShootAt.SetVisible(true);

  // Going past zero is a bust. The turn's rings come off, and the history shows BST then ---.
  // iDartCount is set to 3, so the next StartTurn does not also call Fail.
  if (left < 0) {
    m.iScore[iPlayer] -= roundScore_[U(iPlayer)][U(iRound)];
    d.lblScore.SetText("BUST!");
    d.lblRoundScore.SetText(std::to_string(target) + " / " + std::to_string(left));
    ++iBustCount_[U(iPlayer)];
    bBustTurn_ = true;
    for (int k = 1; k <= 3; ++k) {
      const std::string seg = k == 1 ? "BST" : "---";
      m.SetHist(iPlayer, iRound, k, 0, seg);
      m.iDartScore[k] = 0;
      m.strDartSeg[k] = seg;
    }
    d.lblPlayerCount[iPlayer].SetText(std::to_string(m.iScore[iPlayer]));
    m.iDartCount = 3;
    d.lblFooter.SetText(text);
    m.iTurnDone = 1;
    s.StartBlink();
    s.ShowAward(iPlayer, kSndBurst, kEffectMarks, true);
    return;
  }
  // Exactly zero clears the round. The remaining darts are marked FIN, and iDartCount is forced to
  // 3 so StartTurn skips Fail.
  if (left == 0) {
    for (int k = iDart + 1; k <= 3; ++k) {
      m.SetHist(iPlayer, iRound, k, 0, "FIN");
      m.iDartScore[k] = 0;
      m.strDartSeg[k] = "FIN";
    }
    d.lblShootAt.SetText("Clear!!");
    m.iDartCount = 3;
    m.iTurnDone = 1;
    s.StartBlink();
  }
  s.Pump(0);
  if (sound != 0) s.PlaySoundById(sound);
  // A third dart with points still left means the turn failed.
  if (iDart == 3 && left > 0) {
    Fail(iPlayer, iRound);
    m.iTurnDone = 1;
    s.StartBlink();
  }
  // A clear always sets iDartCount to 3, so every clear reaches this block. A clear by the last
  // player in the last round ends the match here.
  if ((iDart == 3 || m.iDartCount == 3) && left == 0) {
    const bool last = iPlayer == m.iPlayerMax && iRound == m.iMaxRound;
    if (last) m.bResultShown = true;
    m.iTurnDone = 1;
    s.StartBlink();
    // Once the result is being shown, awards appear only with the kLastRound setting; before that
    // they always appear.
    AwardCheck(iPlayer, iRound, m.bResultShown ? s.settings().On(Setting::kLastRound) : true);
    s.CheckShanghai();
    if (last) {
      d.lblShootAt.SetText("Round Over!");
      EndGame(iPlayer, iRound, iDart);
      return;
    }
  }
  // After darts one and two, the footer shows the hint for what is left. Without a hint it falls
  // back to a throw prompt.
  if (iDart == 1 || iDart == 2) {
    const std::string hint = Hint(iDart, left);
    d.lblFooter.SetText(hint.empty() ? s.PlayerLabel(iPlayer) + ": THROW DARTS" : hint);
  }
  d.btnUtil.SetEnabled(false);
}

void ArrangeManiaGame::AwardCheck(int player, int round, bool allowed) {
  MatchRecord& m = m_;
  const std::string& a = m.strDartSeg[1];
  const std::string& b = m.strDartSeg[2];
  const std::string& c = m.strDartSeg[3];
  const int sum = Target(round);
  // A third dart marked FIN or BST scores zero, so the three-dart awards need a real scoring third
  // dart.
  const bool scored = m.iDartScore[3] > 0;
  auto all = [&](std::string_view code) { return a == code && b == code && c == code; };
  const bool bulls = IsBull(a) && IsBull(b) && IsBull(c);
  const bool alike = a == b && b == c && (SegmentRing(a) == 'T' || SegmentRing(a) == 'D');
  // The two ton rows test only the target. AwardCheck runs only on a clear, so clearing a 120
  // target meets sum >= 101.
  const AwardRow rows[] = {
      {all("DBL") && scored, kSndBlack, kEffectBlack},
      {bulls && scored, kSndHat, kEffectHat},
      {all("T20") && scored, kSndTon80, kEffectTon80},
      {alike && scored, kSndBed, kEffectBed},
      {sum >= 151, kSndHighTon, kEffectHighTon},
      {sum >= 101, kSndLowTon, kEffectLowTon},
  };
  ShowFirstAward(s_, player, rows, allowed);
}

void ArrangeManiaGame::EndGame(int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  d.btnUtil.SetEnabled(false);
  // A match closed at a player change has stored its last turn; it ended in the last round.
  const int rounds = m.iMaxRound;
  int lastRound = rounds;
  // iDart is 0 when StartTurn ends the match, and that turn is already stored. From ScoreDart, the
  // final turn is stored here and its round counts as the last one.
  if (iDart != 0) {
    m.StoreTurn(iPlayer, iRound);
    lastRound = iRound;
  }
  m.iRound = 0;
  m.iPlayerNum = 0;
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);
  s.ClearStatsRecord();
  s.FillStatsCommon();

  // Strict greater-than gives a tie to the lower player number. If every score is 0, player 1
  // wins.
  int winner = 1;
  int best = 0;
  for (int i = 1; i <= m.iPlayerMax; ++i)
    if (m.iScore[i] > best) {
      best = m.iScore[i];
      winner = i;
    }
  const std::string level = std::to_string(iArrangeLevel_);
  const std::string name =
      "ARRANGE MANIA [LV" + level + "]" + (m.bFatBull ? " [ FatBull " : " [ BullSeparate ") + "]";
  const std::string code = std::string("ARR_") + (m.bFatBull ? "F" : "S") + level + "_";
  std::string order = "ORDER:";
  for (int r = 1; r <= rounds; ++r) order += (r > 1 ? "-" : "") + std::to_string(Target(r));
  for (int i = 1; i <= m.iPlayerMax; ++i) {
    const int busts = iBustCount_[U(i)];
    std::string text = ResultHead(name, i, d.lblPlayerLabel[i].text, i == winner, m.iScore[i]);
    // Busts include turns that failed through Fail, so FINISH is the number of cleared rounds.
    text += "FINISH:" + std::to_string(rounds - busts) + kCrLf;
    text += "  LOST:" + std::to_string(busts) + kCrLf;
    for (int r = 1; r <= rounds; ++r)
      text += RoundLine(m, i, r) + " (" + std::to_string(Target(r)) + "," + std::to_string(Left(i, r)) + ")" + kCrLf;
    if (ResultScreen* screen = s.resultScreen()) text += screen->AwardSummary(i, false);
    m.strResultText[i] = text;

    SetCommonFields(m, i, code, name, i == winner);
    SetField(m, kFieldDartsHit, i, std::to_string(lastRound - busts));
    SetField(m, kFieldDartsLost, i, std::to_string(busts));
    SetField(m, kFieldRound, i, std::to_string(lastRound));
    // Cleared rounds over rounds played: 8 rounds with 1 lost gives 7/8*100 = 87.5.
    SetField(m, kFieldHitPer, i,
             RealText(lastRound > 0 ? static_cast<double>(lastRound - busts) / lastRound * 100 : 0.0));
    SetField(m, kFieldTemp01, i, order);
    m.stats.sngStats80Shown[i] = 0;
  }
  s.ShowShootAt(winner);
  AnnounceWinner(s, winner);
  s.FinishEndGame(true);
}

}  // namespace quiverly
