// The computer opponent's rules: its tables, the chart, the landing model, the strategies and the
// dialogs, driven by a generator whose draws the test chooses.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/dialogs/dialog_box.h"
#include "scorer/engine/robo/robo_random.h"
#include "scorer/engine/robo/robo_settings.h"
#include "scorer/engine/robo/strategy.h"
#include "scorer/engine/robo/throw_model.h"
#include "scorer/engine/robo/zero_one_chart.h"

namespace quiverly {
namespace {

// Gives the draws of RoboRandom(100) the test lists (1..100), then fails the test if more are asked.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::initializer_list<int> rnds) {
    for (int r : rnds) values_.push_back((r - 0.5) / 100.0);
  }
  void PushRaw(double v) { values_.push_back(v); }
  double Next() override {
    if (values_.empty()) {
      ADD_FAILURE() << "more draws than scripted";
      return 0.5;
    }
    const double v = values_.front();
    values_.pop_front();
    return v;
  }
  bool Done() const { return values_.empty(); }

 private:
  std::deque<double> values_;
};

std::string Seg(int index) {
  if (index == kAimOUT) return "OUT";
  return SegmentCodeOfIndex(index).value_or("?");
}

std::string Record(const TargetRecord& t) {
  std::string s = Seg(t.aim) + " " + Seg(t.second);
  for (int n : t.nearMiss) s += " " + Seg(n);
  return s + " " + std::to_string(t.weight);
}

// Every recorded match and calibration replays these numbers: the generator draws exactly what
// the standard distribution over the same engine draws.
TEST(SeededRandom, DrawsWhatTheStandardUniformDistributionDraws) {
  for (std::uint32_t seed : {1u, 7u, 4242u}) {
    SeededRandom random(seed);
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(random.Next(), uniform(engine)) << "seed " << seed << ", draw " << i;
  }
}

TEST(RoboChart, RowsByScoreLevelAndStyle) {
  struct Case {
    int score, level;
    bool t20Style;
    const char* record;
  } cases[] = {
      {32, 6, false, "D16 D16 S16 D16 S16 D16 2500"},
      {32, 3, false, "D16 S16 S12 D08 S08 OUT 2500"},
      {32, 7, true, "D16 D16 S16 D16 S16 D16 2500"},  // level 7 plays as level 6 here
      {50, 3, false, "DBL SBL S20 S19 S03 S18 1500"},
      {170, 5, false, "DBL SBL S20 S19 S03 S18 1050"},
      {170, 6, false, "T20 DBL SBL S20 S03 S18 1250"},
      {170, 7, false, "DBL DBL SBL SBL DBL S20 1300"},
      {170, 7, true, "T20 T20 SBL DBL SBL S20 1300"},
      {300, 7, false, "DBL DBL SBL SBL DBL S20 1300"},
      {300, 7, true, "T20 T20 SBL DBL SBL S20 1300"},
      {300, 8, true, "T20 T20 SBL DBL SBL S20 1300"},  // 8 reads as 7
      {1501, 1, false, "DBL SBL S20 S19 S03 S18 1050"},
      {100, 7, true, "SBL SBL T20 DBL S20 D20 1120"},
      {117, 2, false, "T20 SBL D20 S20 T05 T01 1100"},
      {1, 1, false, "S01 S01 T01 S18 S20 S01 2000"},
  };
  for (const Case& c : cases) {
    const auto choice = ChartLookup(c.score, c.level, c.t20Style);
    ASSERT_TRUE(choice) << c.score;
    EXPECT_EQ(Record(choice->first), c.record) << c.score << " at level " << c.level;
    EXPECT_FALSE(choice->second) << c.score;
  }
}

TEST(RoboChart, OnlyOneToSixtyNineAboveOneSixtyTwoHaveNoRecord) {
  EXPECT_EQ(ChartGaps(), (std::vector<int>{163, 164, 165, 166, 167, 168, 169}));
  // No record: T20 everywhere with weight 0.
  ScriptedRandom none({});
  EXPECT_EQ(Record(ChartRecord(none, 165, 4, false)), "T20 T20 T20 T20 T20 T20 0");
}

TEST(RoboChart, TwoRecordsAreSettledByADraw) {
  ScriptedRandom first({50}), second({49});
  EXPECT_EQ(Record(ChartRecord(first, 141, 6, false)), "T17 SBL T07 DBL SBL T17 1050");
  EXPECT_EQ(Record(ChartRecord(second, 141, 6, false)), "T17 DBL SBL T17 S03 S18 1100");
}

