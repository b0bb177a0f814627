/*
 * Runs a Cricket match on 20 down to 15 plus the bull: the marks on each number, the points, the
 * cut-throat and overkill variants, the awards, the statistics and the result text. Per-game state
 * lives in c_, and the shared match record lives in m_. StartTurn starts a new match when
 * iPlayerNum is 0, which EndGameCricket leaves behind. Otherwise it moves to the next player who
 * is not put out and snapshots marks, totals and spoiled flags so that ResetRound can undo the
 * turn. ScoreDart handles one dart, and on a win or the third dart it calls AwardCheck and
 * EndGameCricket.
 */
#include "scorer/engine/effects/effect_kinds.h"
#include "scorer/engine/games/cricket.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/segments.h"
#include "common/text_format.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/games/match_end.h"
#include "scorer/engine/games/match_start.h"
#include "scorer/engine/options/handicap.h"
#include "scorer/engine/host.h"
#include "scorer/engine/settings.h"
#include "scorer/engine/sounds.h"

namespace quiverly {

namespace {
// Sound id played when a dart adds no marks and no points. It is the default in ScoreDart.
constexpr int kSndNoCount = 59;
// Slot order used everywhere: slot 0 is 20 down to slot 5 for 15, and slot 6 is the bull. This
// matches CricketSlot.
constexpr int kNumbers[kCricketSlots] = {20, 19, 18, 17, 16, 15, 25};
// One letter per slot, written over every box of a player who is put out.
constexpr const char* kSpoiler[kCricketSlots] = {"S", "P", "O", "I", "L", "E", "R"};

}  // namespace

int CricketGame::RoundMarks(int player, int round) const {
  // A player or round outside the table gives 0 instead of indexing past it.
  if (player < 1 || player > 4 || round < 1 || round > kCricketRounds) return 0;
  return c_.iRoundScore[player][round];
}

RoundListPlace CricketGame::ListPlace(int player) const {
  // In the outer column the turn's mark indicators leave free; four players leave none.
  const int left = CricketRoundListLeft(m_.iPlayerMax, player);
  // A negative column means no free room, so the list is hidden.
  if (left < 0) return {.shown = false};
  return {.top = kRoundListTop, .left = left, .height = kRoundListHeight, .width = kCricketOuterColumnWidth, .shown = true};
}

// Maps 20..15 to slots 0..5 and 25 to slot 6. For example, 17 gives 20-17 = 3. Any other number,
// including a miss, gives -1, which callers treat as not a cricket number.
int CricketSlot(int number) {
  if (number == 25) return 6;
  if (number >= 15 && number <= 20) return 20 - number;
  return -1;
}

void CricketGame::DrawBox(int player, int slot) {
  Control& box = s_.display().picMarks[player][slot];
  const int state = c_.iMarkState[player][slot];
  box.SetText("");
  box.SetForeColor(kPlayerColor[player]);
  box.SetBackColor(kColorBlack);
  // A state of 0 is passed as -2, the same value used to blank the turn indicators. Other states,
  // including kMarkDead, pass through unchanged.
  box.SetMark(state == 0 ? -2 : state, true);
}

void CricketGame::LayOutMarks(int player) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  PlaceCricketBoard(d, m.iPlayerMax, player);
  for (int p = 1; p <= 4; ++p)
    for (int k = 0; k < kCricketSlots; ++k) d.picMarks[p][k].SetVisible(p <= m.iPlayerMax);
  d.fraCriTempMarks.SetVisible(true);
  // The three per-dart indicators take the thrower's colour and start blank for the new turn.
  for (int i = 1; i <= 3; ++i) {
    d.picTempMarks[i].SetForeColor(kPlayerColor[player]);
    d.picTempMarks[i].SetBackColor(kColorBlue);
    d.picTempMarks[i].SetMark(-2, false);
    d.lblMarkNum[i].SetText("");
  }
}

int CricketGame::ClosedSlots(int player) const {
  int closed = 0;
  for (int v : c_.iMarkState[player])
    if (v == 3 || v == kMarkDead) ++closed;
  return closed;
}

int CricketGame::LastPlayerInPlay() const {
  // Searches from the highest seat for the last player not put out. If all are spoiled, it falls
  // back to iPlayerMax.
  for (int p = m_.iPlayerMax; p >= 1; --p)
    if (!c_.bSpoiled[p]) return p;
  return m_.iPlayerMax;
}

