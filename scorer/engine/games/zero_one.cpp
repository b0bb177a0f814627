#include "scorer/engine/games/zero_one.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/segments.h"
#include "common/text_format.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/games/arrange_hints.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

namespace {
constexpr const char* kCrLf = "\r\n";
constexpr const char* kBust = "BST";
constexpr const char* kBustSlot = "---";

std::size_t U(int i) { return static_cast<std::size_t>(i); }
}  // namespace

double CalcStatsAverage(double total, int count, int busts, bool countBusts) {
  if (total == 0 || count == 0 || count - busts == 0) return 0.0;
  return countBusts ? total / count : total / (count - busts);
}

bool ZeroOneGame::NoBull(int p) const { return !s_.bFatBull && z_.bNoBull[U(p)]; }

std::string ZeroOneGame::Advice(int player, int dartsThrown) const {
  const std::size_t p = U(player);
  if (!hints_) return "";
  return ArrangeHintIn(*hints_, dartsThrown, s_.iScore[p], z_.bDblOut[p], z_.bMstOut[p], s_.bFatBull, NoBull(player));
}

void ZeroOneGame::ShowRule(int player) {
  const std::size_t p = U(player);
  const bool low = s_.iScore[p] <= 180;
  std::string text;
  if (z_.bDblIn[p]) text = "DOUBLE IN";
  if (z_.bMstIn[p]) text = "MASTER IN";
  if (z_.bDblOut[p] && low) text = "DOUBLE OUT";
  if (z_.bMstOut[p] && low) text = "MASTER OUT";
  s_.display().lblShootAt.SetText(text);
}

void ZeroOneGame::StoreTurn(int player, int round) {
  for (int d = 1; d <= 3; ++d) {
    std::string seg = s_.strDartSeg[U(d)];
    seg.resize(3, ' ');
    s_.SetHist(player, round, d, s_.iDartScore[U(d)], seg);
  }
}

void ZeroOneGame::NewMatch() {
  Scorer& s = s_;
  Display& d = s.display();
  const ZeroOneKind& kind = *FindZeroOneKind(s.iGameKind);
  z_ = ZeroOneState{};
  hints_ = CurrentArrangeHints();
  d.lblShootAt.SetVisible(false);
  d.btnGameChg[0].SetVisible(false);
  d.btnGameChg[1].SetVisible(false);
  d.chkCenter.SetVisible(false);
  d.chkEnableSingleOpe.SetVisible(false);
  d.chkInputName.SetVisible(false);
  s.ClickBtnGameChg(4);
  for (int i = 0; i <= 1; ++i) d.lblHeader[i].SetVisible(true);
  for (int i = 2; i <= 3; ++i) d.lblHeader[i].SetVisible(false);
  for (int i = 1; i <= 3; ++i) d.lblCount[i].SetVisible(true);
  for (int i = 0; i <= 1; ++i) d.lblPrediction[i].SetVisible(false);
  for (int i = 0; i <= 3; ++i) d.lblCriHeader[i].SetVisible(false);
  d.fraCricketNumber.SetVisible(false);
  for (auto& marks : s.iMarkTotal) marks.fill(0);
  for (Control* c : {&d.lblFooter, &d.lblScore, &d.lblRoundScore, &d.lblRound, &d.lblDart}) c->SetVisible(true);

  RulesTable rules{};
  bool anyRule = false;
  for (int p = 1; p <= 4; ++p) {
    PlayerRules& r = rules[U(p)];
    r.bDblIn = d.chkOption[1].checked;
    r.bMstIn = d.chkOption[2].checked;
    r.bDblOut = d.chkOption[3].checked;
    r.bMstOut = d.chkOption[4].checked;
    r.bNoBull = d.chkOption[5].checked;
    anyRule = anyRule || r.bDblIn || r.bMstIn || r.bDblOut || r.bMstOut;
  }
  if (rules[1].bDblIn || rules[1].bMstIn) d.lblShootAt.SetVisible(true);
  if (s.iPlayerMax >= 2 && anyRule) {
    ZeroOneRulesWindow window;
    window.SetUpWindow(rules, s.iPlayerMax);
    s.OpenOptionsWindow([&] { s.host().ShowRulesWindow(window); });
    if (window.Closed()) rules = window.UpdateOptions();
    s.iPendingKey = 0;
    s.dLastKeyTime = s.NowMs();
  }
  for (int p = 1; p <= 4; ++p) {
    const PlayerRules& r = rules[U(p)];
    z_.bDblIn[U(p)] = z_.bDblInRule[U(p)] = r.bDblIn;
    z_.bMstIn[U(p)] = z_.bMstInRule[U(p)] = r.bMstIn;
    z_.bDblOut[U(p)] = r.bDblOut;
    z_.bMstOut[U(p)] = r.bMstOut;
    z_.bNoBull[U(p)] = r.bNoBull;
  }

  d.lblShootAt.SetText("");
  s.iRound = 1;
  s.iPlayerNum = 1;
  s.iDartCount = 0;
  s.bFatBull = d.chkOption[0].checked;
  z_.iDefScore = kind.defScore;
  s.iMaxRound = kind.defRounds;
  for (int j = 1; j <= 4; ++j) {
    s.iScore[U(j)] = s.iRoundStartScore[U(j)] = z_.iStartScore[U(j)] = z_.iDefScore;
    d.lblPlayerCount[j].SetText(std::to_string(z_.iDefScore));
  }
  if (d.chkRoundExtend.checked)
    s.iMaxRound = s.RunRoundExtend(kind.defRounds, 4, 30, "4 \xEF\xBD\x9E 30 ROUND");
  for (int i = 0; i <= 2; ++i) d.imgEffect[i].SetVisible(false);
  d.picBackFrame.SetBackColor(kColorBlack);
  d.picBackFrame.SetVisible(true);
}

