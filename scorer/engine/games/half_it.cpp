/*
 * Runs a Half-It match: nine rounds, each with a target from kRounds (one number, any double, any
 * triple or the bull), and each player starts from kHalfItStartScore. ScoreDart adds the points
 * and marks of darts on the target to the game's own iMarkTotal_. A turn whose target slot stays
 * below MarksNeeded marks is halved, either by ScoreDart on the third dart or by StartTurn for a
 * turn closed early. bBustTurn_ is shared between them so a turn is never halved twice. EndGame
 * copies the marks into the match record and builds the result.
 */
#include "scorer/engine/games/half_it.h"

#include "common/numbers.h"
#include "common/segments.h"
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

enum class Target { kNumber, kDoubles, kTriples, kBull };
struct HalfItRound {
  Target target;
  int number;  // the number of a number round
  int slot;
  const char* label;
};
// Row 0 is a placeholder returned for out-of-range rounds. Slots 0..6 follow the cricket layout
// (20 at 0 down to 15 at 5, bull at 6), 7 holds doubles marks and 8 triples marks, so each round
// owns one distinct slot.
constexpr std::array<HalfItRound, kHalfItRounds + 1> kRounds = {{
    {Target::kNumber, 0, 0, ""},
    {Target::kNumber, 15, 5, "15"},
    {Target::kNumber, 16, 4, "16"},
    {Target::kDoubles, 0, 7, "DOUBLE"},
    {Target::kNumber, 17, 3, "17"},
    {Target::kNumber, 18, 2, "18"},
    {Target::kTriples, 0, 8, "TRIPLE"},
    {Target::kNumber, 19, 1, "19"},
    {Target::kNumber, 20, 0, "20"},
    {Target::kBull, 0, 6, "BULL"},
}};
constexpr int kDoublesRound = 3;
constexpr int kTriplesRound = 6;
constexpr int kTwentyRound = 8;
constexpr int kBullRound = 9;
constexpr int kWordFontSize = 150;  // DOUBLE and TRIPLE in the score line
constexpr int kScoreFontSize = 210;
constexpr int kChangePauseMs = 1500;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

const HalfItRound& RoundOf(int round) { return kRounds[U(round >= 1 && round <= kHalfItRounds ? round : 0)]; }

}  // namespace

// One mark is needed to avoid the halving, two in Master and three in Grand Master; Grand Master
// wins if both boxes are checked.
int HalfItGame::MarksNeeded() const { return bGrandMaster_ ? 3 : bMaster_ ? 2 : 1; }

// Marks accumulate per slot and each slot belongs to one round, so this reads the player's marks
// on the round's target: in Master, a lone S17 in the 17 round leaves 1 < 2 and halves.
bool HalfItGame::Halves(int player, int round) const {
  if (round < 1 || round > kHalfItRounds) return false;
  return iMarkTotal_[U(player)][U(RoundOf(round).slot)] < MarksNeeded();
}

void HalfItGame::PrepareBoard() { PlaceShootAt(s_.display(), kShootAtTop, false); }

// The DOUBLE and TRIPLE words get a smaller font; ScoreDart and Halve set the score font back.
void HalfItGame::ShowTarget(int player, bool turnStart) {
  Display& d = s_.display();
  const int r = m_.iRound;
  if (r < 1 || r > kHalfItRounds) return;
  const HalfItRound& round = RoundOf(r);
  if (turnStart) {
    d.lblScore.SetText(round.label);
    if (round.target == Target::kDoubles || round.target == Target::kTriples) d.lblScore.SetFontSize(kWordFontSize);
    d.lblShootAt.SetText("SHOOT AT");
  } else {
    d.lblScore.SetText(std::to_string(m_.iScore[player]));
    d.lblShootAt.SetText(std::string("SHOOT AT ") + round.label);
  }
}

