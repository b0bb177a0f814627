/*
 * Chooses the number a computer player aims at in cricket, then lands the dart. RoboAimCricket
 * updates the seat's state first: super mode, the turn rate and, on the first dart of round 1, the
 * keen and no-service flags. It then builds a fresh CricketChooser from the CricketView for this
 * one dart. The chooser totals the marks, sets push and play odds, selects an open, close or push
 * target either from personality weights or from rolls against those odds, and then scales the
 * target's weight. LandCricket throws at the result, and a hit may be followed by ServiceDart.
 */
#include <cmath>

#include "scorer/engine/robo/robo_random.h"
#include "scorer/engine/robo/strategy.h"

namespace quiverly {
namespace {

using std::size_t;
int Rnd(Random& r) { return RoboRandom(r, 100); }
constexpr int kBullSlot = 6;
// Slot 6 is the bull, counted as 25; slots 0..5 are 20 down to 15.
constexpr std::array<int, 7> kNumbers = {20, 19, 18, 17, 16, 15, 25};

// Per-slot weights for each kind of choice. The bull slot always carries the largest weight, and a
// weight of 0 means no target.
constexpr std::array<int, 7> kOpenWeight = {1500, 1500, 1500, 1500, 1600, 1600, 1700};
constexpr std::array<int, 7> kCloseWeight = {1600, 1500, 1550, 1600, 1500, 1550, 1800};
constexpr std::array<int, 7> kPushWeight = {1400, 1400, 1400, 1400, 1400, 1500, 1600};
constexpr std::array<int, 7> kFallbackWeight = {1000, 1000, 1000, 1000, 1000, 1100, 1200};
// The two singles beside each number, which a near miss reaches.
constexpr std::array<std::array<int, 2>, 6> kBeside = {{{1, 5}, {3, 7}, {1, 4}, {2, 3}, {7, 8}, {2, 10}}};

TargetRecord NumberRecord(int slot) {
  TargetRecord r;
  if (slot == kBullSlot) {
    r.aim = kAimDBL;
    r.second = kAimSBL;
    // The bull's near misses are fixed singles rather than neighbours taken from kBeside.
    r.nearMiss = {Single(3), Single(3), Single(20), Single(19)};
    return r;
  }
  const int n = kNumbers[static_cast<size_t>(slot)];
  const auto& b = kBeside[static_cast<size_t>(slot)];
  r.aim = Treble(n);
  r.second = Single(n);
  r.nearMiss = {Single(n), Single(b[0]), Single(b[1]), Double(n)};
  return r;
}

// A number one mark short of closing: the single is enough.
TargetRecord OneShortRecord(int slot) {
  TargetRecord r;
  if (slot == kBullSlot) {
    r.aim = r.second = kAimSBL;
    r.nearMiss = {Single(3), Single(3), Single(20), Single(19)};
    return r;
  }
  const int n = kNumbers[static_cast<size_t>(slot)];
  const auto& b = kBeside[static_cast<size_t>(slot)];
  r.aim = r.second = Single(n);
  r.nearMiss = {Single(n), Single(b[0]), Single(b[1]), Double(n)};
  return r;
}

// A mark value of 3 or -1 both count as closed and as three marks. Every other value counts as
// itself.
int Counted(int marks) { return marks == 3 || marks == -1 ? 3 : marks; }
bool Closed(int marks) { return marks == 3 || marks == -1; }

enum class Selection { kOpen, kClose, kPush };

class CricketChooser {
 public:
  CricketChooser(RoboState& robo, Random& random, const CricketView& v, bool super)
      : robo_(robo), random_(random), v_(v), super_(super), L_(TableLevel(v.level)) {
    for (size_t k = 0; k < 7; ++k) {
      ownTotal_ += Counted(v.ownMarks[k]);
      otherTotal_ += Counted(v.otherMarks[k]);
      if (Closed(v.ownMarks[k])) ++ownClosed_;
    }
    lead_ = v.ownPoints - v.otherPoints;
  }

