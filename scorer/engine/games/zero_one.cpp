/*
 * Runs the ZERO ONE count-down games: each player starts from the kind's score and subtracts every
 * scoring dart, under per-player in rules, out rules and bull options. When no player is current,
 * StartTurn starts a match through NewMatch; otherwise it stores the finished turn, checks the
 * statistics thresholds and moves to the next player. ScoreDart scores each dart, opens a pending
 * in rule and decides finish or bust, and Bust puts back the turn's start score. EndGameZeroOne
 * writes the records and resets round and player to 0; the per-turn opened and bust flags let
 * ResetRound undo a turn.
 */
#include "scorer/engine/effects/effect_kinds.h"
#include "scorer/engine/games/zero_one.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/segments.h"
#include "common/text_format.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/games/arrange_hints.h"
#include "scorer/engine/games/award_rows.h"
#include "scorer/engine/games/match_end.h"
#include "scorer/engine/games/match_start.h"
#include "scorer/engine/host.h"
#include "scorer/engine/settings.h"
#include "scorer/engine/sounds.h"

namespace quiverly {

namespace {
// Written to the first dart slot of a busted turn; TakeStats recognises a bust round by it, and
// CountDarts skips it.
constexpr const char* kBust = "BST";
// Fills the other two slots of a busted turn; CountDarts skips these too.
constexpr const char* kBustSlot = "---";

}  // namespace

// Bulls score nothing only when the player's no-bull rule is on and fat bull is off.
bool ZeroOneGame::NoBull(int p) const { return !m_.bFatBull && z_.bNoBull[p]; }

std::string ZeroOneGame::Advice(int player, int dartsThrown) const {
  const int p = player;
  // Without hints, the empty text leaves the footer as the caller has it.
  if (!hints_) return "";
  return hints_->Hint(dartsThrown, m_.iScore[p], z_.bDblOut[p], z_.bMstOut[p], m_.bFatBull, NoBull(player));
}

void ZeroOneGame::ShowRule(int player) {
  const int p = player;
  // Out rules show only from 180 down. Each later test overrides the earlier ones, so master out
  // beats double out, which beats master in, which beats double in. E.g. with double in still
  // closed and double out, 501 shows DOUBLE IN and 170 shows DOUBLE OUT. Once an in rule opens its
  // flag is cleared, so its text disappears.
  const bool low = m_.iScore[p] <= 180;
  std::string text;
  if (z_.bDblIn[p]) text = "DOUBLE IN";
  if (z_.bMstIn[p]) text = "MASTER IN";
  if (z_.bDblOut[p] && low) text = "DOUBLE OUT";
  if (z_.bMstOut[p] && low) text = "MASTER OUT";
  s_.display().lblShootAt.SetText(text);
}

void ZeroOneGame::NewMatch() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  // The kind is dereferenced directly, so iGameKind must name a listed kind.
  const ZeroOneKind& kind = *FindZeroOneKind(m.iGameKind);
  // Every match starts from a fresh per-player state.
  z_ = ZeroOneState{};
  hints_ = s.MatchArrangeHints();
  d.lblShootAt.SetVisible(false);
  d.btnGameChg[0].SetVisible(false);
  d.btnGameChg[1].SetVisible(false);
  d.chkCenter.SetVisible(false);
  d.chkEnableSingleOpe.SetVisible(false);
  d.chkInputName.SetVisible(false);
  s.ShowMatchRunning();
  for (int i = 0; i <= 1; ++i) d.lblHeader[i].SetVisible(true);
  for (int i = 2; i <= 3; ++i) d.lblHeader[i].SetVisible(false);
  for (int i = 1; i <= 3; ++i) d.lblCount[i].SetVisible(true);
  for (int i = 0; i <= 1; ++i) d.lblPrediction[i].SetVisible(false);
  for (int i = 0; i <= 3; ++i) d.lblCriHeader[i].SetVisible(false);
  d.fraCricketNumber.SetVisible(false);
  for (auto& marks : m.iMarkTotal) marks.fill(0);
  for (Control* c : {&d.lblFooter, &d.lblScore, &d.lblRoundScore, &d.lblRound, &d.lblDart}) c->SetVisible(true);