void ZeroOneGame::StartTurn(bool bRetry) {
  Scorer& s = s_;
  Display& d = s.display();
  s.OpenTurnControls(/*utilEnabled=*/true);
  z_.bBustTurn = z_.bDblInOpened = z_.bMstInOpened = false;
  const bool firstTurn = s.iPlayerNum == 0;
  if (!firstTurn) {
    const int player = s.iPlayerNum;
    StoreTurn(player, s.iRound);
    s.iRoundStartScore[U(player)] = s.iScore[U(player)];
    Get01Stats(player, s.iRound);
    if (!bRetry) {
      if (s.iPlayerNum >= s.iPlayerMax) {
        ++s.iRound;
        s.iPlayerNum = 1;
      } else {
        ++s.iPlayerNum;
      }
    }
  } else {
    NewMatch();
  }
  if (s.iRound > s.iMaxRound && s.iPlayerNum == 1) {
    // The last turn busted or was closed early: the limit has passed without a finish.
    s.bResultShown = true;
    EndGameZeroOne(s.iPlayerMax, s.iMaxRound, s.iDartCount, true);
    return;
  }
  if (!firstTurn) d.lblFooter.SetText("REMOVE DARTS");
  d.lblRound.SetText(s.FormatRoundLabel(s.iRound, s.iMaxRound));
  if (s.iRound >= 2) s.ShowRoundList(s.iPlayerNum, s.iRound, 0, true);
  else d.lblScoreAll.SetText("");
  s.ShowShootAt(s.iPlayerNum);
  s.iDartCount = 0;
  for (int i = 1; i <= 3; ++i) {
    d.lblCount[i].SetText("");
    s.iDartScore[U(i)] = 0;
    s.strDartSeg[U(i)].clear();
  }
  ShowRule(s.iPlayerNum);
  s.BeginTurnHold(bRetry, firstTurn);
  const std::string advice = Advice(s.iPlayerNum, 0);
  if (!advice.empty()) d.lblFooter.SetText(advice);
}

void ZeroOneGame::Bust(int player, int round, int score, const std::string& text) {
  Scorer& s = s_;
  Display& d = s.display();
  const std::size_t p = U(player);
  s.iScore[p] = score + s.iDartScore[1] + s.iDartScore[2] + s.iDartScore[3];
  d.lblPlayerCount[player].SetText(std::to_string(s.iScore[p]));
  d.lblScore.SetText("BUST!");
  d.lblRoundScore.SetText("");
  if (round >= 1 && round <= kZeroOneRounds) z_.iRoundScore[p][U(round)] = 0;
  ++z_.iBustCount[p];
  z_.bBustTurn = true;
  for (int k = 1; k <= 3; ++k) {
    const char* seg = k == 1 ? kBust : kBustSlot;
    s.SetHist(player, round, k, 0, seg);
    s.iDartScore[U(k)] = 0;
    s.strDartSeg[U(k)] = seg;
  }
  s.iDartCount = 3;
  d.lblFooter.SetText(text);
  s.iTurnDone = 1;
  s.tmrBlink.SetEnabled(true, s.NowMs());
  s.ShowAward(player, kSndBurst, 80, true);
  d.btnUtil.SetEnabled(true);
}

void ZeroOneGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  Scorer& s = s_;
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3) return;
  Display& d = s.display();
  const std::size_t p = U(iPlayer);
  const bool inBullSound = s.settings().On(Setting::kInBullSound);
  const char ring = SegmentRing(strSeg);
  const int n = SegmentNumber(strSeg);
  auto openDouble = [&] {
    if (z_.bDblIn[p]) z_.bDblIn[p] = false, z_.bDblInOpened = true;
    if (z_.bMstIn[p]) z_.bMstIn[p] = false, z_.bMstInOpened = true;
  };
  int points = 0;
  int sound = 0;
  std::string text;
  if (strSeg == kSegOuterBull) {
    if (s.bFatBull) openDouble();
    points = s.bFatBull ? 50 : 25;
    text = s.bFatBull && !inBullSound ? "BULL" : "S-BULL";
    sound = kSndBull;
  } else if (strSeg == kSegInnerBull) {
    openDouble();
    points = 50;
    const bool plainBull = s.bFatBull && !inBullSound;
    text = plainBull ? "BULL" : "D-BULL";
    sound = plainBull ? kSndBull : kSndInBull;
  } else if (n >= 1 && n <= 20 && (ring == 'T' || ring == 'D' || ring == 'S')) {
    if (ring == 'T' && z_.bMstIn[p]) z_.bMstIn[p] = false, z_.bMstInOpened = true;
    if (ring == 'D') openDouble();
    points = (ring == 'T' ? 3 : ring == 'D' ? 2 : 1) * n;
    text = std::string(ring == 'T' ? "TRIPLE " : ring == 'D' ? "DOUBLE " : "SINGLE ") + std::to_string(n);
    sound = s.HitSoundId(ring == 'T' ? kSndCupTriple : ring == 'D' ? kSndCupDouble : kSndCupSingle, n);
  } else {
    text = strSeg == kSegMiss ? "0" : "";
  }
  if (IsBull(strSeg) && NoBull(iPlayer)) points = 0, sound = 0;
  if (z_.bDblIn[p] || z_.bMstIn[p]) points = 0, text = "0", sound = 0;

  d.lblCount[iDart].SetText(text);
  s.iScore[p] -= points;
  d.lblScore.SetText(std::to_string(s.iScore[p]));
  d.lblPlayerCount[iPlayer].SetText(std::to_string(s.iScore[p]));
  s.iDartScore[U(iDart)] = points;
  const int turn = s.iDartScore[1] + s.iDartScore[2] + s.iDartScore[3];
  d.lblRoundScore.SetText(std::to_string(turn));
  if (iRound >= 1 && iRound <= kZeroOneRounds) z_.iRoundScore[p][U(iRound)] = turn;
  s.strDartSeg[U(iDart)] = strSeg;
  d.lblDart.SetText(std::to_string(iDart));
  s.ShowRoundList(iPlayer, iRound, iDart, false);

  const int left = s.iScore[p];
  const bool isDouble = ring == 'D' || (s.bFatBull && strSeg == kSegOuterBull);
  bool finished = false;
  bool bust = false;
  if (z_.bDblOut[p]) {
    finished = left == 0 && isDouble;
    bust = !finished && left < 2;
  } else if (z_.bMstOut[p]) {
    finished = left == 0 && (isDouble || ring == 'T');
    bust = !finished && left < 2;
  } else {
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
    const bool final = iPlayer == s.iPlayerMax && iRound == s.iMaxRound;
    if (final) s.bResultShown = true;
    s.iTurnDone = 1;
    s.tmrBlink.SetEnabled(true, s.NowMs());
    AwardCheck(iPlayer, finished || final);
    s.CheckShanghai();
    if (finished) EndGameZeroOne(iPlayer, iRound, iDart, false);
    else if (final) EndGameZeroOne(iPlayer, iRound, iDart, true);
    return;
  }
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
  Scorer& s = s_;
  const std::string& a = s.strDartSeg[1];
  const std::string& b = s.strDartSeg[2];
  const std::string& c = s.strDartSeg[3];
  const int sum = s.iDartScore[1] + s.iDartScore[2] + s.iDartScore[3];
  const bool scored = s.iDartScore[3] > 0;
  auto all = [&](std::string_view code) { return a == code && b == code && c == code; };
  auto bull = [](const std::string& seg) { return seg.size() == 3 && seg.ends_with("BL"); };
  const bool alike = a == b && b == c && (SegmentRing(a) == 'T' || SegmentRing(a) == 'D');
  struct Row {
    bool holds;
    int sound;
    int kind;
  };
  const Row rows[] = {
      {all("DBL") && scored, kSndBlack, 30},
      {bull(a) && bull(b) && bull(c) && scored, kSndHat, 20},
      {all("T20") && scored, kSndTon80, 40},
      {alike && scored, kSndBed, 10},
      {sum >= 151, kSndHighTon, 70},
      {sum >= 101, kSndLowTon, 60},
  };
  const bool allowed = matchEnds ? s.settings().On(Setting::kLastRound) : true;
  for (const Row& row : rows)
    if (row.holds) {
      s.ShowAward(player, row.sound, row.kind, allowed);
      return;
    }
}

