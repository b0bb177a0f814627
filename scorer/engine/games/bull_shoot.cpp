/*
 * Runs the Bull Shoot practice game on the shared match record and display. StartTurn advances
 * player and round; when no player is set, it starts a new match through NewMatch. ScoreDart reads
 * the variant from the option boxes on every dart and updates counters, score and labels. It calls
 * AwardCheck after the third dart, and EndGame once the variant's count or the last turn is
 * reached. EndGame sets round and player back to zero, so the next StartTurn begins a new match.
 * The random-segment helpers keep the current target in strRandomSeg_, which ScoreDart compares
 * each dart against before drawing the next.
 */
#include "scorer/engine/games/bull_shoot.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "common/segments.h"
#include "common/text_format.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/effects/effect_kinds.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/games/match_start.h"
#include "scorer/engine/games/match_end.h"
#include "scorer/engine/host.h"
#include "scorer/engine/settings.h"
#include "scorer/engine/sounds.h"

namespace quiverly {

namespace {
std::size_t U(int i) { return static_cast<std::size_t>(i); }

// Bounds for the round-limit setting in NewMatch: a setting of 5 becomes 20, and one of 5000
// becomes 1000.
constexpr int kFewestRounds = 20;
constexpr int kMostRounds = 1000;
constexpr int kTargetFontSize = 120;
constexpr int kTargetTop = 3560;
constexpr int kTargetHeight = 2695;
constexpr std::int32_t kShootAtColour = 0x808080;
constexpr int kCricketFrameTop = 3200;
constexpr int kCricketFrameHeight = 3495;
constexpr int kMarkEffectTop = 120;
constexpr int kCricketBullSlot = 6;
// Draws span 1..256 but the blocks cover only 1..234, so a draw above 234 yields no text and
// DrawRandomSegment draws again.
constexpr int kRandomDraws = 256;
constexpr const char* kHeader =
    "  ROUND                                                                                          DART";

// The draws 1..234 in blocks of twenty (the bulls at the end): the text before the number and
// the first draw of the block.
struct Block {
  // A draw k inside first..last shows the block's text followed by k - first + 1. For example, 25
  // lies in 21..40 and gives DOUBLE 5.
  int first;
  int last;
  const char* text;  // followed by the number, except for the bulls
  bool numbered;
};
// The bull texts take 14 of the 234 usable draws: ten give BULL, three S-BULL and one D-BULL.
constexpr std::array<Block, 14> kBlocks = {{
    {1, 20, "ANY ", true},       {21, 40, "DOUBLE ", true},   {41, 60, "SINGLE ", true},
    {61, 80, "TRIPLE ", true},   {81, 100, "SINGLE ", true},  {101, 120, "ANY ", true},
    {121, 140, "DOUBLE ", true}, {141, 160, "ANY ", true},    {161, 180, "TRIPLE ", true},
    {181, 200, "SINGLE ", true}, {201, 220, "ANY ", true},    {221, 230, "BULL", false},
    {231, 233, "S-BULL", false}, {234, 234, "D-BULL", false},
}};

// Strips the blanks of the last two characters ("ANY 5" -> "5", "ANY 15" -> "15").
std::string LastTwo(const std::string& text) {
  std::string tail = text.size() >= 2 ? text.substr(text.size() - 2) : text;
  tail.erase(std::remove(tail.begin(), tail.end(), ' '), tail.end());
  return tail;
}

std::string Percent(int part, int whole, int width, int decimals) {
  if (whole <= 0) return "---";  // nothing thrown: no rate to show
  // The rate is part over whole as a percentage with a percent sign appended; 3 of 12 gives 25
  // before formatting.
  return FormatFixed(static_cast<double>(part) / whole * 100, width, decimals, true, false) + "%";
}
}  // namespace

// Each numbered block restarts at 1, so both 1..20 and 101..120 give ANY 1 to ANY 20. A k outside
// 1..234 matches no block and gives the empty text.
std::string RandomSegmentText(int k) {
  for (const Block& b : kBlocks)
    if (k >= b.first && k <= b.last) return b.numbered ? b.text + std::to_string(k - b.first + 1) : b.text;
  return "";
}

std::string DrawRandomSegment(Random& random, const std::string& current) {
  for (;;) {
    // Next scaled by 256, floored and raised by one gives 1..256. The loop repeats on an empty
    // text or on the current target, so two successive targets are never the same.
    const int k = static_cast<int>(IntFloor(kRandomDraws * random.Next())) + 1;
    const std::string text = RandomSegmentText(k);
    if (!text.empty() && text != current) return text;
  }
}

// Classifies by the leading word. A text without any of the four words, each bull text included,
// counts as a bull target.
SegmentTargetKind TargetKind(const std::string& target) {
  if (target.starts_with("ANY")) return kTargetAny;
  if (target.starts_with("TRIPLE")) return kTargetTriple;
  if (target.starts_with("DOUBLE")) return kTargetDouble;
  if (target.starts_with("SINGLE")) return kTargetSingle;
  return kTargetBull;
}

// A dart matches its target exactly. A BULL target also accepts any text ending in BULL. An ANY
// target compares only the number in the last two characters, so ANY 5 accepts SINGLE 5 and TRIPLE
// 5 but not DOUBLE 15.
bool HitsTarget(const std::string& target, const std::string& dartText) {
  if (dartText == target) return true;
  if (target == "BULL" && dartText.ends_with("BULL")) return true;
  return target.starts_with("ANY") && LastTwo(target) == LastTwo(dartText);
}

std::string BullShootGame::GetRandomSegment(bool bNew) {
  // Keeps the current target unless a new one is asked for or none is held. A new draw is passed
  // the old target, so it cannot repeat it.
  if (!bNew && !strRandomSeg_.empty()) return strRandomSeg_;
  strRandomSeg_ = DrawRandomSegment(s_.random(), strRandomSeg_);
  return strRandomSeg_;
}

BullShootGame::Variant BullShootGame::CurrentVariant() const {
  const Display& d = s_.display();
  // The cricket option is tested before the random-segment one, so with both checked the game
  // plays CRICKET NUMBER; with neither it plays BULL.
  if (d.chkOption[0].checked) return Variant::kCricketNumber;
  if (d.chkOption[5].checked) return Variant::kRandomSegment;
  return Variant::kBull;
}

// The count comes from settings on every call, so ScoreDart's limit check always uses the current
// setting.
int BullShootGame::Limit(Variant v) const {
  switch (v) {
    case Variant::kCricketNumber: return s_.settings().Int(Setting::kMaxMark);
    case Variant::kRandomSegment: return s_.settings().Int(Setting::kMaxHit);
    case Variant::kBull: break;
  }
  return s_.settings().Int(Setting::kMaxBull);
}

// Every turn's set-up: the header without the round score, the target line clear of the score.
void BullShootGame::PrepareBoard() {
  Display& d = s_.display();
  PlaceShootAt(d, kShootAtTop, false);
  PlaceWideRoundScore(d);
  d.lblHeader[1].SetText(kHeader);
}

void BullShootGame::ShowTarget(int player, bool /*turnStart*/) {
  Display& d = s_.display();
  const Variant v = CurrentVariant();
  const int limit = Limit(v);
  // The random variant turns lblScore into a large target display in place of a score. A new
  // target is drawn only while a player is set; EndGame leaves iPlayerNum at zero.
  if (v == Variant::kRandomSegment) {
    d.lblScore.SetFontSize(kTargetFontSize);
    d.lblScore.SetTop(kTargetTop);
    d.lblScore.SetHeight(kTargetHeight);
    if (m_.iPlayerNum != 0) d.lblScore.SetText(GetRandomSegment(true));
    d.lblShootAt.SetText("SHOOT AT SEGMENT");
    d.lblRoundScore.SetText("[TRANSCEND " + std::to_string(limit) + " HIT]");
  } else {
    // The other variants show the player's running count of marks or bulls.
    d.lblScore.SetText(std::to_string(m_.iScore[player]));
    const bool cricket = v == Variant::kCricketNumber;
    d.lblShootAt.SetText(cricket ? "SHOOT AT CRICKET NUMBER" : "SHOOT AT BULL");
    d.lblRoundScore.SetText("[TRANSCEND " + std::to_string(limit) + (cricket ? " MARK]" : " BULL]"));
  }
  d.lblShootAt.SetForeColor(kShootAtColour);
}

void BullShootGame::NewMatch() {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  PrepareMatchBoard(s);
  m.iRound = 1;
  m.iPlayerNum = 1;
  m.iMaxRound = std::clamp(s.settings().Int(Setting::kRtcMaxRound), kFewestRounds, kMostRounds);
  m.ResetMatchHistory(m.iMaxRound);
  // Bull Shoot scores every bull at 50 in ScoreDart, inner or outer.
  m.bFatBull = true;
  MatchStatistics& st = m.stats;
  for (int j = 1; j <= 4; ++j) {
    m.iScore[j] = 0;
    m.iRoundStartScore[j] = 0;
    // All four player slots are cleared, not just those up to iPlayerMax, so no counts remain from
    // an earlier match with more players.
    st.iHitCount[j] = st.iMissCount[j] = st.iOutBullCount[j] = st.iInBullCount[j] = 0;
    st.iLostByKind[j].fill(0);
    d.lblPlayerCount[j].SetText("0");
  }
  for (int k = 1; k <= 3; ++k) m.iDartMarkCount[k] = 0;
  // Clearing the target makes the first GetRandomSegment of the match draw a new one instead of
  // reusing the previous match's last target.
  strRandomSeg_.clear();
  s.random().SeedFromClock();
  // Seven labels and, per player, seven mark pictures: the numbers 20 down to 15 and the bull.
  for (int k = 0; k < 7; ++k) d.lblCriNumber[k].SetVisible(false);
  for (int p = 1; p <= 4; ++p)
    for (int k = 0; k < 7; ++k) d.picMarks[p][k].SetVisible(false);
  d.fraCricketNumber.SetTop(kCricketFrameTop);
  d.fraCricketNumber.SetHeight(kCricketFrameHeight);
  for (int k = 1; k <= 3; ++k) d.picEffect[k].SetTop(kMarkEffectTop);
  d.lblShootAt.SetVisible(true);
}

void BullShootGame::StartTurn(bool bRetry) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  s.OpenTurnControls(/*utilEnabled=*/false);
  const bool firstTurn = m.iPlayerNum == 0;
  // Before moving on, the previous player's unthrown darts are charged; a turn left after one dart
  // adds two misses. On a retry the same player keeps the turn.
  if (!firstTurn) {
    // Darts not thrown count as misses.
    m.stats.iMissCount[m.iPlayerNum] += 3 - std::clamp(m.iDartCount, 0, 3);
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
  // The match ends when the round passes the limit just as play returns to player 1, so every
  // player gets the same number of rounds.
  if (m.iRound > m.iMaxRound && m.iPlayerNum == 1) {
    EndGame(m.iPlayerNum, m.iRound, 0);
    return;
  }
  // These per-turn mark counts are what AwardCheck reads after the third dart.
  iTurnMarks_ = 0;
  iMarkDarts_ = 0;
  for (int i = 1; i <= 3; ++i) {
    m.iDartMarkCount[i] = 0;
    m.iDartScore[i] = 0;
    m.strDartSeg[i].clear();
    d.lblCount[i].SetText("");
  }
  d.lblHeader[2].SetText("");
  d.lblPrediction[0].SetText("");
  d.lblPrediction[1].SetText("");
  // The first turn skips the REMOVE DARTS prompt.
  if (!firstTurn) d.lblFooter.SetText("REMOVE DARTS");
  d.lblRound.SetText(s.FormatRoundLabel(m.iRound, m.iMaxRound));
  d.lblScoreAll.SetText("");
  m.iDartCount = 0;
  s.ShowShootAt(m.iPlayerNum);
  s.BeginTurnHold(bRetry, firstTurn);
}

void BullShootGame::ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  // Player and dart numbers outside 1..4 and 1..3 are ignored, since they index the per-player and
  // per-dart arrays.
  if (iPlayer < 1 || iPlayer > 4 || iDart < 1 || iDart > 3) return;
  Display& d = s.display();
  MatchStatistics& st = m.stats;
  const Variant v = CurrentVariant();
  const bool cricket = v == Variant::kCricketNumber;
  const bool random = v == Variant::kRandomSegment;
  const bool inBullSound = s.settings().On(Setting::kInBullSound);
  auto& marks = m.iMarkTotal[iPlayer];
  int sound = kSndBullShootMiss;
  int points = 0;
  int c = 0;  // the dart's marks, for the marks effect
  std::string text;
  // A bull scores 50 whether inner or outer. The inner bull counts two cricket marks and the outer
  // bull one, both stored in slot 6, after the six numbers.
  if (IsBull(strSeg)) {
    const bool inner = strSeg == kSegInnerBull;
    points = 50;
    // Without the in-bull sound setting, both bulls show as BULL and play the same sound.
    text = inBullSound ? (inner ? "D-BULL" : "S-BULL") : "BULL";
    sound = inner && inBullSound ? kSndInBull : kSndBull;
    c = inner ? 2 : 1;
    if (cricket) marks[kCricketBullSlot] += c;
    // Only the BULL variant splits bulls into inner and outer counts for its result. In RANDOM
    // SEGMENT, hits and misses are counted against the target further down instead.
    if (v == Variant::kBull) ++(inner ? st.iInBullCount[iPlayer] : st.iOutBullCount[iPlayer]);
    if (!random) ++st.iHitCount[iPlayer];
  } else {
    const char r = SegmentRing(strSeg);
    const int n = SegmentNumber(strSeg);
    // Ring letters T, D and S give factors 3, 2 and 1. Any other letter gives 0 and the dart is
    // treated as off the board.
    const int ring = r == 'T' ? 3 : r == 'D' ? 2 : r == 'S' ? 1 : 0;
    if (ring == 0 || n < 1 || n > 20) {
      // A miss off the board is neither a hit nor a miss of the bull or the numbers.
      text = "0";
    } else {
      text = std::string(ring == 3 ? "TRIPLE " : ring == 2 ? "DOUBLE " : "SINGLE ") + std::to_string(n);
      points = n * ring;
      // In CRICKET NUMBER, 20 maps to slot 0 and 15 to slot 5, matching the order of the result
      // lines; a triple 17 adds three marks to slot 3.
      if (cricket && n >= 15) {
        marks[U(20 - n)] += ring;
        ++st.iHitCount[iPlayer];
        sound = s.HitSoundId(ring == 3 ? 8 : ring == 2 ? 9 : 10, n);
        c = ring;
      } else if (!random) {
        ++st.iMissCount[iPlayer];
      }
    }
  }
  // The target compared is the one shown before this dart. A hit adds one to the score and to the
  // marks slot of its kind; a miss adds one to the lost count of that kind.
  if (random) {
    const std::string& target = strRandomSeg_;
    const SegmentTargetKind kind = TargetKind(target);
    if (HitsTarget(target, text)) {
      ++st.iHitCount[iPlayer];
      ++m.iScore[iPlayer];
      ++marks[U(kind)];
      const char r = SegmentRing(strSeg);
      const int n = SegmentNumber(strSeg);
      switch (kind) {
        case kTargetAny: sound = s.HitSoundId(r == 'T' ? kSndCupTriple : r == 'D' ? kSndCupDouble : kSndCupSingle, n); break;
        case kTargetBull: sound = strSeg == kSegInnerBull ? kSndInBull : kSndBull; break;
        case kTargetTriple: sound = s.HitSoundId(kSndCupTriple, n); break;
        case kTargetDouble: sound = s.HitSoundId(kSndCupDouble, n); break;
        case kTargetSingle: sound = s.HitSoundId(kSndCupSingle, n); break;
      }
    } else {
      ++st.iMissCount[iPlayer];
      ++st.iLostByKind[iPlayer][U(kind)];
    }
  }
  d.lblCount[iDart].SetText(text);
  iTurnMarks_ += c;
  m.iDartMarkCount[iDart] = c;
  if (c > 0) ++iMarkDarts_;
  // Score growth per variant: CRICKET NUMBER adds the dart's marks, BULL adds one per bull of
  // either kind, and RANDOM SEGMENT has already added one per hit above.
  if (cricket) m.iScore[iPlayer] += c;
  if (v == Variant::kBull && IsBull(strSeg)) ++m.iScore[iPlayer];
  // After darts 1 and 2 the next target is drawn and shown; after the third dart the display is
  // cleared.
  if (random) d.lblScore.SetText(iDart < 3 ? GetRandomSegment(true) : "");
  else d.lblScore.SetText(std::to_string(m.iScore[iPlayer]));
  d.lblPlayerCount[iPlayer].SetText(std::to_string(m.iScore[iPlayer]));
  m.iDartScore[iDart] = points;
  m.strDartSeg[iDart] = strSeg;
  d.lblDart.SetText(std::to_string(iDart));
  s.ShowRoundList(iPlayer, iRound, iDart, false);
  s.Pump(0);
  s.PlaySoundById(sound);