  CricketAim Choose() {
    BaseOdds();
    const RoboSettings& st = robo_.settings;
    enum class Next { kPlayRoll, kCloseCheck, kOneShort } next = Next::kPlayRoll;
    // When all three personality weights are exactly 1.0, the odds rolls decide. Any other setting
    // lets Personality choose.
    if (!(st.dTypeOpen == 1.0 && st.dTypeClose == 1.0 && st.dTypePush == 1.0)) {
      const Selection s = Personality();
      Select(s);
      // A push still goes through the play roll, an open only faces the close check, and a close
      // skips straight to the one-mark-short step.
      next = s == Selection::kPush ? Next::kPlayRoll : s == Selection::kOpen ? Next::kCloseCheck : Next::kOneShort;
    } else {
      MarkOverrides();
      // In the opening round, with no opposing points and above level 2, a player who is not keen
      // starts by pushing. This is held back only by the no-service flag while fewer than seven
      // numbers are closed.
      const bool firstRoundStart = v_.round == 1 && v_.otherPoints == 0 && L_ > 2 && !Seat().bRoboKeen;
      if (((!HasTarget() && Rnd(random_) < pPush_) || firstRoundStart) && (ownClosed_ == 7 || !Seat().bRoboNoService))
        Select(Selection::kPush);
    }
    if (next == Next::kPlayRoll) {
      next = Next::kCloseCheck;
      const bool keenStart = v_.round == 1 && L_ > 2 && v_.otherPoints == 0 && Seat().bRoboKeen;
      if ((!HasTarget() && Rnd(random_) < pPlay_) || keenStart) {
        // About one play roll in five turns into a close rather than an open.
        if (Rnd(random_) > 80) {
          Select(Selection::kClose);
          next = Next::kOneShort;
        } else {
          Select(Selection::kOpen);
        }
      }
    }
    if (next == Next::kCloseCheck) {
      const bool always = v_.ownPoints == 0 && v_.otherPoints == 0 && ownTotal_ == 0 && otherTotal_ > 2 && Rnd(random_) > 75;
      // A close is forced when nothing is chosen yet and either six or more numbers are closed or
      // the lead is 20 or more. It is also forced by the rare roll when nobody has points, the
      // player has no marks and the opponent has three or more.
      if (!(HasTarget() || (ownClosed_ < 6 && lead_ < 20)) || always) Select(Selection::kClose);
    }
    OneMarkShort();
    // The two fallbacks take the first slot that is still open, then any slot not at -1. If
    // neither fits, the weight stays 0.
    if (!HasTarget()) Pick([&](size_t k) { return !Closed(v_.ownMarks[k]); }, kFallbackWeight);
    if (!HasTarget()) Pick([&](size_t k) { return v_.ownMarks[k] != -1; }, kFallbackWeight);
    WeightSteps();
    return {t_, pPlay_, pPush_};
  }

 private:
  RoboSeat& Seat() { return robo_.Seat(v_.seat); }
  bool HasTarget() const { return t_.weight != 0; }

  void BaseOdds() {
    const bool keen = Seat().bRoboKeen;
    if (lead_ > 0) {
      // A lead over 300 falls to the last branch, as a lead under 10 does.
      if (lead_ >= 40 && lead_ <= 300) SetOdds(0, 100);
      else if (lead_ >= 20 && lead_ <= 39) keen ? SetOdds(1, 99) : SetOdds(20, 80);
      else if (lead_ >= 10 && lead_ <= 19) keen ? SetOdds(20, 80) : SetOdds(40, 60);
      else keen ? SetOdds(40, 60) : SetOdds(60, 40);
    } else {
      // With no lead at all, pushing is strongly favoured.
      SetOdds(95, 5);
    }
    // From round 15 on, 10 points move from push to play.
    if (v_.round >= 15) {
      pPush_ -= 10;
      pPlay_ += 10;
    }
  }
  void SetOdds(int push, int play) {
    pPush_ = push;
    pPlay_ = play;
  }

  // A roll of a personality weight against a bias.
  bool Roll(double w, double bias) { return w > 1.0 && std::trunc(Rnd(random_) * w) > bias; }