void ZeroOneGame::TakeStats(int a, int r, bool full) {
  Scorer& s = s_;
  MatchStatistics& st = s.stats;
  const bool countBusts = s.settings().On(Setting::kStatsBust);
  auto& single = full ? st.sngStatsFull : st.sngStats80;
  auto& dbl = full ? st.sngStatsFullDbl : st.sngStats80Dbl;
  auto& trio = full ? st.sngStatsFullTrio : st.sngStats80Trio;
  for (int p = 1; p <= s.iPlayerMax; ++p) {
    const std::size_t pi = U(p);
    const int n = p <= a ? r : r - 1;
    double total = 0;
    std::array<double, 4> dblTotal{}, trioTotal{};  // by class 1..2 and 1..3
    std::array<int, 4> dblBusts{}, trioBusts{};
    for (int k = 1; k <= std::min(r, kZeroOneRounds); ++k) {
      const int v = z_.iRoundScore[pi][U(k)];
      const std::size_t half = k % 2 == 1 ? 1 : 2;
      const std::size_t third = k % 3 == 0 ? 3 : U(k % 3);
      total += v;
      dblTotal[half] += v;
      trioTotal[third] += v;
      if (s.HistSeg(p, k, 1) == kBust) {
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
    single[pi] = CalcStatsAverage(total, n, z_.iBustCount[pi], countBusts);
    dbl[1][pi] = CalcStatsAverage(dblTotal[1], odd, dblBusts[1], countBusts);
    dbl[2][pi] = CalcStatsAverage(dblTotal[2], even, dblBusts[2], countBusts);
    trio[1][pi] = CalcStatsAverage(trioTotal[1], first, trioBusts[1], countBusts);
    trio[2][pi] = CalcStatsAverage(trioTotal[2], second, trioBusts[2], countBusts);
    trio[3][pi] = CalcStatsAverage(trioTotal[3], third, trioBusts[3], countBusts);
  }
}

void ZeroOneGame::Get01Stats(int a, int r) {
  Scorer& s = s_;
  MatchStatistics& st = s.stats;
  bool below = false, out = false;
  for (int p = 1; p <= s.iPlayerMax; ++p) {
    below = below || s.iScore[U(p)] < z_.iDefScore / 5.0;
    out = out || s.iScore[U(p)] == 0;
  }
  if (!st.bStats80Fixed && (s.bResultShown || below)) {
    st.bStats80Fixed = true;
    TakeStats(a, r, false);
  }
  if (!st.bStatsFullFixed && (s.bResultShown || out)) {
    st.bStatsFullFixed = true;
    TakeStats(a, r, true);
  }
}

int ZeroOneGame::CountDarts(int p, int e, int r, int lastDart) const {
  const int lastRound = p > e ? r - 1 : r;
  int darts = 0;
  for (int k = 1; k <= lastRound; ++k)
    for (int dart = 1; dart <= 3; ++dart) {
      if (p == e && k == r && dart > lastDart) break;
      const std::string& seg = s_.HistSeg(p, k, dart);
      if (!seg.empty() && seg != kBust && seg != kBustSlot) ++darts;
    }
  return darts;
}

std::string ZeroOneGame::RuleLine(int p) const {
  const std::size_t pi = U(p);
  std::string line = s_.bHandicap ? "ZERO ONE [Handycap] " : "ZERO ONE ";
  line += std::string(FindZeroOneKind(s_.iGameKind)->label);
  line += s_.bFatBull ? " [ FatBull " : NoBull(p) ? " [ NoBulls " : " [ BullSeparate ";
  if (z_.bDblInRule[pi]) line += "DoubleIn ";
  else if (z_.bMstInRule[pi]) line += "MasterIn ";
  if (z_.bDblOut[pi]) line += "DoubleOut ";
  else if (z_.bMstOut[pi]) line += "MasterOut ";
  return line + "]";
}

std::string ZeroOneGame::GameCode(int p) const {
  const std::size_t pi = U(p);
  std::string code(FindZeroOneKind(s_.iGameKind)->codePrefix);
  code += s_.bFatBull ? 'F' : NoBull(p) ? 'N' : 'S';
  code += z_.bDblInRule[pi] ? 'D' : z_.bMstInRule[pi] ? 'M' : 'S';
  code += z_.bDblOut[pi] ? 'D' : z_.bMstOut[pi] ? 'M' : 'S';
  return code;
}

void ZeroOneGame::EndGameZeroOne(int iPlayer, int iRound, int iDart, bool bRoundLimit) {
  Scorer& s = s_;
  Display& d = s.display();
  Get01Stats(iPlayer, iRound);
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);
  d.btnUtil.SetEnabled(false);
  StoreTurn(iPlayer, iRound);
  s.iRound = 0;
  s.iPlayerNum = 0;
  s.ClearStatsRecord();
  s.FillStatsCommon();

  int winner = 1;
  for (int p = 2; p <= s.iPlayerMax; ++p)
    if (s.iScore[U(p)] < s.iScore[U(winner)]) winner = p;

  static constexpr std::array<const char*, 6> kVsLines = {
      "   V.S: SINGLES        = ", "      : DOUBLES FIRST  = ", "      : DOUBLES SECOND = ",
      "      : TRIOS   FIRST  = ", "      : TRIOS   SECOND = ", "      : TRIOS   THIRD  = "};
  static constexpr std::array<const char*, 6> kVsFields = {"VS_STATS:SINGLES=", ":DOUBLES FIRST=", ":DOUBLES SECOND=",
                                                           ":TRIOS FIRST=",     ":TRIOS SECOND=",  ":TRIOS THIRD="};
  const MatchStatistics& st = s.stats;
  for (int p = 1; p <= s.iPlayerMax; ++p) {
    const std::size_t pi = U(p);
    auto set = [&](int field, std::string value) { s.strStatsField[U(field)][pi] = std::move(value); };
    const int darts = CountDarts(p, iPlayer, iRound, iDart);
    const double perDart = darts > 0 ? static_cast<double>(z_.iDefScore - s.iScore[pi]) / darts : 0.0;
    const std::string stats80 = FormatFixed(st.sngStats80[pi], 3, 1, false, false);
    const std::string ave = FormatFixed(perDart, 3, 2, true, false);
    s.stats.sngStats80Shown[pi] = LeadingNumber(stats80);
    s.stats.sngPerDart[pi] = LeadingNumber(ave);
    z_.iWinnerDarts[pi] = p == winner ? darts : 0;
    s.stats.iRankValue[pi] = p == winner ? 1000 - darts : 0;

    const std::string ruleLine = RuleLine(p);
    std::string text = ruleLine + kCrLf;
    text += "Player:" + std::to_string(p) + " (" + d.lblPlayerLabel[p].text + ")" + (p == winner ? " [WIN]" : "") + kCrLf;
    text += " SCORE:" + std::to_string(s.iScore[pi]) + kCrLf;
    text += " STATS:" + stats80 + " (80%STATS[Point Per Round])" + kCrLf;
    std::string vsField;
    if (s.iPlayerMax == 2) {
      const std::array<double, 6> values = {st.sngStats80[pi],     st.sngStats80Dbl[1][pi], st.sngStats80Dbl[2][pi],
                                            st.sngStats80Trio[1][pi], st.sngStats80Trio[2][pi], st.sngStats80Trio[3][pi]};
      for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string v = TrimBlanks(FormatFixed(values[i], 3, 1, false, false));
        text += kVsLines[i] + v + kCrLf;
        vsField += kVsFields[i] + v;
      }
    }
    text += "   AVE:" + ave + " (100%STATS[Point Per Dart])" + kCrLf;
    if (p == winner) text += " DARTS:" + std::to_string(darts) + kCrLf;
    text += "  BUST:" + std::to_string(z_.iBustCount[pi]) + kCrLf;
    for (int k = 1; k <= iRound; ++k)
      text += " ROUND:" + TwoDigits(k) + "[" + s.HistSeg(p, k, 1) + "," + s.HistSeg(p, k, 2) + "," + s.HistSeg(p, k, 3) + "]" + kCrLf;
    if (ResultScreen* screen = s.resultScreen()) text += screen->AwardSummary(p, false);
    s.strResultText[pi] = text;

    set(kFieldGameKind, GameCode(p));
    set(kFieldGameName, ruleLine);
    set(kFieldPlayerNum, std::to_string(p));
    set(kFieldPlayerMax, std::to_string(s.iPlayerMax));
    set(kFieldPlayerWin, p == winner ? "\xE2\x97\x8B" : "\xC3\x97");
    set(kFieldScore, std::to_string(s.iScore[pi]));
    set(kFieldScoreAvg80, stats80);
    set(kFieldScoreAvg100, ave);
    set(kFieldMarkAvg80, "0");
    set(kFieldMarkAvg100, "0");
    set(kFieldDartsHit, "0");
    set(kFieldHitPer, "0");
    set(kFieldRound, std::to_string(iRound));
    set(kFieldDarts, std::to_string(darts) + (p == winner ? "" : "#"));
    set(kFieldDartsLost, std::to_string(z_.iBustCount[pi]) + "[BUST]");
    if (s.iPlayerMax == 2) set(kFieldTemp02, vsField);
  }
  s.ShowShootAt(bRoundLimit ? winner : iPlayer);
  d.lblFooter.SetText(s.PlayerLabel(winner) + " WINS!!");
  s.Pump(0);
  s.PlaySoundById(kSndDartsOut);
  d.lblFooter.SetText(std::to_string(z_.iWinnerDarts[U(winner)]) + " DARTS");
  d.chkStatsHold.SetChecked(false);
  if (ResultScreen* screen = s.resultScreen()) {
    screen->ShowStatsScreen(false);
    screen->UpdateRankings(true, false);
  }
  s.FinishEndGame(true);
}