void CricketGame::NewMatch() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  // Clearing c_ drops every mark state, spoiled flag and round table left from the previous match.
  c_ = CricketState{};
  d.lblShootAt.SetVisible(false);
  d.btnGameChg[0].SetVisible(false);
  d.btnGameChg[1].SetVisible(false);
  d.chkCenter.SetVisible(false);
  d.chkEnableSingleOpe.SetVisible(false);
  d.chkInputName.SetVisible(false);
  s.ShowMatchRunning();
  for (int i = 0; i <= 3; ++i) d.lblHeader[i].SetVisible(false);
  for (int i = 1; i <= 3; ++i) d.lblCount[i].SetVisible(false);
  for (int i = 0; i <= 1; ++i) d.lblPrediction[i].SetVisible(false);
  d.lblScore.SetVisible(false);
  d.lblRoundScore.SetVisible(false);
  for (int i = 0; i <= 3; ++i) d.lblCriHeader[i].SetVisible(true);
  d.fraCricketNumber.SetVisible(true);
  for (int k = 0; k < kCricketSlots; ++k) {
    d.lblCriNumber[k].SetForeColor(kColorWhite);
    d.lblCriNumber[k].SetBackColor(kColorBlack);
    d.lineClosed[k].SetVisible(false);
    for (int p = 1; p <= 4; ++p) {
      d.picMarks[p][k].SetFontSize(9);
      DrawBox(p, k);
    }
  }
  for (auto& marks : m.iMarkTotal) marks.fill(0);
  m.iDartMarkCount.fill(0);
  for (Control* c : {&d.lblFooter, &d.lblRound, &d.lblDart}) c->SetVisible(true);
  m.iRound = 1;
  m.iPlayerNum = 1;
  m.iDartCount = 0;
  m.iMaxRound = 20;
  m.bFatBull = false;
  // Cut throat needs option 0 and at least three players.
  m.bCutThroat = d.chkOption[0].checked && m.iPlayerMax >= 3;
  // The overkill rule stays active only with exactly two players and option 1 unchecked; every
  // other case sets the off flag.
  c_.bOverkillOff = !(m.iPlayerMax == 2 && !d.chkOption[1].checked);
  // Leaving numbers open applies only to a solo player with option 3 checked.
  c_.bNotClose = d.chkOption[3].checked && m.iPlayerMax == 1;
  if (m.bCutThroat) d.lblFooter.SetText("CUT THROAT CRICKET");
  else if (c_.bOverkillOff) d.lblFooter.SetText("NORMAL CRICKET [Disable OverKill]");
  else d.lblFooter.SetText("NORMAL CRICKET");
  if (d.chkRoundExtend.checked) m.iMaxRound = s.RunRoundExtend(20, 4, 30, "4 \xEF\xBD\x9E 30 ROUND");
  // Any round count other than 20 is flagged as non-standard.
  m.bNonStdRounds = m.iMaxRound != 20;
  for (int j = 1; j <= 4; ++j) {
    m.iScore[j] = m.iRoundStartScore[j] = 0;
    d.lblPlayerCount[j].SetText("0");
  }
  for (int i = 0; i <= 2; ++i) d.imgEffect[i].SetVisible(false);
  d.picBackFrame.SetBackColor(kColorBlack);
  d.picBackFrame.SetVisible(true);
}