  Selection Personality() {
    const RoboSettings& st = robo_.settings;
    const double wo = st.dTypeOpen, wc = st.dTypeClose, wp = st.dTypePush;
    if (!st.bTypeRandom) {
      // Only a strictly highest weight decides at once. Ties fall through to the rolls below.
      if (wp > wo && wp > wc) {
        if (lead_ > st.dOverkillLimit) return wo < wc ? Selection::kClose : Selection::kOpen;
        return Selection::kPush;
      }
      if (wc > wo && wc > wp) return Selection::kClose;
      if (wo > wc && wo > wp) return Selection::kOpen;
    }
    if (v_.ownPoints >= v_.otherPoints) {
      if (lead_ > st.dOverkillLimit) return Roll(wc, st.dOverkillBias) ? Selection::kClose : Selection::kOpen;
      const bool winning = lead_ > st.dWinSmallLimit;
      const double bias = lead_ > st.dWinLargeLimit ? st.dWinLargeBias : winning ? st.dWinSmallBias : st.dEvenBias;
      if (winning && wc < wp) {
        if (Roll(wp, bias)) return Selection::kPush;
        if (wc >= wo && Roll(wc, bias)) return Selection::kClose;
        return Selection::kOpen;
      }
      if (wo <= wc && Roll(wc, bias)) return Selection::kClose;
      if (Roll(wp, bias)) return Selection::kPush;
      return Selection::kOpen;
    }
    if (Roll(wo, st.dLoseBias)) return Selection::kOpen;
    if (Roll(wc, st.dLoseBias)) return Selection::kClose;
    return Selection::kPush;
  }

  void MarkOverrides() {
    // The overrides run in order, so a later one replaces the odds an earlier one set. The last
    // line wins when it applies.
    if (otherTotal_ > 17 && ownTotal_ < 18) {
      if (v_.ownPoints >= v_.otherPoints) SetOdds(0, 100);
      else if (v_.otherPoints - v_.ownPoints < 15) SetOdds(0, 200);
      else SetOdds(200, 0);
    }
    if (ownTotal_ > 17 && otherTotal_ < 18) v_.ownPoints >= v_.otherPoints ? SetOdds(0, 150) : SetOdds(150, 0);
    if (ownTotal_ > 17 && otherTotal_ > 17) SetOdds(0, 125);
    if (v_.round == 19 && ownClosed_ < 5 && otherTotal_ - ownTotal_ > 6) SetOdds(150, 0);
    if (v_.round > 17 && ownClosed_ < 6) SetOdds(150, 0);
    if (lead_ > 0 && v_.dartCount == 2 && otherTotal_ > 15) SetOdds(0, 1000);
  }

  template <typename Fits>
  bool Pick(Fits fits, const std::array<int, 7>& weights) {
    for (size_t k = 0; k < 7; ++k) {
      if (!fits(k)) continue;
      t_ = NumberRecord(static_cast<int>(k));
      t_.weight = weights[k];
      return true;
    }
    return false;
  }

  void Select(Selection s) {
    const CricketMarks& own = v_.ownMarks;
    const CricketMarks& other = v_.otherMarks;
    switch (s) {
      case Selection::kPush:
        Pick([&](size_t k) { return own[k] != -1 && other[k] != 3; }, kPushWeight);
        return;
      case Selection::kClose:
        Pick([&](size_t k) { return !Closed(own[k]) && other[k] == 3; }, kCloseWeight);
        // At the top level, a close that found a number sets play odds of 2000.
        if (L_ == kRoboLevels && HasTarget()) SetOdds(0, 2000);
        return;
      case Selection::kOpen:
        for (size_t k = 0; k < 7; ++k) {
          if (Closed(own[k]) || other[k] == 3) continue;
          // Only seat 1 at the top level in super mode, with the bull still unmarked, gets this
          // special opening.
          if (k == kBullSlot && L_ == kRoboLevels && v_.seat == 1 && own[k] == 0 && super_) {
            // A strong start goes for the close or the points instead of the bull.
            if (ownClosed_ == 5 && ownTotal_ == 15) {
              SetOdds(0, 2000);
              Select(Selection::kClose);
              return;
            }
            if (ownClosed_ == 6 && ownTotal_ == 18 && v_.dartCount != 1) {
              SetOdds(2000, 0);
              Select(Selection::kPush);
              return;
            }
          }
          t_ = NumberRecord(static_cast<int>(k));
          t_.weight = kOpenWeight[k];
          return;
        }
        return;
    }
  }

