/*
 * Runs Count-Up and Eagle's Eye on the shared match record. NewMatch reads Count-Up's MULTIPLE,
 * random MULTIPLE and LOW SCORE options from the option boxes. StartTurn closes the previous turn
 * through CloseTurn, advances player and round, and for random MULTIPLE draws the new turn's
 * multiplier order. ScoreDart scores each dart, applies the multiplier for its position and
 * updates the prediction lines; after the third dart it runs AwardCheck. EndGame picks the winner
 * and writes each player's result fields and text. iMultiplier and strOrder carry per-player state
 * from NewMatch to EndGame.
 */
#include "scorer/engine/effects/effect_kinds.h"
#include "scorer/engine/games/count_up.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/segments.h"
#include "common/text_format.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/games/award_rows.h"
#include "scorer/engine/games/match_end.h"
#include "scorer/engine/games/match_start.h"
#include "scorer/engine/host.h"
#include "scorer/engine/settings.h"
#include "scorer/engine/sounds.h"

namespace quiverly {

namespace {
constexpr int kDefaultRounds = 8;
}  // namespace

// Stores the order text for a player's round, growing the list so the round index fits. Rounds
// below 1 are ignored.
void CountUpGame::SetOrder(int player, int round, const std::string& text) {
  auto& list = strOrder[static_cast<std::size_t>(player)];
  if (round < 1) return;
  if (list.size() <= static_cast<std::size_t>(round)) list.resize(static_cast<std::size_t>(round) + 1);
  list[static_cast<std::size_t>(round)] = text;
}
namespace {
bool IsBlank(const std::string& seg) { return seg.find_first_not_of(' ') == std::string::npos; }
}  // namespace

int CountUpGame::NextMultiplier(int player) const {
  if (player < 1 || player > 4) return 1;
  // The next dart's slot is iDartCount plus one, clamped to 0..4, so after two darts it reads slot
  // 3. A zero entry, as left by NewMatch's clearing, counts as x1.
  const int slot = std::min(std::max(m_.iDartCount + 1, 0), 4);
  const int m = iMultiplier[static_cast<std::size_t>(player)][static_cast<std::size_t>(slot)];
  return m == 0 ? 1 : m;
}

void CountUpGame::PrepareBoard() {
  Display& d = s_.display();
  Control& shootAt = d.lblShootAt;
  const bool countUp = m_.iGameKind == kCountUp;
  // Options are tested in the order 5, 2, 1, so with several checked the label names the first.
  // The label is visible only in Count-Up with one of them checked.
  const bool any = d.chkOption[5].checked || d.chkOption[2].checked || d.chkOption[1].checked;
  if (countUp && d.chkOption[5].checked) shootAt.SetText("MULTIPLE COUNT X1");
  else if (countUp && d.chkOption[2].checked) shootAt.SetText("MULTIPLE COUNT X_");
  else if (countUp && d.chkOption[1].checked) shootAt.SetText("SHOOT AT LOW SCORE");
  shootAt.SetVisible(countUp && any);
  shootAt.SetForeColor(0x404040);
  shootAt.SetTop(kShootAtCountUpTop);
}

void CountUpGame::ShowTarget(int player, bool /*turnStart*/) {
  Display& d = s_.display();
  d.lblScore.SetNumber(m_.iScore[player]);
  // Both multiple options show the next dart's factor; LOW SCORE keeps a fixed line.
  if (m_.bMultiple || m_.bMultiple2) {
    d.lblShootAt.SetText("MULTIPLE COUNT X" + std::to_string(NextMultiplier(player)));
    d.lblShootAt.SetForeColor(0x404040);
  } else if (m_.bLowScore) {
    d.lblShootAt.SetText("SHOOT AT LOW SCORE");
    d.lblShootAt.SetForeColor(0x404040);
  }
}

RoundListPlace CountUpGame::ListPlace(int /*player*/) const {
  // Count-Up's list stands below its prediction lines; Eagle's Eye has none.
  if (m_.iGameKind == kCountUp) return {kRoundListTop, kRoundListLeft, kRoundListHeight};
  return {};
}

std::string CountUpGame::MakeMultiplierOrder(bool bRandom, int iPlayer) {
  // The fixed order x1, x2, x3 goes to all four players, with slots 0 and 4 repeating dart 1's
  // factor. The empty return is not used by NewMatch.
  if (!bRandom) {
    for (int p = 1; p <= 4; ++p) {
      iMultiplier[static_cast<std::size_t>(p)] = {1, 1, 2, 3, 1};
      SetOrder(p, 1, "x1x2x3");
    }
    return "";
  }
  static constexpr std::array<std::array<int, 3>, 6> kOrders = {
      {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {3, 1, 2}, {2, 3, 1}, {3, 2, 1}}};
  // Next scaled by 6, plus one, then floored picks one of six permutations. A draw of 0.5 gives 4,
  // which is the order 3, 1, 2, returned as x3x1x2. The clamp keeps n in 1..6.
  int n = static_cast<int>(IntFloor(6 * s_.random().Next() + 1));
  n = std::min(std::max(n, 1), 6);
  const auto& order = kOrders[static_cast<std::size_t>(n - 1)];
  if (iPlayer < 1 || iPlayer > 4) return "";
  auto& mult = iMultiplier[static_cast<std::size_t>(iPlayer)];
  std::string text;
  for (int d = 0; d < 3; ++d) {
    mult[static_cast<std::size_t>(d + 1)] = order[static_cast<std::size_t>(d)];
    text += "x" + std::to_string(order[static_cast<std::size_t>(d)]);
  }
  // Slots 0 and 4 copy dart 1's factor. After the third dart NextMultiplier reads slot 4, so it
  // shows that factor again.
  mult[0] = mult[4] = mult[1];
  return text;
}

// Saves the turn into the round history and fixes the round-start score. LOW SCORE then charges 60
// for each dart recorded at zero and records any blank segment as T20. For example, darts of 5, 0
// and 0 add 120 to the score.
void CountUpGame::CloseTurn(int player, int round) {
  m_.StoreTurn(player, round);
  m_.iRoundStartScore[player] = m_.iScore[player];
  if (m_.bLowScore) {
    for (int d = 1; d <= 3; ++d)
      if (m_.HistScore(player, round, d) == 0) {
        m_.SetHist(player, round, d, 60, m_.HistSeg(player, round, d));
        m_.iScore[player] += 60;
      }
    for (int d = 1; d <= 3; ++d)
      if (IsBlank(m_.HistSeg(player, round, d))) m_.SetHist(player, round, d, m_.HistScore(player, round, d), "T20");
    s_.display().lblPlayerCount[player].SetNumber(m_.iScore[player]);
  }
}

void CountUpGame::NewMatch() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  // Clearing the multiplier table and the order lists keeps any order of the previous match out of
  // this one.
  for (auto& row : iMultiplier) row.fill(0);
  for (auto& list : strOrder) list.clear();
  // Menu controls away; the game label greyed.
  d.btnGameChg[0].SetVisible(false);
  d.btnGameChg[1].SetVisible(false);
  d.chkCenter.SetVisible(false);
  d.chkEnableSingleOpe.SetVisible(false);
  d.chkInputName.SetVisible(false);
  s.ShowMatchRunning();
  const bool countUp = m.iGameKind == kCountUp;
  m.bMultiple = countUp && d.chkOption[5].checked;
  if (m.bMultiple) MakeMultiplierOrder(false, 1);
  m.bMultiple2 = countUp && d.chkOption[2].checked;
  // Random MULTIPLE draws an order here only for player 1's first round; every later turn draws
  // its own in StartTurn.
  if (m.bMultiple2) SetOrder(1, 1, MakeMultiplierOrder(true, 1));
  m.bLowScore = countUp && d.chkOption[1].checked;
  d.lblShootAt.SetVisible(m.bMultiple || m.bMultiple2 || m.bLowScore);
  for (int i = 0; i <= 3; ++i) d.lblHeader[i].SetVisible(true);
  for (int i = 1; i <= 3; ++i) d.lblCount[i].SetVisible(true);
  for (int i = 0; i <= 3; ++i) d.lblCriHeader[i].SetVisible(false);
  d.fraCricketNumber.SetVisible(false);
  for (auto& marks : m.iMarkTotal) marks.fill(0);
  for (Control* c : {&d.lblFooter, &d.lblScore, &d.lblPrediction[0], &d.lblPrediction[1], &d.lblRoundScore,
                     &d.lblRound, &d.lblDart})
    c->SetVisible(true);
  // Eagle's Eye hides the prediction header rows and lines that Count-Up shows.
  if (m.iGameKind == kEaglesEye) {
    d.lblHeader[2].SetVisible(false);
    d.lblHeader[3].SetVisible(false);
    d.lblPrediction[0].SetVisible(false);
    d.lblPrediction[1].SetVisible(false);
  }
  m.iRound = 1;
  m.iMaxRound = kDefaultRounds;
  // Round Extend lets the player pick 4 to 20 rounds in place of the default 8.
  if (d.chkRoundExtend.checked)
    m.iMaxRound = s.RunRoundExtend(kDefaultRounds, 4, 20, "4 \xEF\xBD\x9E 20 ROUND");
  m.iPlayerNum = 1;
  for (int i = 0; i <= 2; ++i) d.imgEffect[i].SetVisible(false);
  m.iDartCount = 0;
  // Option 0 makes the outer bull worth 50 instead of 25.
  m.bFatBull = d.chkOption[0].checked;
  for (int j = 1; j <= 4; ++j) {
    d.lblPlayerCount[j].SetText("0");
    m.iScore[j] = 0;
    m.iRoundStartScore[j] = 0;
  }
  d.lblScore.SetText("0");
  d.picBackFrame.SetBackColor(kColorBlack);
  d.picBackFrame.SetVisible(true);
}