void ZeroOneGame::ClearTurnDarts(int player, int round) {
  Display& d = s_.display();
  for (int k = 1; k <= 3; ++k) {
    s_.iDartScore[U(k)] = 0;
    s_.strDartSeg[U(k)].clear();
    s_.SetHist(player, round, k, 0, "");
    d.lblCount[k].SetText("");
  }
  // The retried turn starts from nothing: a turn closed before its first new dart adds nothing.
  if (round >= 1 && round <= kZeroOneRounds) z_.iRoundScore[U(player)][U(round)] = 0;
}

void ZeroOneGame::ResetRound() {
  const int a = s_.iPlayerNum;
  const int r = s_.iRound;
  if (a < 1 || a > 4) return;
  const std::size_t pa = U(a);
  ClearTurnDarts(a, r);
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
  s_.iScore[pa] = s_.iRoundStartScore[pa];
}

bool ZeroOneGame::SetUpHandicap() {
  Scorer& s = s_;
  Display& d = s.display();
  HandicapWindow window(s.host());
  window.SetUpWindow3(s.iPlayerMax, true, z_.iDefScore);
  s.host().ShowHandicapWindow(window);
  // A window closed any other way leaves the start scores as they are.
  if (!window.Closed()) window.ClickCancel();
  s.bHandicap = false;
  for (int p = 1; p <= 4; ++p) {
    const std::size_t pi = U(p);
    const int score = window.iHandicap[pi][kHandicapScore];
    z_.iStartScore[pi] = s.iScore[pi] = s.iRoundStartScore[pi] = score;
    d.lblPlayerCount[p].SetText(std::to_string(score));
    if (score != z_.iDefScore) s.bHandicap = true;
  }
  d.lblScore.SetText(std::to_string(s.iScore[U(s.iPlayerNum)]));
  ShowRule(s.iPlayerNum);
  return window.bSwapNames;
}

}  // namespace quiverly