  // Reaching the count, or finishing the final player's final round, ends the match. Award effects
  // then play only when the last-round setting allows.
  const bool reached = m.iScore[iPlayer] >= Limit(v);
  const bool lastTurn = iPlayer == m.iPlayerMax && iRound == m.iMaxRound;
  bool allowed = true;
  if (reached || lastTurn) {
    m.bResultShown = true;
    allowed = s.settings().On(Setting::kLastRound);
  }
  // A third dart completes the turn and is checked for awards before any ending. Reaching the
  // count with dart 1 or 2 ends the match at once, with no award check.
  if (iDart == 3) {
    m.iTurnDone = 1;
    s.StartBlink();
    AwardCheck(iPlayer, allowed);
    if (reached || lastTurn) {
      EndGame(iPlayer, iRound, 3);
      return;
    }
  } else if (reached) {
    EndGame(iPlayer, iRound, iDart);
    return;
  }
  d.btnUtil.SetEnabled(false);
}

// Picks at most one award from the three stored segments and the turn's marks, testing from three
// DBL segments down to five marks from two marking darts. In CRICKET NUMBER, a three-in-a-bed that
// made exactly 6 or 9 marks also raises the matching marks award.
void BullShootGame::AwardCheck(int player, bool allowed) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  const bool cricket = CurrentVariant() == Variant::kCricketNumber;
  const std::string& a = m.strDartSeg[1];
  const std::string& b = m.strDartSeg[2];
  const std::string& c = m.strDartSeg[3];
  auto all = [&](std::string_view code) { return a == code && b == code && c == code; };
  const bool bulls = IsBull(a) && IsBull(b) && IsBull(c);
  // Alike means three identical triples or doubles; horse needs three different triples of 15 to
  // 20.
  const bool alike = a == b && b == c && (SegmentRing(a) == 'T' || SegmentRing(a) == 'D');
  auto highTriple = [](const std::string& seg) { return SegmentRing(seg) == 'T' && SegmentNumber(seg) >= 15; };
  const bool horse = highTriple(a) && highTriple(b) && highTriple(c) && a != b && b != c && a != c;
  const int marks = iTurnMarks_;
  int sound = 0, kind = 0;
  if (all("DBL")) sound = kSndBlack, kind = kEffectBlack;
  else if (bulls) sound = kSndHat, kind = kEffectHat;
  else if (all("T20") && cricket) sound = kSndTon80, kind = kEffectTon80;
  else if (alike && cricket) sound = kSndBed, kind = kEffectBed;
  else if (horse && cricket) sound = kSndHorse, kind = kEffectHorse;
  else if ((marks == 9 && iMarkDarts_ == 3) || (marks > 4 && iMarkDarts_ == 3)) sound = kSnd9Count, kind = kEffectMarks;
  else if (marks > 4 && iMarkDarts_ == 2) sound = kSnd5Count, kind = kEffectMarks;
  if (sound == 0) return;
  auto raise = [&](Award award) {
    ++m.iAwardCount[player][U(award)];
    m.bAwardThisTurn[U(award)] = true;
  };
  if (sound == kSndBed && cricket && (marks == 6 || marks == 9)) raise(marks == 6 ? kAwardMarks6 : kAwardMarks9);
  if (kind == kEffectMarks) {
    // The marks effect raises the award for its exact count: 7 marks gives kAwardMarks5 plus 2. A
    // count outside 5..9 shows nothing.
    if (marks < 5 || marks > 9) return;
    raise(static_cast<Award>(kAwardMarks5 + marks - 5));
    d.lblFooter.SetText(std::to_string(marks) + " MARKS!!!");
    // The marks effect shows the number frame while it plays.
    d.fraCricketNumber.SetVisible(true);
    s.ShowAward(player, sound, kind, allowed);
    d.fraCricketNumber.SetVisible(false);
    return;
  }
  s.ShowAward(player, sound, kind, allowed);
}

