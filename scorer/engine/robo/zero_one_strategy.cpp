/*
 * Aims and throws one zero-one dart. RoboAimZeroOne settles super mode and, on the first dart, the
 * turn rates. It then takes ZeroOneTarget's chart record adjusted by level, throw-away chance,
 * round and score gap, and lands the dart. On the third dart it may apply the service dart, and
 * finally clamps the result to a key-table index.
 */
#include "scorer/engine/robo/robo_random.h"
#include "scorer/engine/robo/strategy.h"
#include "scorer/engine/robo/zero_one_chart.h"

namespace quiverly {
namespace {

int Rnd(Random& r) { return RoboRandom(r, 100); }

// Three thresholds: levels 1-5, level 6, level 7.
int ByLevel(int L, int low, int six, int seven) { return L <= 5 ? low : L == 6 ? six : seven; }

}  // namespace

TargetRecord ZeroOneTarget(const RoboState& robo, Random& random, const ZeroOneView& v, bool super) {
  const int L = TableLevel(v.level);
  TargetRecord t = ChartRecord(random, v.ownScore, L, robo.settings.bLevel7TStyle);

  // A scoring aim on T20 is not always taken as such.
  if (t.aim == Treble(20) && !super) {
    // Example: at level 3, a non-super T20 aim becomes S20 on a draw below 50, and that S20
    // becomes D20 on a further draw below 10.
    if (Rnd(random) < ByLevel(L, 50, 10, 5)) {
      t.aim = Single(20);
      if (Rnd(random) < ByLevel(L, 10, 5, 3)) t.aim = Double(20);
    }
    if (t.aim == Treble(20) && Rnd(random) < ByLevel(L, 10, 7, 5)) {
      t.aim = kAimSBL;
      if (Rnd(random) < ByLevel(L, 5, 3, 2)) t.aim = kAimDBL;
    }
  }

  // The dart thrown away: more often on the small doubles.
  if (!(L == kRoboLevels && super)) {
    int threshold = ByLevel(L, 5, 3, 2);
    // Double(20)..Double(11) are indexes 1..28, and the % 3 == 1 test keeps only doubles. Level 7
    // under super never throws a dart away.
    if (t.aim >= Double(20) && t.aim <= Double(11) && t.aim % 3 == 1) threshold = ByLevel(L, 20, 10, 5);
    if (t.aim >= Double(10) && t.aim <= Double(1) && t.aim % 3 == 1) threshold = ByLevel(L, 30, 15, 7);
    if (Rnd(random) < threshold) t.aim = kAimOUT;
  }

  if (v.dartCount == 2) t.weight = ScaleWeight(t.weight, 1.1);
  if (v.round >= 4 && v.round <= 5) t.weight = ScaleWeight(t.weight, 1.02);
  else if (v.round >= 6 && v.round <= 7) t.weight = ScaleWeight(t.weight, 1.03);
  else if (v.round >= 8 && v.round <= 9) t.weight = ScaleWeight(t.weight, 1.04);
  else if (v.round >= 10 && v.round <= 14) t.weight = ScaleWeight(t.weight, 1.05);
  else if (v.round >= 15 && v.round <= 100) t.weight = ScaleWeight(t.weight, 1.2);

  // Example: own score 400 against 240 puts the seat 160 behind, giving a weight of x1.6 on a draw
  // below 70 and x1.3 otherwise.
  const int behind = v.ownScore - v.otherScore;
  if (behind >= 151) t.weight = ScaleWeight(t.weight, Rnd(random) < 70 ? 1.6 : 1.3);
  else if (behind >= 101) t.weight = ScaleWeight(t.weight, Rnd(random) < 40 ? 1.3 : 1.15);

  const int ahead = v.otherScore - v.ownScore;
  if (!super) {
    if (ahead >= 201) {
      t.weight = DivideWeight(t.weight, Rnd(random) > 29 ? 1.3 : 1.1);
    } else if (ahead >= 101) {
      // The draws are chained: below 20 divides by 1.1; otherwise a fresh draw above 29 divides by
      // 1.03, and anything else multiplies by 1.03.
      if (Rnd(random) < 20) t.weight = DivideWeight(t.weight, 1.1);
      else if (Rnd(random) > 29) t.weight = DivideWeight(t.weight, 1.03);
      else t.weight = ScaleWeight(t.weight, 1.03);
    }
  }

  return t;
}

int RoboAimZeroOne(RoboState& robo, Random& random, const ZeroOneView& v) {
  const int L = TableLevel(v.level);
  // The super flag has to be decided first, because BuildTurnRate, the target and the landing all
  // read it.
  DecideSuperZeroOne(robo, random, v.seat, v.round);
  const bool super = robo.Seat(v.seat).bRoboSuper;
  BuildTurnRate(robo, random, RoboGame::kZeroOne, super, v.dartCount);
  const TargetRecord t = ZeroOneTarget(robo, random, v, super);
  int result = LandZeroOne(robo, random, t, L, super, v.ownScore);
  if (v.dartCount == 2) result = ServiceDart(robo, random, RoboGame::kZeroOne, result, L, v.seg1, v.seg2);
  return ClampAim(result);
}

}  // namespace quiverly