  RulesTable rules{};
  bool anyRule = false;
  for (int p = 1; p <= 4; ++p) {
    PlayerRules& r = rules[p];
    // Every player first takes the same menu rules: boxes 1..4 for the in and out rules, box 5 for
    // no bull; box 0 is fat bull.
    r.bDblIn = d.chkOption[1].checked;
    r.bMstIn = d.chkOption[2].checked;
    r.bDblOut = d.chkOption[3].checked;
    r.bMstOut = d.chkOption[4].checked;
    r.bNoBull = d.chkOption[5].checked;
    // No bull does not count here, so on its own it never opens the rules window.
    anyRule = anyRule || r.bDblIn || r.bMstIn || r.bDblOut || r.bMstOut;
  }
  if (rules[1].bDblIn || rules[1].bMstIn) d.lblShootAt.SetVisible(true);
  // Per-player rules are offered only with two or more players and an in or out rule. Edits are
  // kept only when the window reports Closed; otherwise the menu rules stand.
  if (m.iPlayerMax >= 2 && anyRule) {
    ZeroOneRulesWindow window;
    window.SetUpWindow(rules, m.iPlayerMax);
    s.OpenOptionsWindow([&] { s.host().ShowRulesWindow(window); });
    if (window.Closed()) rules = window.UpdateOptions();
    s.ForgetPendingKey();
  }
  for (int p = 1; p <= 4; ++p) {
    const PlayerRules& r = rules[p];
    // The *Rule copies keep the chosen in rule, because bDblIn and bMstIn clear as soon as the
    // rule opens; RuleLine and GameCode read the copies.
    z_.bDblIn[p] = z_.bDblInRule[p] = r.bDblIn;
    z_.bMstIn[p] = z_.bMstInRule[p] = r.bMstIn;
    z_.bDblOut[p] = r.bDblOut;
    z_.bMstOut[p] = r.bMstOut;
    z_.bNoBull[p] = r.bNoBull;
  }

  d.lblShootAt.SetText("");
  m.iRound = 1;
  m.iPlayerNum = 1;
  m.iDartCount = 0;
  // This must be set before the hints below, since NoBull and Prepare both read bFatBull.
  m.bFatBull = d.chkOption[0].checked;
  // The finishing hints of the players' rules are made now rather than at their first darts.
  if (hints_)
    for (int p = 1; p <= m.iPlayerMax; ++p) hints_->Prepare(z_.bDblOut[p], z_.bMstOut[p], m.bFatBull, NoBull(p));
  z_.iDefScore = kind.defScore;
  m.iMaxRound = kind.defRounds;
  for (int j = 1; j <= 4; ++j) {
    // All four slots take the kind's start score, whatever iPlayerMax is.
    m.iScore[j] = m.iRoundStartScore[j] = z_.iStartScore[j] = z_.iDefScore;
    d.lblPlayerCount[j].SetNumber(z_.iDefScore);
  }
  if (d.chkRoundExtend.checked)
    m.iMaxRound = s.RunRoundExtend(kind.defRounds, 4, 30, "4 \xEF\xBD\x9E 30 ROUND");
  for (int i = 0; i <= 2; ++i) d.imgEffect[i].SetVisible(false);
  d.picBackFrame.SetBackColor(kColorBlack);
  d.picBackFrame.SetVisible(true);
}