TEST(RoboZeroOne, WeightFollowsRoundAndGap) {
  // Level 5, 400 left, 250 behind, first dart of round 15: aim DBL (no T20 steps), the throw-away
  // roll misses, then the gap roll decides between x 1.6 and x 1.3.
  RoboState robo;
  const ZeroOneView v{150, 400, 5, 15, 0, 2, "", ""};
  for (auto [gapRoll, weight] : {std::pair{69, 2016}, std::pair{70, 1638}}) {
    ScriptedRandom r({50, gapRoll});
    const TargetRecord t = ZeroOneTarget(robo, r, v, false);
    EXPECT_EQ(t.aim, kAimDBL);
    EXPECT_EQ(t.weight, weight) << gapRoll;
    EXPECT_TRUE(r.Done());
  }
}

TEST(RoboZeroOne, T20AimIsAdjustedByLevelUnlessSuperStrong) {
  RoboState robo;
  const ZeroOneView v{501, 60, 3, 2, 0, 2, "", ""};  // 60 at level 3: aim T20, weight 1500
  struct Case {
    std::initializer_list<int> rnds;
    const char* aim;
  } cases[] = {
      {{49, 10, 50, 50}, "S20"},     // single, not the double
      {{49, 9, 50, 50}, "D20"},      // single, then the double; throw-away threshold 20 missed
      {{50, 9, 4, 50, 50}, "DBL"},   // kept as T20, turned to the bull, then the inner bull
      {{50, 10, 50, 50}, "T20"},     // kept
      {{50, 10, 4, 50}, "OUT"},      // thrown away
  };
  // Each case ends with the roll of the lead (441 ahead) that divides the weight.
  for (const Case& c : cases) {
    ScriptedRandom r(c.rnds);
    EXPECT_EQ(Seg(ZeroOneTarget(robo, r, v, false).aim), c.aim);
    EXPECT_TRUE(r.Done());
  }
  // Super-strong: no T20 steps and no weight step for the lead; only the throw-away roll.
  ScriptedRandom superMiss({50});
  EXPECT_EQ(Seg(ZeroOneTarget(robo, superMiss, v, true).aim), "T20");
}

TEST(RoboLanding, WildThrowAtLevelOneIsUniformOverTwoHundred) {
  std::map<std::string, int> counts;
  for (int v = 1; v <= 200; ++v) {
    ScriptedRandom r({});
    r.PushRaw((v - 0.5) / 200.0);
    counts[Seg(WildZeroOne(r, 1, 100))]++;
    EXPECT_TRUE(r.Done());
  }
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(counts[Seg(Single(n))], 7) << n;
    EXPECT_EQ(counts[Seg(Double(n))], 1) << n;
    EXPECT_EQ(counts[Seg(Treble(n))], 1) << n;
  }
  EXPECT_EQ(counts["SBL"], 12);
  EXPECT_EQ(counts["DBL"], 4);
  EXPECT_EQ(counts["OUT"], 4);
}

TEST(RoboLanding, WildThrowShiftsTowardsTheTreblesOnlyWhenClose) {
  // v = 5 (S05) may become 15 (S15) at level 7 below 180 with rnd < 67.
  struct Case {
    int level, own, rnd;
    const char* seg;
  } cases[] = {{7, 179, 66, "S15"}, {7, 179, 67, "S05"}, {7, 180, 1, "S05"}, {2, 99, 9, "S15"}, {2, 99, 10, "S05"}};
  for (const Case& c : cases) {
    ScriptedRandom r({c.rnd});
    ScriptedRandom draw({});
    draw.PushRaw(4.5 / 200.0);
    draw.PushRaw((c.rnd - 0.5) / 100.0);
    EXPECT_EQ(Seg(WildZeroOne(draw, c.level, c.own)), c.seg) << c.level << "/" << c.own << "/" << c.rnd;
  }
  ScriptedRandom levelOne({});
  levelOne.PushRaw(4.5 / 200.0);
  EXPECT_EQ(Seg(WildZeroOne(levelOne, 1, 0)), "S05");  // no draw for a shift at level 1
  EXPECT_TRUE(levelOne.Done());
}