// Options 0..2 are Fat Bull, Master and Grand Master; the round limit is fixed at kHalfItRounds.
void HalfItGame::NewMatch() {
  Display& d = s_.display();
  PrepareMatchBoard(s_);
  for (auto& row : iMarkTotal_) row.fill(0);
  iBustCount_.fill(0);
  bBustTurn_ = false;
  m_.bFatBull = d.chkOption[0].checked;
  bMaster_ = d.chkOption[1].checked;
  bGrandMaster_ = d.chkOption[2].checked;
  m_.iRound = 1;
  m_.iPlayerNum = 1;
  m_.iMaxRound = kHalfItRounds;
  for (int j = 1; j <= 4; ++j) {
    m_.iScore[j] = kHalfItStartScore;
    m_.iRoundStartScore[j] = kHalfItStartScore;
    d.lblPlayerCount[j].SetText(std::to_string(kHalfItStartScore));
  }
  d.lblShootAt.SetVisible(true);
}

// The first turn (iPlayerNum 0) starts the match. Every later call stores the closed turn, judges
// it unless Halve already ran, and advances unless it is a retry.
void HalfItGame::StartTurn(bool bRetry) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  s.OpenTurnControls(/*utilEnabled=*/false);
  const bool firstTurn = m.iPlayerNum == 0;
  if (!firstTurn) {
    m.StoreTurn(m.iPlayerNum, m.iRound);
    // A turn closed before its third dart is judged here, silently: the turn is over already.
    if (!bBustTurn_ && Halves(m.iPlayerNum, m.iRound)) {
      Halve(m.iPlayerNum, m.iRound);
      s.Pump(kChangePauseMs);
    }
    // Cleared for the next turn, which starts unjudged.
    bBustTurn_ = false;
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
    EndGame(m.iPlayerNum, m.iRound, 0);
    return;
  }
  ShowTurnHeader(s, firstTurn);
  m.iDartCount = 0;
  s.ShowShootAt(m.iPlayerNum);
  EmptyDartLines(s);
  d.lblRoundScore.SetText("0");
  s.BeginTurnHold(bRetry, firstTurn);
}

void HalfItGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  // Invalid players, darts or rounds are dropped before any score or display change.
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3 || iRound < 1 || iRound > kHalfItRounds) return;
  Display& d = s.display();
  const HalfItRound& round = RoundOf(iRound);
  const bool master = bMaster_ || bGrandMaster_;
  const int threshold = bGrandMaster_ ? 3 : 2;
  // With loud bulls the text tells an inner bull from an outer one, and an inner bull gets its own
  // sound.
  const bool loudBulls = master || s.settings().On(Setting::kInBullSound);
  auto& marks = iMarkTotal_[U(iPlayer)];
  int& onTarget = marks[U(round.slot)];
  int points = 0;
  int sound = kSndHalfItMiss;
  std::string text;
  if (IsBull(strSeg)) {
    const bool inner = strSeg == kSegInnerBull;
    text = loudBulls ? (inner ? "D-BULL" : "S-BULL") : "BULL";
    // A bull counts in the bull round, and in the doubles round when it is inner or Fat Bull makes
    // the outer one count as a double. Either way a fat bull adds 2 marks and 50 points, an outer
    // one 1 mark and 25.
    const bool counts = round.target == Target::kBull ||
                        (round.target == Target::kDoubles && (inner || m.bFatBull));
    if (counts) {
      sound = inner && loudBulls ? kSndInBull : kSndBull;
      const bool fat = inner || m.bFatBull;
      onTarget += fat ? 2 : 1;
      points = fat ? 50 : 25;
      // Master and Grand Master: a bull scores once the target's marks pass the threshold.
      if (master && onTarget <= threshold) points = 0;
    }
  } else {
    const char ring = SegmentRing(strSeg);
    const int n = SegmentNumber(strSeg);
    const int v = ring == 'T' ? 3 : ring == 'D' ? 2 : ring == 'S' ? 1 : 0;
    // A miss, or a number outside 1..20, shows "0" and scores nothing.
    if (v == 0 || n < 1 || n > 20) {
      text = "0";
    } else {
      text = std::string(v == 3 ? "TRIPLE " : v == 2 ? "DOUBLE " : "SINGLE ") + std::to_string(n);
      const bool counts = (round.target == Target::kNumber && n == round.number) ||
                          (round.target == Target::kDoubles && v == 2) || (round.target == Target::kTriples && v == 3);
      if (counts) {
        sound = s.HitSoundId(v == 3 ? kSndCupTriple : v == 2 ? kSndCupDouble : kSndCupSingle, n);
        onTarget += v;
        points = n * v;
        if (master) {
          // Only the marks beyond the first `threshold` on the target score, once each.
          const int m2 = onTarget;
          // Master (threshold 2), 17 round: an S17 brings the marks to 1 and scores 0; a T17 then
          // brings them to 4, two marks beyond, and scores 34. A later dart whose marks all lie
          // beyond keeps its full n * v. A bull, by contrast, scores all or nothing.
          if (m2 <= threshold) points = 0;
          else if (m2 == threshold + 1) points = n;
          else if (v == 3 && m2 == threshold + 2) points = 2 * n;
        }
      }
    }
  }
  d.lblCount[iDart].SetText(text);
  m.iScore[iPlayer] += points;
  d.lblScore.SetFontSize(kScoreFontSize);
  d.lblScore.SetText(std::to_string(m.iScore[iPlayer]));
  m.iDartScore[iDart] = points;
  m.strDartSeg[iDart] = strSeg;
  d.lblRoundScore.SetText(std::to_string(m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3]));
  d.lblDart.SetText(std::to_string(iDart));
  d.lblPlayerCount[iPlayer].SetText(std::to_string(m.iScore[iPlayer]));
  d.lblShootAt.SetText(std::string("SHOOT AT ") + round.label);
  s.ShowRoundList(iPlayer, iRound, iDart, false);
  s.Pump(0);
  s.PlaySoundById(sound);
  // At the third dart the turn is either halved or checked for awards, never both; the last
  // player's last round ends the match here.
  if (iDart == 3) {
    const bool last = iPlayer == m.iPlayerMax && iRound == kHalfItRounds;
    if (last) m.bResultShown = true;
    m.iTurnDone = 1;
    s.StartBlink();
    if (Halves(iPlayer, iRound)) Halve(iPlayer, iRound);
    else AwardCheck(iPlayer, iRound);
    if (last) {
      EndGame(iPlayer, iRound, 3);
      return;
    }
  }
  d.btnUtil.SetEnabled(false);
}