void ZeroOneGame::StartTurn(bool bRetry) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  s.OpenTurnControls(/*utilEnabled=*/true);
  // The per-turn flags start false, so ResetRound undoes only what happened in this turn.
  z_.bBustTurn = z_.bDblInOpened = z_.bMstInOpened = false;
  const bool firstTurn = m.iPlayerNum == 0;
  if (!firstTurn) {
    const int player = m.iPlayerNum;
    // The finished turn is stored, and its end score becomes that player's next start, before the
    // statistics check and the move to the next player.
    m.StoreTurn(player, m.iRound);
    m.iRoundStartScore[player] = m.iScore[player];
    Get01Stats(player, m.iRound);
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
  if (m.iRound > m.iMaxRound && m.iPlayerNum == 1) {
    // The last turn busted or was closed early: the limit has passed without a finish.
    m.bResultShown = true;
    EndGameZeroOne(m.iPlayerMax, m.iMaxRound, m.iDartCount, true);
    return;
  }
  ShowTurnHeader(s, firstTurn);
  s.ShowShootAt(m.iPlayerNum);
  m.iDartCount = 0;
  EmptyDartLines(s);
  ShowRule(m.iPlayerNum);
  s.BeginTurnHold(bRetry, firstTurn);
  const std::string advice = Advice(m.iPlayerNum, 0);
  // Advice replaces the footer only when there is some.
  if (!advice.empty()) d.lblFooter.SetText(advice);
}

void ZeroOneGame::Bust(int player, int round, int score, const std::string& text) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  const int p = player;
  // Adds the turn's dart-score slots back to what was left: start 40 with darts 20, 15 and 10
  // leaves -5, and -5 + 45 restores 40.
  m.iScore[p] = score + m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3];
  d.lblPlayerCount[player].SetNumber(m.iScore[p]);
  d.lblScore.SetText("BUST!");
  d.lblRoundScore.SetText("");
  // The busted round scores 0 in the round table.
  if (round >= 1 && round <= kZeroOneRounds) z_.iRoundScore[p][round] = 0;
  ++z_.iBustCount[p];
  // bBustTurn lets ResetRound take back this bust count.
  z_.bBustTurn = true;
  for (int k = 1; k <= 3; ++k) {
    // "BST" in slot 1 and "---" in slots 2 and 3 replace the darts in the history and on the dart
    // lines.
    const char* seg = k == 1 ? kBust : kBustSlot;
    m.SetHist(player, round, k, 0, seg);
    m.iDartScore[k] = 0;
    m.strDartSeg[k] = seg;
  }
  // Setting the count to 3 closes the turn even when the bust came on dart 1 or 2.
  m.iDartCount = 3;
  d.lblFooter.SetText(text);
  m.iTurnDone = 1;
  s.StartBlink();
  s.ShowAward(player, kSndBurst, kEffectMarks, true);
  d.btnUtil.SetEnabled(true);
}

void ZeroOneGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3) return;
  Display& d = s.display();
  const int p = iPlayer;
  const bool inBullSound = s.settings().On(Setting::kInBullSound);
  const char ring = SegmentRing(strSeg);
  const int n = SegmentNumber(strSeg);
  auto openDouble = [&] {
    // Opens whichever in rule is pending and records which one, so ResetRound can close it again.
    if (z_.bDblIn[p]) z_.bDblIn[p] = false, z_.bDblInOpened = true;
    if (z_.bMstIn[p]) z_.bMstIn[p] = false, z_.bMstInOpened = true;
  };
  int points = 0;
  int sound = 0;
  std::string text;
  if (strSeg == kSegOuterBull) {
    // With fat bull, the outer bull counts as a double: it opens an in rule and scores 50;
    // otherwise it scores 25.
    if (m.bFatBull) openDouble();
    points = m.bFatBull ? 50 : 25;
    text = m.bFatBull && !inBullSound ? "BULL" : "S-BULL";
    sound = kSndBull;
  } else if (strSeg == kSegInnerBull) {
    openDouble();
    points = 50;
    const bool plainBull = m.bFatBull && !inBullSound;
    text = plainBull ? "BULL" : "D-BULL";
    sound = plainBull ? kSndBull : kSndInBull;
  } else if (n >= 1 && n <= 20 && (ring == 'T' || ring == 'D' || ring == 'S')) {
    // A triple opens only master in; a double opens either in rule.
    if (ring == 'T' && z_.bMstIn[p]) z_.bMstIn[p] = false, z_.bMstInOpened = true;
    if (ring == 'D') openDouble();
    // e.g. T19 scores 57 and D16 scores 32.
    points = (ring == 'T' ? 3 : ring == 'D' ? 2 : 1) * n;
    text = ring == 'T' ? "TRIPLE " : ring == 'D' ? "DOUBLE " : "SINGLE ";
    AppendNumber(text, n);
    sound = s.HitSoundId(ring == 'T' ? kSndCupTriple : ring == 'D' ? kSndCupDouble : kSndCupSingle, n);
  } else {
    // A miss shows "0" and any other unrecognised segment shows nothing; both score 0.
    text = strSeg == kSegMiss ? "0" : "";
  }
  if (IsBull(strSeg) && NoBull(iPlayer)) points = 0, sound = 0;
  // This test comes after the opening above, so the dart that opens the rule scores: under double
  // in, a first D16 counts 32, while a single thrown before it counts 0.
  if (z_.bDblIn[p] || z_.bMstIn[p]) points = 0, text = "0", sound = 0;

  d.lblCount[iDart].SetText(text);
  m.iScore[p] -= points;
  d.lblScore.SetNumber(m.iScore[p]);
  d.lblPlayerCount[iPlayer].SetNumber(m.iScore[p]);
  m.iDartScore[iDart] = points;
  const int turn = m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3];
  d.lblRoundScore.SetNumber(turn);
  // The round table holds the turn's running total, so it always equals the darts thrown so far.
  if (iRound >= 1 && iRound <= kZeroOneRounds) z_.iRoundScore[p][iRound] = turn;
  m.strDartSeg[iDart] = strSeg;
  d.lblDart.SetNumber(iDart);
  s.ShowRoundList(iPlayer, iRound, iDart, false);

  const int left = m.iScore[p];
  // For the out rules, only the double ring or, under fat bull, the outer bull counts as a double.
  const bool isDouble = ring == 'D' || (m.bFatBull && strSeg == kSegOuterBull);
  bool finished = false;
  bool bust = false;
  if (z_.bDblOut[p]) {
    // Under double out a finish needs 0 on a double; 1, a negative score, or 0 on any other dart
    // is a bust. From 32, D16 finishes and S16 leaves 16; from 3, S3 or S2 busts.
    finished = left == 0 && isDouble;
    bust = !finished && left < 2;
  } else if (z_.bMstOut[p]) {
    // Master out also accepts a triple as the finishing dart.
    finished = left == 0 && (isDouble || ring == 'T');
    bust = !finished && left < 2;
  } else {
    // Without an out rule, only going below 0 busts.
    finished = left == 0;
    bust = left < 0;
  }
  if (bust) {
    Bust(iPlayer, iRound, left, text);
    return;
  }
  s.Pump(0);
  if (sound != 0) s.PlaySoundById(sound);
  if (iDart == 3) {
    // The last player's dart 3 in the last round ends the match even without a finish.
    const bool final = iPlayer == m.iPlayerMax && iRound == m.iMaxRound;
    if (final) m.bResultShown = true;
    m.iTurnDone = 1;
    s.StartBlink();
    // The award patterns use all three darts, so they are checked only after dart 3.
    AwardCheck(iPlayer, finished || final);
    s.CheckShanghai();
    if (finished) EndGameZeroOne(iPlayer, iRound, iDart, false);
    else if (final) EndGameZeroOne(iPlayer, iRound, iDart, true);
    return;
  }
  // Refreshed after each of the first two darts, since the score may have dropped to 180 or an in
  // rule may have opened.
  ShowRule(iPlayer);
  if (finished) {
    EndGameZeroOne(iPlayer, iRound, iDart, false);
    return;
  }
  const std::string advice = Advice(iPlayer, iDart);
  d.lblFooter.SetText(advice.empty() ? s.PlayerLabel(iPlayer) + ": THROW DARTS" : advice);
  d.btnUtil.SetEnabled(true);
}