  void OneMarkShort() {
    // When it fires, this replaces any target chosen before with the first number that has exactly
    // 2 marks.
    if (!(v_.dartCount >= 2 && ownClosed_ > 3 && pPlay_ != 0 && Rnd(random_) > 30)) return;
    for (size_t k = 0; k < 7; ++k) {
      if (v_.ownMarks[k] != 2) continue;
      t_ = OneShortRecord(static_cast<int>(k));
      t_.weight = k == kBullSlot ? 1650 : 1550;
      return;
    }
  }

  void WeightSteps() {
    const int d = otherTotal_ - ownTotal_;
    // Example: the opponent has 14 marks and the player 3, so d = 11 and the weight is scaled by
    // 1.5.
    if (d >= 16) Scale(100);
    else if (d >= 13) Scale(5);
    else if (d >= 10) Scale(1.5);
    else if (d >= 7) Scale(1.2);
    else if (d >= 4) Scale(1.05);
    else if (d >= 1) Scale(1.01);
    const int p = v_.otherPoints - v_.ownPoints;
    if (p >= 181) Scale(100);
    else if (p >= 151) Scale(2);
    else if (p >= 101) Scale(1.5);
    else if (p >= 51) Scale(1.1);
    else if (p >= 21) Scale(1.03);
    // Above level 5 the weight is never reduced for being ahead.
    if (L_ > 5) return;
    const int e = ownTotal_ - otherTotal_;
    if (e >= 10) {
      Scale(0.85);
      Shift();
    } else if (e >= 7) {
      if (Rnd(random_) < 50) {
        Scale(0.95);
        Shift();
      }
    } else if (e >= 4) {
      Scale(0.99);
      if (Rnd(random_) < 25) Shift();
    }
    if (lead_ > 150) Scale(0.5);
    else if (lead_ >= 101) Scale(0.66);
    else if (lead_ >= 51) Scale(0.75);
  }
  void Scale(double f) { t_.weight = ScaleWeight(t_.weight, f); }
  // A player well ahead on marks aims at the fatter part of the number.
  void Shift() {
    // An aim below 60 that is a multiple of 3 moves up by 2. The double bull becomes the single
    // bull, and on some rolls the single bull becomes Single(3).
    if (t_.aim >= 0 && t_.aim < 60 && t_.aim % 3 == 0) t_.aim += 2;
    else if (t_.aim == kAimDBL) t_.aim = kAimSBL;
    else if (t_.aim == kAimSBL && Rnd(random_) < 30) t_.aim = Single(3);
  }

  RoboState& robo_;
  Random& random_;
  // Held by reference, so the chooser must not outlive the view; ChooseCricketTarget creates and
  // uses it within one call.
  const CricketView& v_;
  bool super_;
  int L_;
  int ownTotal_ = 0, otherTotal_ = 0, ownClosed_ = 0, lead_ = 0;
  int pPush_ = 0, pPlay_ = 0;
  TargetRecord t_;
};

}  // namespace

CricketAim ChooseCricketTarget(RoboState& robo, Random& random, const CricketView& v, bool super) {
  return CricketChooser(robo, random, v, super).Choose();
}

int RoboAimCricket(RoboState& robo, Random& random, const CricketView& v) {
  const int L = TableLevel(v.level);
  DecideSuperCricket(robo, random, v.seat, v.round);
  RoboSeat& seat = robo.Seat(v.seat);
  const bool super = seat.bRoboSuper;
  BuildTurnRate(robo, random, RoboGame::kCricket, super, v.dartCount);
  // Set only on the first dart of round 1 and kept by the seat for the rest of the match.
  if (v.round == 1 && v.dartCount == 0) {
    seat.bRoboKeen = Rnd(random) > 50;
    seat.bRoboNoService = Rnd(random) > 95;
  }
  const CricketAim a = ChooseCricketTarget(robo, random, v, super);
  bool hit = false;
  int result = LandCricket(robo, random, a.target, L, super, hit);
  // A service dart follows only a hit, with a lead under 200, play odds below 1000 and the
  // no-service flag off.
  if (hit && v.ownPoints - v.otherPoints < 200 && a.pPlay < 1000 && !seat.bRoboNoService)
    result = ServiceDart(robo, random, RoboGame::kCricket, result, L, v.seg1, v.seg2);
  return ClampAim(result);
}

}  // namespace quiverly