TEST(RoboLanding, WeightZeroIsAlwaysAWildThrow) {
  RoboState robo;
  robo.iTurnRate.fill(200);
  TargetRecord t;
  t.aim = t.second = Treble(20);
  t.nearMiss.fill(Treble(20));
  t.weight = 0;
  for (int hitRoll : {1, 50, 100}) {
    for (int missRoll : {1, 100}) {
      ScriptedRandom r({hitRoll, missRoll});
      r.PushRaw(149.5 / 200.0);  // v = 150: S10
      EXPECT_EQ(Seg(LandZeroOne(robo, r, t, 1, false, 501)), "S10");
      EXPECT_TRUE(r.Done());
    }
  }
}

TEST(RoboLanding, LevelEightAlwaysHitsItsAim) {
  RoboState robo;
  robo.Seat(2).bRoboLevel8 = true;
  SeededRandom random(7);
  for (int i = 0; i < 2000; ++i) {
    const ZeroOneView v{501, 60, 8, 1 + i % 20, 0, 2, "", ""};  // 60: T20 at level 7
    EXPECT_EQ(Seg(RoboAimZeroOne(robo, random, v)), "T20");
  }
  // Cricket: a super-strong bull stays the inner bull.
  TargetRecord bull;
  bull.aim = kAimDBL;
  bull.second = kAimSBL;
  bull.weight = 1000;
  for (int i = 0; i < 500; ++i) {
    bool hit = false;
    EXPECT_EQ(LandCricket(robo, random, bull, 7, true, hit), kAimDBL);
    EXPECT_TRUE(hit);
  }
}

TEST(RoboLanding, HitFrequencyMatchesTheModel) {
  // Zero-one, turn rate 40, weight 1000 at level 1, aim T20: a hit (rnd < 40) lands on the aim
  // when rnd > 60; a miss is a near miss with (47/100)(40/100), which lands on the aim 2 times in
  // 100, else a wild throw, which lands on T20 once in 200.
  RoboState robo;
  robo.iTurnRate.fill(40);
  TargetRecord t{Treble(20), Single(20), {Single(20), Single(1), Single(5), Double(20)}, 1000};
  const double hit = 0.39, near = 0.47 * 0.40;
  const double expected = hit * 0.40 + (1 - hit) * (near * 0.02 + (1 - near) * 0.005);
  SeededRandom random(11);
  const int n = 200000;
  int onAim = 0;
  for (int i = 0; i < n; ++i) onAim += LandZeroOne(robo, random, t, 1, false, 501) == Treble(20);
  EXPECT_NEAR(static_cast<double>(onAim) / n, expected, 0.004);
}

TEST(RoboLanding, TurnRatesSpreadByTheBlur) {
  // Over many turns the level-4 zero-one rate (33, blur 0.1) stays within 33 +- 3.3 and averages 33.
  RoboState robo;
  SeededRandom random(5);
  double sum = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    BuildTurnRate(robo, random, RoboGame::kZeroOne, false, 0);
    const int r = robo.iTurnRate[4];
    ASSERT_GE(r, 30);
    ASSERT_LE(r, 36);
    sum += r;
  }
  EXPECT_NEAR(sum / n, 33.0, 0.1);
  BuildTurnRate(robo, random, RoboGame::kZeroOne, true, 0);
  EXPECT_EQ(robo.iTurnRate[4], 99);
  EXPECT_EQ(robo.iTurnRate[7], 1000);
}

TEST(RoboLanding, ServiceDartRepeatsTheTurn) {
  // Third dart after T20, T20 at level 7 (service 25): the level roll (rnd < 50) or the service
  // roll (25 > rnd) makes it T20.
  RoboState robo;
  struct Case {
    std::initializer_list<int> rnds;
    const char* seg;
  } cases[] = {{{49, 99}, "T20"}, {{50, 24}, "T20"}, {{50, 25}, "S05"}};
  for (const Case& c : cases) {
    ScriptedRandom r(c.rnds);
    EXPECT_EQ(Seg(ServiceDart(robo, r, RoboGame::kZeroOne, Single(5), 7, "T20", "T20")), c.seg);
    EXPECT_TRUE(r.Done());
  }
  // Two inner bulls: the service makes a third one.
  ScriptedRandom bulls({99, 1});
  EXPECT_EQ(Seg(ServiceDart(robo, bulls, RoboGame::kZeroOne, Single(5), 7, "DBL", "DBL")), "DBL");
}

CricketView Start(int level) {
  CricketView v;
  v.level = level;
  v.round = 1;
  v.seat = 2;
  return v;
}

TEST(RoboCricket, FirstDartPushesOnTwenty) {
  // Both at 0, no personality, not keen: the first dart goes to the push selection, 20 at 1400.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    RoboState robo;
    SeededRandom random(seed);
    const CricketAim a = ChooseCricketTarget(robo, random, Start(3), false);
    EXPECT_EQ(Record(a.target), "T20 S20 S20 S01 S05 D20 1400");
  }
}