void CricketGame::StartTurn(bool bRetry) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  s.OpenTurnControls(true);
  // iPlayerNum is 0 only before the first turn and after EndGameCricket, so this is the signal to
  // start a new match.
  const bool firstTurn = m.iPlayerNum == 0;
  bool passedLimit = false;
  if (!firstTurn) {
    m.StoreTurn(m.iPlayerNum, m.iRound);
    GetCricketStats(m.iPlayerNum, m.iRound);
    if (!bRetry) {
      // Spoiled players are skipped. Passing iPlayerMax wraps to player 1 and advances the round,
      // after the last seat's stats are taken.
      do {
        if (m.iPlayerNum >= m.iPlayerMax) {
          GetCricketStats(m.iPlayerMax, m.iRound);
          ++m.iRound;
          m.iPlayerNum = 1;
        } else {
          ++m.iPlayerNum;
        }
      } while (c_.bSpoiled[m.iPlayerNum]);
      // Whoever throws next: a put-out player 1 must not keep the match from ending.
      passedLimit = m.iRound > m.iMaxRound;
    }
  } else {
    NewMatch();
  }
  // A retry does not advance, so it relies on the second test. For example, with two players and
  // 20 rounds, player 2 finishing round 20 wraps to round 21 and player 1, which ends the match.
  if (passedLimit || (m.iRound > m.iMaxRound && m.iPlayerNum == 1)) {
    m.bResultShown = true;
    c_.bCricketOver = true;
    EndGameCricket(m.iPlayerMax, m.iMaxRound, m.iDartCount, true);
    return;
  }
  ShowTurnHeader(s, firstTurn);
  s.ShowShootAt(m.iPlayerNum);
  LayOutMarks(m.iPlayerNum);
  m.iDartCount = 0;
  for (int i = 1; i <= 3; ++i) {
    m.iDartScore[i] = 0;
    m.strDartSeg[i].clear();
    m.iDartMarkCount[i] = 0;
    c_.iDartMarks[i].fill(0);
    c_.iDartPoints[i].fill(0);
    c_.bDartClosed[i] = c_.bDartMarked[i] = false;
  }
  c_.iTurnMarks = 0;
  c_.iMarkDarts = 0;
  // These snapshots let ResetRound put marks, mark totals, put-out flags and number colours back
  // exactly as the turn began.
  c_.iMarkStateStart = c_.iMarkState;
  for (int p = 1; p <= 4; ++p) c_.iMarkTotalStart[p] = m.iMarkTotal[p];
  c_.bSpoiledStart = c_.bSpoiled;
  for (int k = 0; k < kCricketSlots; ++k) c_.lNumberColor[k] = d.lblCriNumber[k].foreColor;
  // Numbers already closed by everyone become dead before the first dart of the turn.
  CheckAllNumbers();
  s.BeginTurnHold(bRetry, firstTurn);
}

void CricketGame::CheckAllNumbers() {
  for (int n : kNumbers) CheckAllClosed(n, true);
}

bool CricketGame::CheckAllClosed(int number, bool bApply) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  const int slot = CricketSlot(number);
  if (slot < 0) return false;
  Control& label = d.lblCriNumber[slot];
  // A solo player closes a number alone. With bNotClose the state stays 3 and the label turns
  // cyan, but false is returned, so no closing line is drawn.
  if (m.iPlayerMax == 1) {
    int& state = c_.iMarkState[1][slot];
    if (state != 3) return false;
    if (bApply && !c_.bNotClose) state = kMarkDead;
    if (label.foreColor == kColorCyan) return false;
    label.SetForeColor(kColorCyan);
    if (c_.bNotClose) return false;
  } else {
    // With several players, the number closes only when every seated player has 3 marks on it.
    for (int p = 1; p <= m.iPlayerMax; ++p)
      if (c_.iMarkState[p][slot] != 3) return false;
    if (bApply)
      for (int p = 1; p <= m.iPlayerMax; ++p) c_.iMarkState[p][slot] = kMarkDead;
    // True is returned only when the label first turns cyan, so repeated calls for an already
    // closed number return false.
    if (label.foreColor == kColorCyan) return false;
    label.SetForeColor(kColorCyan);
  }
  if (s.settings().On(Setting::kCloseLine)) d.lineClosed[slot].SetVisible(true);
  return true;
}

bool CricketGame::CheckCricketWin(int q) {
  MatchRecord& m = m_;
  // A win always needs all seven slots closed.
  if (q < 1 || q > m.iPlayerMax || ClosedSlots(q) < kCricketSlots) return false;
  const int mine = m.iScore[q];
  if (!m.bCutThroat) {
    // In normal play nobody may have more points; a tie still wins.
    for (int p = 1; p <= m.iPlayerMax; ++p)
      if (p != q && m.iScore[p] > mine) return false;
    return true;
  }
  bool lowest = true;
  // In cut throat nobody may have fewer points.
  for (int p = 1; p <= m.iPlayerMax; ++p)
    if (p != q && m.iScore[p] < mine) lowest = false;
  if (lowest) return true;
  // Otherwise every player still in with more points than q is put out. For example, q closed out
  // with 40 against 20 and 60: q does not win, and the player on 60 is put out.
  for (int p = 1; p <= m.iPlayerMax; ++p)
    if (p != q && m.iScore[p] > mine && !c_.bSpoiled[p]) PutOutPlayer(p);
  return false;
}