// Projects the game total from the current rate: score over darts, times three darts a round,
// times the round count. A score of 240 after 6 darts in 8 rounds gives 960, and a round figure of
// 120. With no darts, both lines show 0.
void CountUpGame::ShowPrediction(int player, int darts, bool afterThird) {
  Display& d = s_.display();
  d.lblHeader[2].SetText(afterThird
                             ? "  GAME PREDICTION                                                   ROUND PREDICTION"
                             : "  GAME PREDICTION                                                      ROUND AVERAGE");
  long long game = 0;
  if (darts > 0)
    game = IntFloor(static_cast<double>(m_.iScore[player]) / darts * 3 * m_.iMaxRound);
  d.lblPrediction[0].SetNumber(game);
  d.lblPrediction[1].SetNumber(m_.iMaxRound > 0 ? IntFloor(static_cast<double>(game) / m_.iMaxRound) : 0);
}

void CountUpGame::StartTurn(bool bRetry) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  s.OpenTurnControls(/*utilEnabled=*/false);
  const bool firstTurn = m.iPlayerNum == 0;
  if (!firstTurn) {
    // The previous turn is closed before the player changes, because CloseTurn writes its history
    // under the current player and round.
    CloseTurn(m.iPlayerNum, m.iRound);
    if (!bRetry) {
      if (m.iPlayerNum >= m.iPlayerMax) {
        ++m.iRound;
        m.iPlayerNum = 1;
      } else {
        ++m.iPlayerNum;
      }
    }
    // Random MULTIPLE draws a fresh order for each turn that begins within the match, a retried
    // turn included.
    if (m.bMultiple2 && m.iRound <= m.iMaxRound)
      SetOrder(m.iPlayerNum, m.iRound, MakeMultiplierOrder(true, m.iPlayerNum));
  } else {
    NewMatch();
  }
  // The match ends when the round passes the limit just as play returns to player 1.
  if (m.iRound > m.iMaxRound && m.iPlayerNum == 1) {
    EndGame(m.iPlayerNum, m.iRound, 0);
    return;
  }
  ShowTurnHeader(s, firstTurn);
  s.ShowShootAt(m.iPlayerNum);
  m.iDartCount = 0;
  EmptyDartLines(s);
  d.lblHeader[2].SetText("  GAME PREDICTION                                                      ROUND AVERAGE");
  // Before the first dart, the prediction uses the darts of earlier rounds, three per round, so
  // round 3 counts 6.
  ShowPrediction(m.iPlayerNum, m.iRound == 1 ? 0 : 3 * m.iRound - 3, false);
  s.BeginTurnHold(bRetry, firstTurn);
}

void CountUpGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3) return;
  Display& d = s.display();
  const bool eagle = m.iGameKind == kEaglesEye;
  const bool inBullSound = s.settings().On(Setting::kInBullSound);
  const std::size_t p = static_cast<std::size_t>(iPlayer);
  const char ring = SegmentRing(strSeg);
  const int n = SegmentNumber(strSeg);
  int points = 0;
  std::string text;
  int sound = 0;
  // The outer bull is 50 with the fat bull and 25 without. It shows as BULL only with the fat bull
  // on and the in-bull sound off.
  if (strSeg == kSegOuterBull) {
    points = m.bFatBull ? 50 : 25;
    text = m.bFatBull && !inBullSound ? "BULL" : "S-BULL";
    sound = kSndBull;
  } else if (strSeg == kSegInnerBull) {
    points = 50;
    // The inner bull is always 50. It shows as BULL only with the fat bull on and the in-bull
    // sound off, and then sounds like the outer bull.
    if (!m.bFatBull) {
      text = "D-BULL";
      sound = kSndInBull;
    } else if (inBullSound) {
      text = "D-BULL";
      sound = kSndInBull;
    } else {
      text = "BULL";
      sound = kSndBull;
    }
  } else if (n >= 1 && n <= 20 && (ring == 'T' || ring == 'D' || ring == 'S')) {
    const int factor = ring == 'T' ? 3 : ring == 'D' ? 2 : 1;
    const int kind = ring == 'T' ? 5 : ring == 'D' ? 6 : 7;
    text = std::string(ring == 'T' ? "TRIPLE " : ring == 'D' ? "DOUBLE " : "SINGLE ") + std::to_string(n);
    // Eagle's Eye scores every number at 0, so only bulls add points there.
    if (eagle) {
      sound = kSndEagleMiss;
    } else {
      points = factor * n;
      sound = s.HitSoundId(kind, n);
    }
  } else {
    // Off the board, LOW SCORE shows OUT and charges 60 below; the other modes score the dart 0.
    text = m.bLowScore ? "OUT" : "0";
    sound = kSndEagleMiss;
  }
  // Points are multiplied by the factor for the dart's position, x1 where the table holds zero. A
  // triple 20 as dart 3 of x1x2x3 scores 180.
  if (m.bMultiple || m.bMultiple2)
    points *= iMultiplier[p][static_cast<std::size_t>(iDart)] == 0
                  ? 1
                  : iMultiplier[p][static_cast<std::size_t>(iDart)];
  // The 60-point charge for OUT takes the place of the multiplied value, which is 0 here.
  if (m.bLowScore && text == "OUT") points = 60;
  d.lblCount[iDart].SetText(text);
  m.iScore[p] += points;
  d.lblScore.SetNumber(m.iScore[p]);
  d.lblPlayerCount[iPlayer].SetNumber(m.iScore[p]);
  m.iDartScore[iDart] = points;
  d.lblRoundScore.SetNumber(m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3]);
  m.strDartSeg[iDart] = strSeg;
  d.lblDart.SetNumber(iDart);
  s.ShowRoundList(iPlayer, iRound, iDart, false);
  // The multiplier line moves on to the next dart's factor. After the third dart, or outside the
  // multiple modes, it is cleared.
  if ((m.bMultiple || m.bMultiple2) && iDart < 3) {
    const int next = iMultiplier[p][static_cast<std::size_t>(iDart + 1)];
    d.lblShootAt.SetText("MULTIPLE COUNT X" + std::to_string(next));
  } else {
    d.lblShootAt.SetText("");
  }
  // The player's darts so far: round 2, dart 1 gives 4. After the third dart the header switches
  // to ROUND PREDICTION.
  ShowPrediction(iPlayer, 3 * iRound + iDart - 3, iDart == 3);
  s.Pump(0);
  if (sound != 0) s.PlaySoundById(sound);
  // The final player's third dart of the final round marks the result as shown, runs the award and
  // Shanghai checks, and then ends the match.
  if (iDart == 3) {
    const bool last = iPlayer == m.iPlayerMax && iRound == m.iMaxRound;
    if (last) m.bResultShown = true;
    m.iTurnDone = 1;
    s.StartBlink();
    AwardCheck(iPlayer);
    s.CheckShanghai();
    if (last) {
      EndGame(iPlayer, iRound, 3);
      return;
    }
  }
  d.btnUtil.SetEnabled(false);
}