TEST(RoboCricket, ClosesANumberTheOtherPlayerOwns) {
  RoboState robo;
  CricketView v = Start(3);
  v.round = 2;
  v.otherMarks = {3, 0, 0, 0, 0, 0, 0};
  // Push roll 96 (no push), play roll 1, then 81: the close selection, 20 at 1600, x 1.01 for
  // three marks behind.
  ScriptedRandom r({96, 1, 81});
  EXPECT_EQ(Record(ChooseCricketTarget(robo, r, v, false).target), "T20 S20 S20 S01 S05 D20 1616");
  EXPECT_TRUE(r.Done());
  // The play roll's other branch opens the next free number instead.
  ScriptedRandom open({96, 1, 80, 75});
  EXPECT_EQ(Record(ChooseCricketTarget(robo, open, v, false).target), "T19 S19 S19 S03 S07 D19 1515");
}

TEST(RoboCricket, FarBehindOnPointsAlwaysHits) {
  RoboState robo;
  CricketView v = Start(4);
  v.round = 5;
  v.otherPoints = 200;
  v.otherMarks = {3, 3, 0, 0, 0, 0, 0};
  v.ownMarks = {0, 0, 3, 0, 0, 0, 0};
  SeededRandom random(3);
  const CricketAim a = ChooseCricketTarget(robo, random, v, false);
  EXPECT_GE(a.target.weight, 100000);
}

TEST(RoboCricket, PersonalitySteersTheSelection) {
  RoboState robo;
  CricketView v = Start(4);
  v.round = 3;
  v.otherMarks = {3, 0, 0, 0, 0, 0, 0};
  v.ownMarks = {0, 3, 0, 0, 0, 0, 0};
  struct Case {
    double open, close, push;
    const char* aim;
  } cases[] = {
      {0.8, 1.6, 1.0, "T20"},  // the closer closes 20
      {1.6, 0.8, 1.0, "T18"},  // the opener opens 18 (19 is its own already)
      {0.8, 1.0, 1.6, "T19"},  // the pusher scores on its 19
  };
  for (const Case& c : cases) {
    robo.settings.dTypeOpen = c.open;
    robo.settings.dTypeClose = c.close;
    robo.settings.dTypePush = c.push;
    SeededRandom random(9);
    EXPECT_EQ(Seg(ChooseCricketTarget(robo, random, v, false).target.aim), c.aim) << c.open << c.close << c.push;
  }
}

TEST(RoboCricket, OneMarkShortAimsAtTheSingle) {
  RoboState robo;
  CricketView v = Start(6);
  v.round = 4;
  v.dartCount = 2;
  v.ownMarks = {3, 3, 3, 3, 2, 0, 0};
  v.otherMarks = {3, 3, 3, 3, 3, 3, 0};
  v.ownPoints = 10;
  SeededRandom random(2);
  bool found = false;
  for (int i = 0; i < 50 && !found; ++i) found = Seg(ChooseCricketTarget(robo, random, v, false).target.aim) == "S16";
  EXPECT_TRUE(found);
}

// ROBO.ini as a text.
IniFile Ini(const std::string& text) { return IniFile::Parse(text); }

std::string Levels(double z3) {
  std::string s = "[ROBOLEVEL]\n";
  for (int i = 1; i <= 7; ++i) {
    s += "ZEROONE" + std::to_string(i) + "=" + (i == 3 ? std::to_string(z3) : "99") + "\n";
    s += "CRICKET" + std::to_string(i) + "=99\n";
  }
  return s;
}