// Overwrites the turn's three darts in the history with "HLF" and "---" and their scores with 0.
// bBustTurn_ keeps StartTurn from halving the same turn again. The score halves rounding half up:
// 75 becomes floor(38.0) = 38, and 74 becomes 37.
void HalfItGame::Halve(int player, int round) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  d.lblScore.SetFontSize(kScoreFontSize);
  d.lblScore.SetText("Half-It!");
  d.lblShootAt.SetText("");
  ++iBustCount_[U(player)];
  bBustTurn_ = true;
  for (int k = 1; k <= 3; ++k) {
    const std::string seg = k == 1 ? "HLF" : "---";
    m.SetHist(player, round, k, 0, seg);
    m.iDartScore[k] = 0;
    m.strDartSeg[k] = seg;
  }
  s.ShowAward(player, -1, kEffectMarks, true);
  m.iScore[player] = static_cast<int>(IntFloor(m.iScore[player] / 2.0 + 0.5));
  d.lblRoundScore.SetText("0");
  d.lblPlayerCount[player].SetText(std::to_string(m.iScore[player]));
}

// Rows run from the best award down and are handed to ShowFirstAward. Three "DBL" count only in
// the doubles or bull round, and a hat only in the bull round or, outside Master, the doubles
// round. TON EIGHTY needs the triples or twenty round; the bed row needs a scoring third dart.
void HalfItGame::AwardCheck(int player, int r) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  const std::string& a = m.strDartSeg[1];
  const std::string& b = m.strDartSeg[2];
  const std::string& c = m.strDartSeg[3];
  const int sum = m.iDartScore[1] + m.iDartScore[2] + m.iDartScore[3];
  auto all = [&](std::string_view code) { return a == code && b == code && c == code; };
  const bool bulls = IsBull(a) && IsBull(b) && IsBull(c);
  const bool alike = a == b && b == c && (SegmentRing(a) == 'T' || SegmentRing(a) == 'D');
  const bool master = bMaster_ || bGrandMaster_;
  const AwardRow rows[] = {
      {all("DBL") && (r == kDoublesRound || r == kBullRound), kSndBlack, kEffectBlack},
      {bulls && (r == kBullRound || (r == kDoublesRound && !master)), kSndHat, kEffectHat},
      {all("T20") && (r == kTriplesRound || r == kTwentyRound), kSndTon80, kEffectTon80},
      {alike && m.iDartScore[3] > 0, kSndBed, kEffectBed},
      {sum >= 151, kSndHighTon, kEffectHighTon},
      {sum >= 101, kSndLowTon, kEffectLowTon},
  };
  ShowFirstAward(s, player, rows, true);
}