// Lists the awards best first and plays the first row that holds, always allowed. LOW SCORE uses
// its own rows: three S01, three SBL, and turns of at most 5 or of 6 to 10. MULTIPLE needs at
// least 301, or 201 to 300. Other play needs more than 150 or more than 100.
void CountUpGame::AwardCheck(int player) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  const std::string& a = m.strDartSeg[1];
  const std::string& b = m.strDartSeg[2];
  const std::string& c = m.strDartSeg[3];
  const int sum = m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3];
  const bool countUp = m.iGameKind == kCountUp;
  const bool low = m.bLowScore;
  const bool multiple = m.bMultiple || m.bMultiple2;
  const bool plain = !low && !multiple;
  auto all = [&](std::string_view code) { return a == code && b == code && c == code; };
  const bool alike = a == b && b == c;
  const bool bulls = IsBull(a) && IsBull(b) && IsBull(c);
  // The first character of dart 1's segment tells a triple bed from a double bed; alike makes all
  // three darts share it.
  const char first = a.empty() ? ' ' : a[0];
  const AwardRow rows[] = {
      {all("DBL") && !low, kSndBlack, kEffectBlack},
      {bulls && !low, kSndHat, kEffectHat},
      {all("S01") && low, kSndHat, kEffectHat},
      {all("T20") && countUp && !low, kSndTon80, kEffectTon80},
      {first == 'T' && alike && countUp, kSndBed, kEffectBed},
      {first == 'D' && alike && countUp, kSndBed, kEffectBed},
      {all("SBL") && low, kSndBed, kEffectBed},
      {plain && sum > 150, kSndHighTon, kEffectHighTon},
      {plain && sum > 100, kSndLowTon, kEffectLowTon},
      {multiple && sum >= 301, kSndHighTon, kEffectHighTon},
      {multiple && sum >= 201 && sum <= 300, kSndLowTon, kEffectLowTon},
      {low && sum <= 5, kSndHighTon, kEffectHighTon},
      {low && sum >= 6 && sum <= 10, kSndLowTon, kEffectLowTon},
  };
  ShowFirstAward(s, player, rows, true);
}