// Builds the player's result lines for the variant from the match statistics, each line ended by
// kCrLf. The award summary is appended when a result screen exists.
std::string BullShootGame::ResultText(int i, Variant v) {
  const MatchStatistics& st = m_.stats;
  const auto& marks = m_.iMarkTotal[i];
  const int hits = st.iHitCount[i];
  const int misses = st.iMissCount[i];
  const std::string maxBull = std::to_string(s_.settings().Int(Setting::kMaxBull));
  std::string text;
  auto line = [&](const std::string& head, const std::string& value) { text += head + value + kCrLf; };
  switch (v) {
    case Variant::kCricketNumber: {
      line("BULL SHOOT (CRICKET NUMBER)", "");
      line("Player:" + std::to_string(i) + " (" + s_.display().lblPlayerLabel[i].text + ")", "");
      line("  NEED:", std::to_string(s_.settings().Int(Setting::kMaxMark)) + " MARKS");
      static constexpr const char* kHeads[] = {"    20:", "    19:", "    18:", "    17:", "    16:", "    15:", "  BULL:"};
      int all = 0;
      for (int k = 0; k < 7; ++k) {
        line(kHeads[k], std::to_string(marks[U(k)]));
        all += marks[U(k)];
      }
      const int darts = hits + misses;
      // Marks per three darts: 30 marks over 60 darts gives 1.50. The darts include the unthrown
      // ones that StartTurn counted as misses.
      line(" STATS:", darts > 0 ? FormatFixed(static_cast<double>(all) / darts * 3, 1, 2, true, false) : "---");
      break;
    }
    case Variant::kBull: {
      const int outer = st.iOutBullCount[i], inner = st.iInBullCount[i];
      line("BULL SHOOT (BULL)", "");
      line("Player:" + std::to_string(i) + " (" + s_.display().lblPlayerLabel[i].text + ")", "");
      line("  NEED:", maxBull + " BULLS");
      line("  LOST:", std::to_string(misses));
      line("S-BULL:", std::to_string(outer));
      line("D-BULL:", std::to_string(inner));
      // The bull hit rate over all darts in the BULL variant: 4 bulls and 12 misses give 25 before
      // formatting.
      line("   PER:", Percent(outer + inner, outer + inner + misses, 3, 1));
      break;
    }
    case Variant::kRandomSegment: {
      line("BULL SHOOT (RANDOM SEGMENT)", "");
      line("Player:" + std::to_string(i) + " (" + s_.display().lblPlayerLabel[i].text + ")", "");
      line("  NEED:", maxBull + " BULLS");
      struct Kind {
        const char* heading;
        SegmentTargetKind kind;
      };
      static constexpr Kind kKinds[] = {{"On Single", kTargetSingle}, {"On Double", kTargetDouble},
                                        {"On Triple", kTargetTriple}, {"On BULL", kTargetBull},
                                        {"On Number", kTargetAny}};
      // In RANDOM SEGMENT the marks array holds the hits per target kind, filled in ScoreDart, and
      // iLostByKind holds the misses.
      for (const Kind& k : kKinds) {
        const int lost = st.iLostByKind[i][U(k.kind)];
        const int hit = marks[U(k.kind)];
        line(k.heading, "");
        line("  LOST:", std::to_string(lost));
        line("   HIT:", std::to_string(hit));
        line("   PER:", FormatPercent(hit, lost, 3, 0));
      }
      line("Total", "");
      line("  LOST:", std::to_string(misses));
      line("   HIT:", std::to_string(hits));
      line("   PER:", Percent(hits, hits + misses, 3, 1));
      break;
    }
  }
  if (ResultScreen* screen = s_.resultScreen()) text += screen->AwardSummary(i, false);
  return text;
}