void HalfItGame::EndGame(int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  d.btnUtil.SetEnabled(false);
  // A match closed at a player change has stored its last turn; it ended in the last round.
  int lastRound = kHalfItRounds;
  if (iDart != 0) {
    m.StoreTurn(iPlayer, iRound);
    lastRound = iRound;
  }
  m.iRound = 0;
  m.iPlayerNum = 0;
  d.lblShootAt.SetVisible(false);
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);
  // Only slots 0..6 go into the match record; the doubles and triples marks in slots 7 and 8 stay
  // with the game.
  for (int p = 1; p <= 4; ++p)
    for (int k = 0; k < 7; ++k) m.iMarkTotal[p][U(k)] = iMarkTotal_[U(p)][U(k)];
  s.ClearStatsRecord();
  s.FillStatsCommon();

  // The lead starts at 0 and needs a strictly higher score, so ties go to the lower-numbered
  // player, and player 1 wins if every score is 0.
  int winner = 1;
  int best = 0;
  for (int i = 1; i <= m.iPlayerMax; ++i)
    if (m.iScore[i] > best) {
      best = m.iScore[i];
      winner = i;
    }
  std::string name = "HALF-IT";
  std::string code = "HLF_S__";
  if (bGrandMaster_) name = "GRAND MASTER HALF-IT", code = "HLF_G__";
  else if (bMaster_) name = "MASTER HALF-IT", code = "HLF_M__";
  for (int i = 1; i <= m.iPlayerMax; ++i) {
    const auto& marks = iMarkTotal_[U(i)];
    const std::string average = FormatFixed(static_cast<double>(m.iScore[i]) / kHalfItRounds, 3, 2, true, false);
    std::string text = ResultHead(name, i, d.lblPlayerLabel[i].text, i == winner, m.iScore[i]);
    text += "   AVE:" + average + kCrLf;
    for (int r = 1; r <= kHalfItRounds; ++r) text += RoundLine(m, i, r) + kCrLf;
    text += kCrLf;
    struct Line {
      const char* head;
      int slot;
      int perHit;  // marks of one hit: the doubles and triples lines count hits
    };
    static constexpr Line kSummary[] = {{"    15=", 5, 1}, {"    16=", 4, 1}, {"DOUBLE=", 7, 2},
                                        {"    17=", 3, 1}, {"    18=", 2, 1}, {"TRIPLE=", 8, 3},
                                        {"    19=", 1, 1}, {"    20=", 0, 1}, {"  BULL=", 6, 1}};
    // The doubles and triples lines divide marks by 2 and 3 to show hits; the bull line shows
    // marks, so an inner bull counts as 2.
    for (const Line& line : kSummary) text += line.head + TwoDigits(marks[U(line.slot)] / line.perHit) + kCrLf;
    if (ResultScreen* screen = s.resultScreen()) text += screen->AwardSummary(i, false);
    m.strResultText[i] = text;

    SetCommonFields(m, i, code, name, i == winner);
    SetField(m, kFieldScoreAvg100, i, average);
    // The halving count goes into the darts-lost field, prefixed "Half:".
    SetField(m, kFieldDartsLost, i, "Half:" + std::to_string(iBustCount_[U(i)]));
    SetField(m, kFieldRound, i, std::to_string(lastRound));
    // The statistics screen gets the score average read back from its text.
    m.stats.sngStats80Shown[i] = LeadingNumber(average);
  }
  s.ShowShootAt(winner);
  AnnounceWinner(s, winner);
  HandOverResult(s);
}

}  // namespace quiverly