void ZeroOneGame::AwardCheck(int player, bool matchEnds) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  const std::string& a = m.strDartSeg[1];
  const std::string& b = m.strDartSeg[2];
  const std::string& c = m.strDartSeg[3];
  const int sum = m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3];
  // The pattern awards require the third dart to have scored, so darts zeroed by a closed in rule
  // or by the no-bull rule don't earn them.
  const bool scored = m.iDartScore[3] > 0;
  auto all = [&](std::string_view code) { return a == code && b == code && c == code; };
  // Matches any three-character segment code ending in "BL".
  auto bull = [](const std::string& seg) { return seg.size() == 3 && seg.ends_with("BL"); };
  // True when all three darts hit the same double or triple segment.
  const bool alike = a == b && b == c && (SegmentRing(a) == 'T' || SegmentRing(a) == 'D');
  const AwardRow rows[] = {
      {all("DBL") && scored, kSndBlack, kEffectBlack},
      {bull(a) && bull(b) && bull(c) && scored, kSndHat, kEffectHat},
      {all("T20") && scored, kSndTon80, kEffectTon80},
      {alike && scored, kSndBed, kEffectBed},
      {sum >= 151, kSndHighTon, kEffectHighTon},
      {sum >= 101, kSndLowTon, kEffectLowTon},
  };
  // At the end of a match, awards show only when the last-round setting is on.
  const bool allowed = matchEnds ? s.settings().On(Setting::kLastRound) : true;
  ShowFirstAward(s, player, rows, allowed);
}

void ZeroOneGame::TakeStats(int a, int r, bool full) {
  RoundFigures figures;
  figures.player = a;
  figures.round = r;
  figures.tableRounds = kZeroOneRounds;
  // TakeRoundAverages reads each round's score through the first callback, and whether the round
  // busted (from the BST marker) through the second.
  figures.value = [this](int p, int k) { return z_.iRoundScore[p][k]; };
  figures.busted = [this](int p, int k) { return m_.HistSeg(p, k, 1) == kBust; };
  figures.bustCount = z_.iBustCount;
  figures.countBusts = s_.settings().On(Setting::kStatsBust);
  TakeRoundAverages(m_, full, figures);
}

void ZeroOneGame::Get01Stats(int a, int r) {
  MatchRecord& m = m_;
  MatchStatistics& st = m.stats;
  bool below = false, out = false;
  for (int p = 1; p <= m.iPlayerMax; ++p) {
    // The threshold is a fifth of the default start: from 501, any player on 100 or less (below
    // 100.2) fixes the 80% figures, and any player on 0 fixes the full ones.
    below = below || m.iScore[p] < z_.iDefScore / 5.0;
    out = out || m.iScore[p] == 0;
  }
  // Each set is taken once per match: the fixed flags stop later turns from taking it again, and
  // bResultShown forces both at the end.
  if (!st.bStats80Fixed && (m.bResultShown || below)) {
    st.bStats80Fixed = true;
    TakeStats(a, r, false);
  }
  if (!st.bStatsFullFixed && (m.bResultShown || out)) {
    st.bStatsFullFixed = true;
    TakeStats(a, r, true);
  }
}

int ZeroOneGame::CountDarts(int p, int e, int r, int lastDart) const {
  // e is the player who threw last, in round r, up to lastDart. Players after e have not thrown
  // round r, so they count only to r - 1. E.g. e 2, r 5, dart 2: player 1 counts rounds 1..5,
  // player 2 counts rounds 1..4 plus darts 1-2 of round 5, and player 3 counts rounds 1..4.
  const int lastRound = p > e ? r - 1 : r;
  int darts = 0;
  for (int k = 1; k <= lastRound; ++k)
    for (int dart = 1; dart <= 3; ++dart) {
      if (p == e && k == r && dart > lastDart) break;
      const std::string& seg = m_.HistSeg(p, k, dart);
      // Empty slots and bust markers are not darts, so a busted turn adds none.
      if (!seg.empty() && seg != kBust && seg != kBustSlot) ++darts;
    }
  return darts;
}

