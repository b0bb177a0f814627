/*
 * Turns a chosen TargetRecord into the key-table index where a simulated dart lands. BuildTurnRate
 * rescales each level's rate from the settings once per turn. LandZeroOne and LandCricket then
 * multiply that rate by the record's per-mille weight to get a hit chance, and draw against it to
 * choose the aim, the second segment, a near miss or a wild throw. ServiceDart may then turn the
 * third dart into a repeat of the first two. The DecideSuper functions set the seat flag that
 * callers pass in as super.
 */
#include "scorer/engine/robo/throw_model.h"

#include <cmath>

#include "common/numbers.h"
#include "scorer/engine/robo/robo_random.h"

namespace quiverly {
namespace {

using std::size_t;
int Rnd(Random& r) { return RoboRandom(r, 100); }
size_t U(int i) { return static_cast<size_t>(i); }
// Truncates toward zero, so a chance of 37.9 is compared as 37.
double Fix(double v) { return std::trunc(v); }

// Per level 1..7.
constexpr std::array<int, 8> kZeroOneBullDowngrade = {0, 95, 90, 85, 80, 75, 70, 65};
// Per-level percent chance that a DBL landing becomes SBL. Cricket has one table for the hit path
// and another for the miss path.
constexpr std::array<int, 8> kCricketHitBullDowngrade = {0, 80, 60, 55, 45, 40, 35, 25};
constexpr std::array<int, 8> kCricketMissBullDowngrade = {0, 90, 85, 80, 70, 60, 50, 30};
constexpr std::array<int, 8> kServiceRepeat = {0, 5, 5, 7, 10, 20, 30, 50};
// The wild-throw shift towards the trebles: below this own score, with this chance (never at 1).
constexpr std::array<int, 8> kShiftScore = {0, 0, 100, 120, 140, 150, 165, 180};
// Example: at level 4 the shift needs an own score below 120 and a draw below 20.
constexpr std::array<int, 8> kShiftChance = {0, 0, 10, 20, 30, 40, 50, 67};

// The switch runs before the ranges, so draws 81..93 go to the near misses: six values to the
// first, three to the second, two each to the third and fourth. Only then do the ranges apply.
int NearZeroOne(Random& random, const TargetRecord& t) {
  const int v = Rnd(random);
  switch (v) {
    case 81: case 85: case 86: case 90: case 91: case 92: return t.nearMiss[0];
    case 82: case 87: case 93: return t.nearMiss[1];
    case 83: case 88: return t.nearMiss[2];
    case 84: case 89: return t.nearMiss[3];
    default: break;
  }
  if (v <= 50) return t.nearMiss[0];
  if (v <= 60) return t.nearMiss[1];
  if (v <= 70) return t.nearMiss[2];
  if (v <= 80) return t.nearMiss[3];
  if (v <= 98) return t.second;  // 94..98
  return t.aim;
}

// There is no switch here, so every draw from 71 to 96 goes to the fourth near miss, and the aim
// gets only two values.
int NearCricket(Random& random, const TargetRecord& t) {
  const int v = Rnd(random);
  if (v <= 50) return t.nearMiss[0];
  if (v <= 60) return t.nearMiss[1];
  if (v <= 70) return t.nearMiss[2];
  if (v <= 96) return t.nearMiss[3];
  if (v <= 98) return t.aim;
  return t.second;
}

}  // namespace

// Each weight step multiplies in double and rounds half to even before the next step sees the
// value. For example, 1900 x 1.1 gives 2090.
std::int32_t ScaleWeight(std::int32_t weight, double factor) {
  return static_cast<std::int32_t>(RoundHalfEven(static_cast<double>(weight) * factor));
}

std::int32_t DivideWeight(std::int32_t weight, double divisor) {
  return static_cast<std::int32_t>(RoundHalfEven(static_cast<double>(weight) / divisor));
}

// Every dart overwrites the flag. Outside round 1 it falls back to false unless bRoboLevel8 is
// set.
void DecideSuperZeroOne(RoboState& robo, Random& random, int seat, int round) {
  RoboSeat& s = robo.Seat(seat);
  s.bRoboSuper = round == 1 && Rnd(random) > 97;
  if (s.bRoboLevel8) s.bRoboSuper = true;
  s.bRoboSuperShown = s.bRoboSuper;
}

// Unlike zero-one, the flag is left unchanged outside round 1, so a super drawn in round 1 lasts
// for the rest of the match.
void DecideSuperCricket(RoboState& robo, Random& random, int seat, int round) {
  RoboSeat& s = robo.Seat(seat);
  if (round == 1) {
    s.bRoboSuper = Rnd(random) < 5;
    if (Rnd(random) > 97) s.bRoboSuper = true;
  }
  if (s.bRoboLevel8) s.bRoboSuper = true;
  s.bRoboSuperShown = s.bRoboSuper;
}

// Runs only at the first dart, so all three darts of a turn share the same rates. In super mode
// the blur draws are still made, and then discarded, for every level.
void BuildTurnRate(RoboState& robo, Random& random, RoboGame game, bool super, int dartCount) {
  if (dartCount != 0) return;
  const RoboSettings& st = robo.settings;
  const LevelTable& rate = game == RoboGame::kZeroOne ? st.dLevelZeroOne : st.dLevelCricket;
  const LevelTable& blur = game == RoboGame::kZeroOne ? st.dBlurZeroOne : st.dBlurCricket;
  for (int i = 1; i <= kRoboLevels; ++i) {
    const double x = random.Next() * blur[U(i)];
    double factor = Rnd(random) > 49 ? 1.0 + x : 1.0 - x;
    if (super) factor = 3.0;
    robo.iTurnRate[U(i)] = static_cast<int>(RoundHalfEven(rate[U(i)] * factor));
  }
  // Example: a rate of 40 becomes 120 under super. The top level is forced to 1000, so
  // ServiceDart's bull draw there always picks DBL.
  if (super) robo.iTurnRate[U(kRoboLevels)] = 1000;
}

int WildZeroOne(Random& random, int level, int ownScore) {
  int v = RoboRandom(random, 200);
  const int L = TableLevel(level);
  // This moves a draw in the first half of any 20-wide band by 10. Example: at level 4 with own
  // score 100, a draw of 85 (T5) becomes 95 (T15).
  if (v <= 180 && v % 20 < 10 && L > 1 && ownScore < kShiftScore[U(L)] && Rnd(random) < kShiftChance[U(L)]) v += 10;
  if (v <= 20) return Single(v);
  if (v <= 40) return Single(v - 20);
  if (v <= 60) return Double(v - 40);
  if (v <= 80) return Single(v - 60);
  if (v <= 100) return Treble(v - 80);
  // The second run of singles: 101 gives S1, 120 gives S20, 121 gives S1 again.
  if (v <= 180) return Single((v - 101) % 20 + 1);
  if (v <= 192) return kAimSBL;
  if (v <= 196) return kAimDBL;
  return kAimOUT;
}

// Draws up to 399 are singles in blocks of 20, so 250 gives S13. 400 is a miss, 401..420 are
// doubles, 421..440 trebles, 441..468 SBL, 469..470 DBL, and anything above is a miss.
int WildCricket(Random& random) {
  const int v = RoboRandom(random, 500);
  if (v <= 399) return Single(v / 20 + 1);
  if (v == 400) return kAimOUT;
  if (v <= 420) return Double(v - 400);
  if (v <= 440) return Treble(v - 420);
  if (v <= 468) return kAimSBL;
  if (v <= 470) return kAimDBL;
  return kAimOUT;
}

// Example: R 40 and weight 1500 give H 60. A first draw below 60 is a hit; then a draw above 60
// takes the aim, otherwise a draw above 60 goes wild, otherwise the second segment. Super skips
// both draws, but zero-one still applies the DBL downgrade under super.
int LandZeroOne(const RoboState& robo, Random& random, const TargetRecord& t, int level, bool super, int ownScore) {
  const int L = TableLevel(level);
  const double R = robo.iTurnRate[U(L)];
  const double H = R * t.weight / 1000.0;
  if (super || Rnd(random) < Fix(H)) {
    if (super || Rnd(random) > 100 - R) {
      if (t.aim == kAimDBL && Rnd(random) < kZeroOneBullDowngrade[U(L)]) return kAimSBL;
      return t.aim;
    }
    if (Rnd(random) > H) return WildZeroOne(random, L, ownScore);
    return t.second;
  }
  // Misses go wild unless the first draw is below Fix(1.2H) and the second is at most H. Only then
  // is a near miss used.
  if (Rnd(random) >= Fix(H * 1.2) || Rnd(random) > H) return WildZeroOne(random, L, ownScore);
  return NearZeroOne(random, t);
}

int LandCricket(const RoboState& robo, Random& random, const TargetRecord& t, int level, bool super, bool& hit) {
  const int L = TableLevel(level);
  const double R = robo.iTurnRate[U(L)];
  const double H = R * t.weight / 1000.0;
  int result;
  if (super || Rnd(random) < Fix(H)) {
    hit = true;
    // This compares against 100 minus the truncated hit chance, not 100 - R as zero-one does.
    if (super || Rnd(random) > 100 - Fix(H)) {
      result = t.aim;
    } else {
      result = t.second;
      // Chances that the slightly worse throw still finds the aim, more of them at higher levels.
      const std::array<std::pair<int, double>, 5> chances = {{{0, 0.1}, {2, 0.15}, {3, 0.2}, {4, 0.15}, {5, 0.1}}};
      for (const auto& [above, share] : chances) {
        // The level is checked before the draw, so entries above the level consume no draws. The
        // first success ends the loop. Example: at level 3 with R 50, only the first two entries
        // draw, against 5 and 7.
        if (L > above && Rnd(random) < Fix(R * share)) {
          result = t.aim;
          break;
        }
      }
    }
    if (result == kAimDBL && !super && Rnd(random) < kCricketHitBullDowngrade[U(L)]) result = kAimSBL;
    return result;
  }
  hit = false;
  const double w = t.weight / 1000.0;
  // The weight enters squared. Example: R 50 and weight 1100 give 50 x 1.21 x 1.2 = 72.6, compared
  // as 72.
  result = Rnd(random) < Fix(R * w * w * 1.2) ? NearCricket(random, t) : WildCricket(random);
  if (result == kAimDBL && !super && Rnd(random) < kCricketMissBullDowngrade[U(L)]) result = kAimSBL;
  return result;
}

// The candidate svc starts as the thrown result. It becomes T15..T20 or D15..D20 only when the
// first two darts share one of those codes.
int ServiceDart(const RoboState& robo, Random& random, RoboGame game, int result, int level, const std::string& seg1,
                const std::string& seg2) {
  const int L = TableLevel(level);
  int svc = result;
  if (seg1 == seg2) {
    static constexpr std::array<const char*, 12> kRepeatable = {"T20", "T19", "T18", "T17", "T16", "T15",
                                                                "D20", "D19", "D18", "D17", "D16", "D15"};
    for (const char* code : kRepeatable) {
      if (seg1 == code) {
        // Reads the two digits of the code. For example, "T17" gives 17 and then Treble(17).
        const int n = (code[1] - '0') * 10 + (code[2] - '0');
        svc = code[0] == 'T' ? Treble(n) : Double(n);
        break;
      }
    }
  }
  if (Rnd(random) < kServiceRepeat[U(L)]) result = svc;
  if ((seg1 == "SBL" && seg2 == "SBL") || (seg1 == "DBL" && seg2 == "SBL")) {
    svc = Rnd(random) < robo.iTurnRate[U(L)] ? kAimDBL : kAimSBL;
  } else if ((seg1 == "DBL" && seg2 == "DBL") || (seg1 == "SBL" && seg2 == "DBL")) {
    svc = kAimDBL;
  }
  const LevelTable& rate =
      game == RoboGame::kZeroOne ? robo.settings.dServiceZeroOne : robo.settings.dServiceCricket;
  if (rate[U(L)] > Rnd(random)) result = svc;
  return result;
}

}  // namespace quiverly