TEST(RoboIni, ABadValueGivesOneMessageAndTheSectionsDefaults) {
  SeededRandom random(1);
  {
    RoboSettings s;
    const auto errors = LoadRoboLevels(Ini(Levels(0)), random, s);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, "Robo.ini定義エラー");
    EXPECT_EQ(errors[0].text, "ROBOLEVEL設定に誤りがあります\r\n内部のデフォルト値を使用します");
    EXPECT_EQ(s.dLevelZeroOne, DefaultRoboSettings().dLevelZeroOne);  // ZEROONE1, read before, too
    EXPECT_EQ(s.dLevelCricket, DefaultRoboSettings().dLevelCricket);
  }
  {
    RoboSettings s;
    const auto errors = LoadRoboLevels(Ini(Levels(50) + "[ROBOBLUR]\nCRICKET7=0.6\n[ROBOSVCE]\nZEROONE1=1\n"), random, s);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("ROBOBLUR"), std::string::npos);
    EXPECT_EQ(s.dLevelZeroOne[3], 50);
    EXPECT_EQ(s.dBlurCricket, DefaultRoboSettings().dBlurCricket);
    EXPECT_EQ(s.dServiceZeroOne[1], 1);
    EXPECT_EQ(s.dServiceCricket[7], 0);
  }
  {
    // No file: only the levels are out of range; blur and service read 0.
    RoboSettings s;
    const auto errors = LoadRoboLevels(Ini(""), random, s);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("ROBOLEVEL"), std::string::npos);
    EXPECT_EQ(s.dBlurZeroOne[4], 0);
    EXPECT_EQ(s.dServiceCricket[4], 0);
  }
}

TEST(RoboIni, TypesAndLimits) {
  const IniFile ini = Ini(
      "[ROBOTYPE]\nTYPE2_OPEN=40\nTYPE2_CLOSE=80.5\nTYPE2_PUSH=abc\nTYPE_RANDOM=1\n"
      "[ROBOLIMIT]\nLOSE_BIAS=10001\nEVEN_BIAS=12\n");
  RoboSettings s;
  LoadRoboType(ini, 2, s);
  EXPECT_DOUBLE_EQ(s.dTypeOpen, 0.8);
  EXPECT_DOUBLE_EQ(s.dTypeClose, 1.6);  // 80.5 rounds to the even 80
  EXPECT_DOUBLE_EQ(s.dTypePush, 0.0);
  EXPECT_TRUE(s.bTypeRandom);
  EXPECT_EQ(s.dLoseBias, 90);  // out of range: its default, silently
  EXPECT_EQ(s.dEvenBias, 12);
  s.dLoseBias = 5;
  LoadRoboType(ini, 6, s);  // no such type: neutral weights, limits kept
  EXPECT_DOUBLE_EQ(s.dTypeOpen, 1.0);
  EXPECT_DOUBLE_EQ(s.dTypePush, 1.0);
  EXPECT_EQ(s.dLoseBias, 5);
}

KeyCodeMap DialogKeys() {
  KeyCodeMap keys;
  for (int n = 1; n <= 20; ++n) keys.iKeyCode[static_cast<std::size_t>(SegmentIndex(n, kRingSingle))] = static_cast<std::int16_t>(100 + n);
  keys.iKeyCode[kIdxCHG] = 13;
  keys.iKeyCode[kIdxRST] = 27;
  return keys;
}

TEST(RoboDialogs, BoardKeysChooseLevels) {
  const KeyCodeMap keys = DialogKeys();
  struct Case {
    int key;
    int result;
  } cases[] = {{103, 3}, {108, 8}, {27, 1}, {13, 5}, {109, 107}, {110, 101}};
  for (const Case& c : cases) {
    ScriptedRandom random({});
    random.PushRaw(c.result == 107 ? 0.99 : 0.0);
    DialogBoxModel box(0);
    box.SetupRoboDialog("SELECT", 5, random);
    EXPECT_EQ(box.Button(0).caption, "???");
    EXPECT_EQ(box.Button(8).caption, "LEVEL 8");
    ASSERT_TRUE(box.KeyUp(c.key, keys)) << c.key;
    EXPECT_EQ(box.Result(), c.result) << c.key;
  }
}

TEST(RoboDialogs, TypeDialogTogglesItsBoxWithS06AndShowsWeights) {
  const KeyCodeMap keys = DialogKeys();
  ScriptedRandom random({});
  std::array<DialogBoxModel::TypeWeights, 6> weights{};
  weights[2] = {50, 70, 30};
  DialogBoxModel box(0);
  box.SetupRoboTypeDialog("SELECT", weights, false, 9, random);
  EXPECT_EQ(box.FocusIndex(), 1);  // out of range: type 1
  EXPECT_TRUE(box.Checked());
  EXPECT_FALSE(box.Button(6).visible);
  EXPECT_EQ(box.Button(2).tooltip, "Open:50 Close:70 Push:30");
  EXPECT_FALSE(box.KeyUp(106, keys));
  EXPECT_FALSE(box.Checked());
  random.PushRaw(0.99);
  ASSERT_TRUE(box.Click(0));
  EXPECT_EQ(box.Result(), 104);  // "???" never draws type 5
}

}  // namespace
}  // namespace quiverly