std::string ZeroOneGame::RuleLine(int p) const {
  std::string line = m_.bHandicap ? "ZERO ONE [Handycap] " : "ZERO ONE ";
  line += std::string(FindZeroOneKind(m_.iGameKind)->label);
  line += m_.bFatBull ? " [ FatBull " : NoBull(p) ? " [ NoBulls " : " [ BullSeparate ";
  // Reads the *Rule copies, since the live in flags clear once the rule opens.
  if (z_.bDblInRule[p]) line += "DoubleIn ";
  else if (z_.bMstInRule[p]) line += "MasterIn ";
  if (z_.bDblOut[p]) line += "DoubleOut ";
  else if (z_.bMstOut[p]) line += "MasterOut ";
  return line + "]";
}

std::string ZeroOneGame::GameCode(int p) const {
  std::string code(FindZeroOneKind(m_.iGameKind)->codePrefix);
  // Three letters follow the kind's prefix: bull F/N/S, in D/M/S, out D/M/S. Separate bull with
  // double in and double out gives "SDD".
  code += m_.bFatBull ? 'F' : NoBull(p) ? 'N' : 'S';
  code += z_.bDblInRule[p] ? 'D' : z_.bMstInRule[p] ? 'M' : 'S';
  code += z_.bDblOut[p] ? 'D' : z_.bMstOut[p] ? 'M' : 'S';
  return code;
}

void ZeroOneGame::EndGameZeroOne(int iPlayer, int iRound, int iDart, bool bRoundLimit) {
  const ComputerSeats computers = s_.Computers();
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  // Takes any statistics not yet fixed before the records are written.
  Get01Stats(iPlayer, iRound);
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);
  d.btnUtil.SetEnabled(false);
  // Stores the last turn so its darts are in the history for CountDarts and the round lines.
  m.StoreTurn(iPlayer, iRound);
  // Zero makes the next StartTurn start a new match.
  m.iRound = 0;
  m.iPlayerNum = 0;
  s.ClearStatsRecord();
  s.FillStatsCommon();

  // The lowest remaining score wins; ties keep the lower player number, because only a strictly
  // lower score replaces it.
  int winner = 1;
  for (int p = 2; p <= m.iPlayerMax; ++p)
    if (m.iScore[p] < m.iScore[winner]) winner = p;

  const MatchStatistics& st = m.stats;
  for (int p = 1; p <= m.iPlayerMax; ++p) {
    auto set = [&](int field, std::string value) { SetField(m, field, p, std::move(value)); };
    const int darts = CountDarts(p, iPlayer, iRound, iDart);
    // Points scored per dart, counted from the default start: 501 down to 0 in 45 darts is about
    // 11.13 a dart.
    const double perDart = darts > 0 ? static_cast<double>(z_.iDefScore - m.iScore[p]) / darts : 0.0;
    const std::string stats80 = FormatFixed(st.sngStats80[p], 3, 1, false, false);
    const std::string ave = FormatFixed(perDart, 3, 2, true, false);
    m.stats.sngStats80Shown[p] = LeadingNumber(stats80);
    m.stats.sngPerDart[p] = LeadingNumber(ave);
    z_.iWinnerDarts[p] = p == winner ? darts : 0;
    // Only the winner gets a rank value, and it is higher for fewer darts: 45 darts gives 955.
    m.stats.iRankValue[p] = p == winner ? 1000 - darts : 0;

    const std::string ruleLine = RuleLine(p);
    std::string text = ResultHead(ruleLine, p, d.lblPlayerLabel[p].text, p == winner, m.iScore[p], &computers);
    text += " STATS:" + stats80 + " (80%STATS[Point Per Round])" + kCrLf;
    std::string vsField;
    if (m.iPlayerMax == 2) AppendVsLines(st, p, 3, text, vsField);
    text += "   AVE:" + ave + " (100%STATS[Point Per Dart])" + kCrLf;
    if (p == winner) text += " DARTS:" + std::to_string(darts) + kCrLf;
    text += "  BUST:" + std::to_string(z_.iBustCount[p]) + kCrLf;
    for (int k = 1; k <= iRound; ++k) {
      AppendRoundLine(text, m, p, k);
      text += kCrLf;
    }
    if (ResultScreen* screen = s.resultScreen()) text += screen->AwardSummary(p, false);
    m.strResultText[p] = text;

    SetCommonFields(m, p, GameCode(p), ruleLine, p == winner, &computers);
    set(kFieldScoreAvg80, stats80);
    set(kFieldScoreAvg100, ave);
    set(kFieldRound, std::to_string(iRound));
    set(kFieldDarts, std::to_string(darts) + (p == winner ? "" : "#"));
    set(kFieldDartsLost, std::to_string(z_.iBustCount[p]) + "[BUST]");
    if (m.iPlayerMax == 2) set(kFieldTemp02, vsField);
  }
  // At the round limit the shoot-at points at the winner; on a finish, at the player who threw it.
  s.ShowShootAt(bRoundLimit ? winner : iPlayer);
  AnnounceWinner(s, winner);
  // Shows the winner's dart count, stored in iWinnerDarts above.
  d.lblFooter.SetText(std::to_string(z_.iWinnerDarts[winner]) + " DARTS");
  d.chkStatsHold.SetChecked(false);
  HandOverResult(s);
}