void BullShootGame::EndGame(int /*iPlayer*/, int /*iRound*/, int /*iDart*/) {
  MatchContext& s = s_;
  MatchRecord& m = m_;
  Display& d = s.display();
  d.btnUtil.SetEnabled(false);
  d.lblScoreAll.SetText("");
  d.lblScoreAll.SetVisible(false);
  // Zeroing round and player marks the match as over, so the next StartTurn begins a new match
  // through NewMatch.
  m.iRound = 0;
  m.iPlayerNum = 0;
  int winner = 1;
  // The strict comparison gives a tie to the lower player number.
  for (int i = 2; i <= m.iPlayerMax; ++i)
    if (m.iScore[i] > m.iScore[winner]) winner = i;
  const Variant v = CurrentVariant();
  const char* code = v == Variant::kCricketNumber ? "BS__C__" : v == Variant::kRandomSegment ? "BS__R__" : "BS__B__";
  // No record of its own; the code tells the result screen which game it shows.
  s.ClearStatsRecord();
  // Each player gets the variant's code and result text; HandOverResult then runs with writeStats
  // false.
  for (int i = 1; i <= m.iPlayerMax; ++i) {
    SetField(m, kFieldGameKind, i, code);
    m.strResultText[i] = ResultText(i, v);
  }
  s.ShowShootAt(winner);
  AnnounceWinner(s, winner);
  HandOverResult(s, /*writeStats=*/false);
}

}  // namespace quiverly