void CricketGame::PutOutPlayer(int q) {
  Display& d = s_.display();
  for (int k = 0; k < kCricketSlots; ++k) {
    // Setting every slot to 3 lets the remaining players close numbers without this player.
    // CheckAllNumbers then turns such numbers dead.
    c_.iMarkState[q][k] = 3;
    Control& box = d.picMarks[q][k];
    box.SetMark(-2, false);
    box.SetBackColor(kColorBlack);
    box.SetForeColor(kPlayerColor[q]);
    box.SetFontSize(50);
    box.SetText(kSpoiler[k]);
  }
  c_.bSpoiled[q] = true;
  CheckAllNumbers();
}

bool CricketGame::IsOverkill(int q) const {
  if (m_.iPlayerMax != 2 || c_.bOverkillOff) return false;
  const int o = q == 1 ? 2 : 1;
  // Applies only to two players, when q leads by more than 200. For example, 350 against 140: 140
  // + 200 = 340 < 350, so overkill applies.
  return m_.iScore[o] + 200 < m_.iScore[q];
}

void CricketGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3) return;
  Display& d = s.display();
  const int pi = iPlayer;
  const char ring = SegmentRing(strSeg);
  const int n = strSeg == kSegOuterBull || strSeg == kSegInnerBull ? 25 : SegmentNumber(strSeg);
  const int slot = CricketSlot(n);
  int k = 0;
  // Mark count of the dart: outer bull 1, inner bull 2, triple 3, double 2, single 1. A
  // non-cricket number gives 0.
  if (strSeg == kSegOuterBull) k = 1;
  else if (strSeg == kSegInnerBull) k = 2;
  else if (slot >= 0) k = ring == 'T' ? 3 : ring == 'D' ? 2 : ring == 'S' ? 1 : 0;
  int p = 0, marksDrawn = 0, marksCounted = 0;
  int sound = kSndNoCount;
  c_.bDartClosed[iDart] = c_.bDartMarked[iDart] = false;
  if (slot >= 0 && k > 0) {
    // Marks are added first and taken back below when the number is dead.
    m.iMarkTotal[pi][slot] += k;
    c_.iDartMarks[iDart][slot] += k;
    const int st = c_.iMarkState[pi][slot];
    if (n == 25) sound = k == 1 ? kSndBull : kSndInBull;
    else sound = s.HitSoundId(ring == 'T' ? 8 : ring == 'D' ? 9 : 10, n);
    if (st == kMarkDead) {
      m.iMarkTotal[pi][slot] -= k;
      c_.iDartMarks[iDart][slot] -= k;
      sound = kSndNoCount;
    } else if (st + k < 3) {
      c_.iMarkState[pi][slot] = st + k;
      marksDrawn = marksCounted = k;
      c_.bDartMarked[iDart] = true;
    } else if (st < 3) {
      c_.iMarkState[pi][slot] = 3;
      marksDrawn = marksCounted = k;
      p = (st + k - 3) * n;
      c_.bDartClosed[iDart] = c_.bDartMarked[iDart] = true;
      // If this dart closes the number for everyone, the surplus earns nothing. Only 3-st marks
      // are counted, and the extra marks leave the totals.
      if (CheckAllClosed(n, false)) {
        const int surplus = st + k - 3;
        p = 0;
        marksCounted = 3 - st;
        m.iMarkTotal[pi][slot] -= surplus;
        c_.iDartMarks[iDart][slot] -= surplus;
      }
    } else {
      // The number is already closed by this player, so every mark scores.
      p = k * n;
      marksDrawn = marksCounted = k;
    }
    if (IsOverkill(iPlayer)) {
      // A scoring dart that neither marks nor closes loses its marks. For the bull the points are
      // zeroed here, so no OVERKILL footer appears and the hit sound remains.
      if (!c_.bDartClosed[iDart] && !c_.bDartMarked[iDart]) {
        m.iMarkTotal[pi][slot] -= marksCounted;
        c_.iDartMarks[iDart][slot] -= marksCounted;
        marksDrawn = marksCounted = 0;
        if (n == 25) p = 0;
        else sound = kSndNoCount;
      }
      // Points left at this stage, including a closing dart's surplus on a number, are cancelled
      // with the OVERKILL footer.
      if (p > 0) {
        p = 0;
        d.lblFooter.SetText("OVERKILL!");
        sound = kSndNoCount;
      }
    }
  }
  d.picTempMarks[iDart].SetForeColor(kPlayerColor[pi]);
  d.picTempMarks[iDart].SetBackColor(kColorBlue);
  d.picTempMarks[iDart].SetMark(marksDrawn, false);
  d.lblMarkNum[iDart].SetForeColor(kColorWhite);
  d.lblMarkNum[iDart].SetText(slot < 0 ? "" : n == 25 ? "BULL" : std::to_string(n));
  if (slot >= 0 && c_.iMarkState[pi][slot] != 0) DrawBox(iPlayer, slot);

  // The dart that wins the match adds no points.
  if (!CheckCricketWin(iPlayer) && p > 0) {
    if (!m.bCutThroat) {
      m.iScore[pi] += p;
      c_.iDartPoints[iDart][pi] += p;
      d.lblPlayerCount[iPlayer].SetText(std::to_string(m.iScore[pi]));
    } else {
      // In cut throat the points go to each other player whose number is still open.
      for (int o = 1; o <= m.iPlayerMax; ++o) {
        const int st = c_.iMarkState[o][slot];
        if (o == iPlayer || st == 3 || st == kMarkDead) continue;
        m.iScore[o] += p;
        c_.iDartPoints[iDart][o] += p;
        d.lblPlayerCount[o].SetText(std::to_string(m.iScore[o]));
      }
    }
    m.iDartScore[iDart] = p;
  }
  d.lblRoundScore.SetText(std::to_string(m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3]));
  m.strDartSeg[iDart] = strSeg;
  d.lblDart.SetText(std::to_string(iDart));
  c_.iTurnMarks += marksCounted;
  m.iDartMarkCount[iDart] = marksCounted;
  // The round table holds the running mark count of the turn, so it is correct after every dart.
  if (iRound >= 1 && iRound <= kCricketRounds) c_.iRoundScore[pi][iRound] = c_.iTurnMarks;
  if (marksCounted > 0) ++c_.iMarkDarts;
  if (s.settings().On(Setting::kStatsThrow)) GetCricketStats(iPlayer, iRound);
  s.ShowRoundList(iPlayer, iRound, iDart, false);
  s.Pump(0);
  s.PlaySoundById(sound);

  if (iDart < 3) {
    // After darts 1 and 2, the number is made dead if everyone has closed it, and a win is checked
    // at once.
    CheckAllClosed(n, true);
    if (CheckCricketWin(iPlayer)) {
      c_.bCricketOver = true;
      EndGameCricket(iPlayer, iRound, iDart, false);
    } else {
      d.btnUtil.SetEnabled(true);
    }
    return;
  }
  // When the last player still in finishes the last round, the result is due after this dart.
  if (iPlayer == LastPlayerInPlay() && iRound == m.iMaxRound) m.bResultShown = true;
  m.iTurnDone = 1;
  s.StartBlink();
  // Awards are looked at only if the third dart scored, the turn made more than four marks, or
  // some dart marked or closed.
  bool didSomething = m.iDartScore[3] > 0 || c_.iTurnMarks > 4;
  for (int i = 1; i <= 3; ++i) didSomething = didSomething || c_.bDartClosed[i] || c_.bDartMarked[i];
  if (didSomething) AwardCheck(iPlayer, CheckCricketWin(iPlayer));
  // The number becomes dead only after AwardCheck has read the mark states.
  CheckAllClosed(n, true);
  if (CheckCricketWin(iPlayer)) {
    c_.bCricketOver = true;
    EndGameCricket(iPlayer, iRound, 3, false);
  } else if (m.bResultShown) {
    c_.bCricketOver = true;
    EndGameCricket(iPlayer, iRound, 3, true);
  } else {
    d.btnUtil.SetEnabled(true);
  }
}