void CountUpGame::EndGame(int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  d.btnUtil.SetEnabled(false);
  int lastRound = iRound;
  // A third dart still needs its turn closed. When StartTurn ends the match (iDart 0), that turn
  // was already closed there and the full round limit is reported.
  if (iDart != 0) {
    CloseTurn(iPlayer, iRound);
  } else {
    lastRound = m.iMaxRound;
  }
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);
  m.iRound = 0;
  m.iPlayerNum = 0;
  s.ClearStatsRecord();
  s.FillStatsCommon();

  int winner = 1;
  // LOW SCORE wins on the lowest total, searched from 30000; otherwise the highest wins, searched
  // from 0. The strict comparisons give ties to the lower player number, and player 1 when every
  // score is 0.
  if (m.bLowScore) {
    int best = 30000;
    for (int i = 1; i <= m.iPlayerMax; ++i)
      if (m.iScore[i] < best) {
        best = m.iScore[i];
        winner = i;
      }
  } else {
    int best = 0;
    for (int i = 1; i <= m.iPlayerMax; ++i)
      if (m.iScore[i] > best) {
        best = m.iScore[i];
        winner = i;
      }
  }
  const bool multiple = m.bMultiple || m.bMultiple2;
  const std::string prefix = multiple ? "MULTIPLE " : "";
  std::string name;
  std::string code;
  if (m.iGameKind == kEaglesEye) {
    name = m.bFatBull ? "EAGLE'S EYE[Fat Bull]" : "EAGLE'S EYE";
    code = m.bFatBull ? "EE__F__" : "EE__S__";
  } else if (m.bLowScore) {
    name = prefix + "LOWSCORE COUNTUP";
    code = "CU__L__";
  } else if (m.bFatBull) {
    name = prefix + "COUNTUP";
    code = "CU__F__";
  } else {
    name = prefix + "COUNTUP[Bull Separate]";
    code = "CU__S__";
  }
  // Multiple play sets the sixth character of the code to M, so CU__F__ becomes CU__FM_.
  if (multiple) code = code.substr(0, 5) + "M" + code.substr(6);
  for (int i = 1; i <= m.iPlayerMax; ++i) {
    const std::size_t pi = static_cast<std::size_t>(i);
    // The average per round over the full limit: 960 in 8 rounds gives 120.00.
    const std::string average =
        FormatFixed(m.iMaxRound > 0 ? static_cast<double>(m.iScore[pi]) / m.iMaxRound : 0.0, 3, 2, true, false);
    auto set = [&](int field, std::string value) { SetField(m, field, i, std::move(value)); };
    SetCommonFields(m, i, code, name, i == winner);
    set(kFieldScoreAvg100, average);
    set(kFieldRound, std::to_string(lastRound));
    if (m.bMultiple) set(kFieldTemp01, "ORDER:x1x2x3");
    // The random orders are joined per round with dashes up to the last round played, as in
    // ORDER:x2x1x3-x1x3x2. A round without a stored order leaves an empty part.
    if (m.bMultiple2) {
      std::string orders = "ORDER:";
      const auto& list = strOrder[pi];
      for (int r = 1; r <= lastRound; ++r) {
        if (r > 1) orders += "-";
        if (static_cast<std::size_t>(r) < list.size()) orders += list[static_cast<std::size_t>(r)];
      }
      set(kFieldTemp01, orders);
    }
    // Bulls are counted from the round history over every round, then stored in the statistics as
    // well as in the text.
    int outer = 0, inner = 0;
    for (int r = 1; r <= m.iMaxRound; ++r) {
      for (int k = 1; k <= 3; ++k) {
        const std::string& seg = m.HistSeg(i, r, k);
        if (seg == kSegOuterBull) ++outer;
        if (seg == kSegInnerBull) ++inner;
      }
    }
    // The result text written in place: the head, the bull counts and a line per round.
    std::string& text = m.strResultText[pi];
    text = ResultHead(name, i, d.lblPlayerLabel[i].text, i == winner, m.iScore[pi]);
    // Reserves room for the head plus about 32 characters per round line before the appends below.
    text.reserve(text.size() + 64 + 32 * static_cast<std::size_t>(std::max(m.iMaxRound, 0)));
    text += "   AVE:";
    text += average;
    text += kCrLf;
    m.stats.iOutBullCount[pi] = outer;
    m.stats.iInBullCount[pi] = inner;
    text += "S-BULL:";
    AppendNumber(text, outer);
    text += kCrLf;
    text += "D-BULL:";
    AppendNumber(text, inner);
    text += kCrLf;
    for (int r = 1; r <= m.iMaxRound; ++r) {
      AppendRoundLine(text, m, i, r);
      text += kCrLf;
    }
    if (ResultScreen* screen = s.resultScreen()) text += screen->AwardSummary(i, false);
  }
  s.ShowShootAt(winner);
  AnnounceWinner(s, winner);
  HandOverResult(s);
}

}  // namespace quiverly