void ZeroOneGame::ClearTurnDarts(int player, int round) {
  Display& d = s_.display();
  for (int k = 1; k <= 3; ++k) {
    m_.iDartScore[k] = 0;
    m_.strDartSeg[k].clear();
    // The turn's history is emptied too, so CountDarts and the round lines see no darts for it.
    m_.SetHist(player, round, k, 0, "");
    d.lblCount[k].SetText("");
  }
  // The retried turn starts from nothing: a turn closed before its first new dart adds nothing.
  if (round >= 1 && round <= kZeroOneRounds) z_.iRoundScore[player][round] = 0;
}

void ZeroOneGame::ResetRound() {
  const int a = m_.iPlayerNum;
  const int r = m_.iRound;
  // With no current player (0 between matches) there is nothing to undo.
  if (a < 1 || a > 4) return;
  const int pa = a;
  ClearTurnDarts(a, r);
  // A bust in this turn is taken back together with the turn.
  if (z_.bBustTurn) {
    z_.bBustTurn = false;
    --z_.iBustCount[pa];
  }
  // The dart that opened the in rule is gone with the turn, so the rule is closed again (also
  // after a bust in that same turn).
  if (z_.bDblInOpened) {
    z_.bDblInOpened = false;
    z_.bDblIn[pa] = true;
  } else if (z_.bMstInOpened) {
    z_.bMstInOpened = false;
    z_.bMstIn[pa] = true;
  }
  // The score returns to the start of the turn, which StartTurn saved.
  m_.iScore[pa] = m_.iRoundStartScore[pa];
}

bool ZeroOneGame::SetUpHandicap() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  HandicapWindow window(s.host());
  window.SetUpWindow3(m.iPlayerMax, true, z_.iDefScore);
  s.host().ShowHandicapWindow(window);
  // A window closed any other way leaves the start scores as they are.
  if (!window.Closed()) window.ClickCancel();
  m.bHandicap = false;
  // All four slots take the window's score, whether or not it was cancelled.
  for (int p = 1; p <= 4; ++p) {
    const int score = window.iHandicap[p][kHandicapScore];
    z_.iStartScore[p] = m.iScore[p] = m.iRoundStartScore[p] = score;
    d.lblPlayerCount[p].SetNumber(score);
    // Any score other than the default marks the match as a handicap one, which RuleLine shows.
    if (score != z_.iDefScore) m.bHandicap = true;
  }
  d.lblScore.SetNumber(m.iScore[m.iPlayerNum]);
  ShowRule(m.iPlayerNum);
  // The window's swap choice goes back to the caller.
  return window.bSwapNames;
}

}  // namespace quiverly