void CricketGame::AwardCheck(int player, bool wins) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  const int pi = player;
  const std::string& a = m.strDartSeg[1];
  const std::string& b = m.strDartSeg[2];
  const std::string& c = m.strDartSeg[3];
  auto all = [&](std::string_view code) { return a == code && b == code && c == code; };
  auto bull = [](const std::string& seg) { return seg.size() == 3 && seg.ends_with("BL"); };
  auto marked = [&](int number) { return c_.iMarkState[pi][CricketSlot(number)] > 0; };
  bool bed = false;
  // A bed is three identical hits: D20, or any double or triple written in three characters.
  if (a == b && b == c && (a == "D20" || ((a[0] == 'T' || a[0] == 'D') && a.size() == 3))) {
    const int num = SegmentNumber(a);
    // A bed needs 15..20, excludes T20 (covered by the ton-80 test) and requires marks on that
    // number.
    bed = num >= 15 && num <= 20 && a != "T20" && marked(num);
  }
  const int marks = c_.iTurnMarks;
  int sound = 0, kind = 0;
  // The first matching test wins, so the order sets the priority between awards.
  if (all("DBL") && marked(25)) sound = kSndBlack, kind = kEffectBlack;
  else if (bull(a) && bull(b) && bull(c) && (marked(25) || c_.bDartClosed[3])) sound = kSndHat, kind = kEffectHat;
  else if (all("T20") && marked(20)) sound = kSndTon80, kind = kEffectTon80;
  else if (bed) sound = kSndBed, kind = kEffectBed;
  else if (marks == 9 && a != b && b != c && a != c) sound = kSndHorse, kind = kEffectHorse;
  else if ((marks == 9 && c_.iMarkDarts == 3) || (c_.iMarkDarts == 3 && marks > 4)) sound = kSnd9Count, kind = kEffectMarks;
  else if (marks > 4 && c_.iMarkDarts == 2) sound = kSnd5Count, kind = kEffectMarks;
  if (sound == 0) return;
  auto raise = [&](Award award) {
    ++m.iAwardCount[pi][award];
    m.bAwardThisTurn[award] = true;
  };
  // A bed with 6 or 9 marks also raises the matching marks award.
  if (sound == kSndBed && (marks == 6 || marks == 9)) raise(marks == 6 ? kAwardMarks6 : kAwardMarks9);
  if (kind == kEffectMarks) {
    // Only 5 to 9 marks map onto awards, from kAwardMarks5 upward. For example, 7 marks raise
    // kAwardMarks5 + 2.
    if (marks < 5 || marks > 9) return;
    raise(static_cast<Award>(kAwardMarks5 + marks - 5));
    d.lblFooter.SetText(std::to_string(marks) + " MARKS!!!");
  }
  // The picture effects cover the board; the marks effect leaves the mark frames in view.
  const bool hide = kind != kEffectMarks;
  if (hide) {
    d.fraCricketNumber.SetVisible(false);
    d.fraCriTempMarks.SetVisible(false);
    for (int p = 1; p <= m.iPlayerMax; ++p)
      for (int k = 0; k < kCricketSlots; ++k) d.picMarks[p][k].SetVisible(false);
  }
  // On a winning turn, the last argument follows the kLastRound setting; otherwise it is true.
  s.ShowAward(player, sound, kind, wins ? s.settings().On(Setting::kLastRound) : true);
  if (hide) {
    d.fraCricketNumber.SetVisible(true);
    d.fraCriTempMarks.SetVisible(true);
    for (int p = 1; p <= m.iPlayerMax; ++p)
      for (int k = 0; k < kCricketSlots; ++k) d.picMarks[p][k].SetVisible(true);
  }
}

void CricketGame::TakeStats(int a, int r, bool full) {
  RoundFigures figures;
  figures.player = a;
  figures.round = r;
  figures.tableRounds = kCricketRounds;
  // The table is read through a callback, so TakeRoundAverages works on cricket mark counts per
  // round.
  figures.value = [this](int p, int k) { return c_.iRoundScore[p][k]; };
  TakeRoundAverages(m_, full, figures);
}

void CricketGame::GetCricketStats(int a, int r) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  MatchStatistics& st = m.stats;
  // The 80% figures are fixed once. This happens at the result, at the configured stats-limit
  // round for the last seat, or when any player has more than five slots closed.
  if (!st.bStats80Fixed) {
    bool nearEnd = m.bResultShown || (r == s.settings().Int(Setting::kStatsLimit) && a == m.iPlayerMax);
    for (int p = 1; p <= m.iPlayerMax; ++p) nearEnd = nearEnd || ClosedSlots(p) > 5;
    if (nearEnd) {
      st.bStats80Fixed = true;
      TakeStats(a, r, false);
    }
  }
  if (!st.bStatsFullFixed) {
    bool over = m.bResultShown;
    // The full figures are fixed once a player with all slots closed leads under the variant's
    // rule, or when the result is shown.
    for (int p = 1; p <= m.iPlayerMax && !over; ++p) {
      if (ClosedSlots(p) < kCricketSlots) continue;
      bool best = true;
      for (int o = 1; o <= m.iPlayerMax; ++o) {
        if (o == p) continue;
        if (m.bCutThroat ? m.iScore[o] < m.iScore[p] : m.iScore[o] > m.iScore[p]) best = false;
      }
      over = best;
    }
    if (over) {
      st.bStatsFullFixed = true;
      TakeStats(a, r, true);
    }
  }
}

void CricketGame::EndGameCricket(int a, int r, int dart, bool bRoundLimit) {
  const ComputerSeats computers = s_.Computers();
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  GetCricketStats(a, r);
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);
  d.btnUtil.SetEnabled(false);
  m.StoreTurn(a, r);
  // Zero round and player numbers make the next StartTurn begin a new match.
  m.iRound = 0;
  m.iPlayerNum = 0;
  s.ClearStatsRecord();
  s.FillStatsCommon();

  int mostClosed = 0;
  for (int p = 1; p <= m.iPlayerMax; ++p) mostClosed = std::max(mostClosed, ClosedSlots(p));
  int winner = 1;
  int best = m.bCutThroat ? 9999 : 0;
  // The best score wins, lowest in cut throat. On a tie, a later player takes over only if they
  // have the most closed slots. For example, two players on 100 with 7 and 5 slots closed: player
  // 2 ties but has 5, not 7, so player 1 stays.
  for (int p = 1; p <= m.iPlayerMax; ++p) {
    const int v = m.iScore[p];
    if ((m.bCutThroat ? v < best : v > best) || (v == best && ClosedSlots(p) == mostClosed)) {
      winner = p;
      best = v;
    }
  }

  static constexpr std::array<const char*, kCricketSlots> kMarkLines = {"    20=", "    19=", "    18=", "    17=",
                                                                        "    16=", "    15=", "  BULL="};
  const std::string name = m.bCutThroat ? "CUT THROAT CRICKET" : "NORMAL CRICKET";
  const MatchStatistics& st = m.stats;
  for (int p = 1; p <= m.iPlayerMax; ++p) {
    auto set = [&](int field, std::string value) { SetField(m, field, p, std::move(value)); };
    // Seats before a threw r full turns, a threw dart darts in round r, and later seats r-1 turns.
    // For example, r=5, a=2, dart=2 gives 15, 14 and 12.
    const int darts = p < a ? 3 * r : p == a ? 3 * (r - 1) + dart : 3 * (r - 1);
    int marks = 0;
    for (int v : m.iMarkTotal[p]) marks += v;
    // Zero darts give an average of 0 instead of a division by zero.
    const double perDart = darts > 0 ? static_cast<double>(marks) / darts : 0.0;
    const std::string stats80 = FormatFixed(st.sngStats80[p], 1, 1, true, false);
    const std::string ave = FormatFixed(perDart, 1, 3, true, false);
    m.stats.sngStats80Shown[p] = LeadingNumber(stats80);
    m.stats.sngPerDart[p] = LeadingNumber(ave);
    // The rank value is the 80% figure times 100, truncated. For example, 2.4 gives 240.
    m.stats.iRankValue[p] = static_cast<int>(FixTrunc(LeadingNumber(stats80) * 100));

    std::string text =
        ResultHead(name + (m.bHandicap ? " [Handycap]" : ""), p, d.lblPlayerLabel[p].text, p == winner, m.iScore[p], &computers);
    text += " STATS:" + stats80 + " (80%STATS[Mark Per Round])" + kCrLf;
    std::string vsField;
    if (m.iPlayerMax == 2) AppendVsLines(st, p, 1, text, vsField);
    std::string roundStats = "ROUND_STATS:";
    for (int k = 1; k <= r; ++k) {
      // Rounds beyond the table count 0 marks.
      const int turnMarks = k <= kCricketRounds ? c_.iRoundScore[p][k] : 0;
      text += RoundLine(m, p, k) + "-" + std::to_string(turnMarks) + "Mark" + kCrLf;
      roundStats += (k > 1 ? "-" : "") + TwoDigits(k) + "[" + std::to_string(turnMarks) + "]";
    }
    text += kCrLf;
    for (int k = 0; k < kCricketSlots; ++k) text += kMarkLines[k] + TwoDigits(m.iMarkTotal[p][k]) + kCrLf;
    text += kCrLf;
    text += "     AVERAGE MARK PER DART = " + ave + " (100%STATS[Mark Per Dart])" + kCrLf;
    if (ResultScreen* screen = s.resultScreen()) text += screen->AwardSummary(p, false);
    m.strResultText[p] = text;

    SetCommonFields(m, p, m.bCutThroat ? "SCR_SC_" : "SCR_SN_", name, p == winner, &computers);
    set(kFieldMarkAvg80, stats80);
    set(kFieldMarkAvg100, ave);
    set(kFieldRound, std::to_string(r));
    set(kFieldDarts, std::to_string(darts) + (p == winner ? "" : "#"));
    if (m.iPlayerMax == 2) set(kFieldTemp02, vsField);
    set(kFieldTemp03, roundStats);
  }
  // At the round limit the winner is shown; otherwise the player who ended the match is shown.
  s.ShowShootAt(bRoundLimit ? winner : a);
  d.fraCriTempMarks.SetVisible(false);
  AnnounceWinner(s, winner);
  d.chkStatsHold.SetChecked(false);
  HandOverResult(s);
}

void CricketGame::ResetRound() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  // Takes back the current player's turn using the snapshots taken in StartTurn.
  const int a = m.iPlayerNum;
  const int r = m.iRound;
  if (a < 1 || a > 4) return;
  for (int i = 1; i <= 3; ++i) {
    for (int p = 1; p <= 4; ++p) {
      // Points are removed from every player, because in cut throat a dart's points went to
      // opponents.
      m.iScore[p] -= c_.iDartPoints[i][p];
      d.lblPlayerCount[p].SetText(std::to_string(m.iScore[p]));
    }
    c_.iDartPoints[i].fill(0);
    m.iDartScore[i] = 0;
    m.strDartSeg[i].clear();
    m.iDartMarkCount[i] = 0;
    m.SetHist(a, r, i, 0, "");
  }
  if (r >= 1 && r <= kCricketRounds) c_.iRoundScore[a][r] = 0;
  c_.iMarkState = c_.iMarkStateStart;
  for (int p = 1; p <= 4; ++p) m.iMarkTotal[p] = c_.iMarkTotalStart[p];
  // A player put out by the taken-back turn plays on.
  c_.bSpoiled = c_.bSpoiledStart;
  for (int k = 0; k < kCricketSlots; ++k) {
    d.lblCriNumber[k].SetForeColor(c_.lNumberColor[k]);
    // Lines stay only for numbers that were already closed when the turn began.
    if (c_.lNumberColor[k] != kColorCyan) d.lineClosed[k].SetVisible(false);
    for (int p = 1; p <= 4; ++p) {
      // Put-out players keep their spoiler letters and are not redrawn.
      if (c_.bSpoiled[p]) continue;
      d.picMarks[p][k].SetFontSize(9);
      DrawBox(p, k);
    }
  }
}

bool CricketGame::SetUpHandicap() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  HandicapWindow window(s.host());
  window.SetUpWindow3(m.iPlayerMax, false, 0);
  s.host().ShowHandicapWindow(window);
  // A window that is still open gets a cancel click before its values are read.
  if (!window.Closed()) window.ClickCancel();
  m.bHandicap = false;
  for (int p = 1; p <= 4; ++p) {
    // Scores are clamped to 0..9999. Any non-zero score or mark for a seated player flags the
    // match as handicapped.
    const int score = std::clamp(window.iHandicap[p][kHandicapScore], 0, 9999);
    m.iScore[p] = m.iRoundStartScore[p] = score;
    d.lblPlayerCount[p].SetText(std::to_string(score));
    if (p <= m.iPlayerMax && score != 0) m.bHandicap = true;
    for (int k = 0; k < kCricketSlots; ++k) {
      // Each slot is clamped to 0..3 marks.
      const int marks = std::clamp(window.iHandicap[p][k], 0, 3);
      c_.iMarkState[p][k] = c_.iMarkStateStart[p][k] = marks;
      if (p <= m.iPlayerMax && marks != 0) m.bHandicap = true;
      DrawBox(p, k);
    }
  }
  // Numbers that every player starts with closed become dead. The snapshots are then retaken so
  // that ResetRound returns to the handicap state.
  CheckAllNumbers();
  c_.iMarkStateStart = c_.iMarkState;
  for (int k = 0; k < kCricketSlots; ++k) c_.lNumberColor[k] = d.lblCriNumber[k].foreColor;
  return window.bSwapNames;
}

}  // namespace quiverly
