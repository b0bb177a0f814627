#pragma once
// Where a simulated dart lands once a strategy has chosen its target: the per-turn hit rate, the
// super-strong mode, hit / near miss / wild throw for zero-one and cricket, the service dart that
// repeats the turn's first two darts, and the final clamp. Segments are key-table indexes.
#include <array>
#include <cstdint>
#include <string>

#include "scorer/engine/robo/robo_settings.h"

namespace quiverly {

class Random;

// Indexes of the key table.
constexpr int Treble(int n) { return 3 * (20 - n); }
constexpr int Double(int n) { return 3 * (20 - n) + 1; }
constexpr int Single(int n) { return 3 * (20 - n) + 2; }
inline constexpr int kAimDBL = 60;
inline constexpr int kAimSBL = 61;
inline constexpr int kAimOUT = 64;

struct TargetRecord {
  int aim = kAimOUT;
  int second = kAimOUT;
  std::array<int, 4> nearMiss{kAimOUT, kAimOUT, kAimOUT, kAimOUT};
  std::int32_t weight = 0;  // per mille of the hit rate
};

// What the opponent keeps for one seat.
struct RoboSeat {
  bool bRoboSuper = false;
  bool bRoboSuperShown = false;
  bool bRoboKeen = false;
  bool bRoboNoService = false;
  bool bRoboLevel8 = false;
};

enum class RoboGame { kZeroOne, kCricket };

// The opponent's state for the program run: its tables, the turn rates and both seats.
struct RoboState {
  RoboSettings settings = DefaultRoboSettings();
  std::array<int, kRoboLevels + 1> iTurnRate{};  // levels 1..7, percent
  std::array<RoboSeat, 3> seats{};               // seats 1..2
  RoboSeat& Seat(int seat) { return seats[static_cast<std::size_t>(seat == 2 ? 2 : 1)]; }
};

// A level 1..8 as the tables read it (8 plays as 7).
inline int TableLevel(int level) { return level < 1 ? 1 : level > kRoboLevels ? kRoboLevels : level; }

// Super-strong mode for this dart (decided before everything else of the dart).
void DecideSuperZeroOne(RoboState& robo, Random& random, int seat, int round);
void DecideSuperCricket(RoboState& robo, Random& random, int seat, int round);
// Rebuilds the turn rates at the turn's first dart (dartCount 0).
void BuildTurnRate(RoboState& robo, Random& random, RoboGame game, bool super, int dartCount);

// Landing. ownScore feeds the zero-one wild-throw shift; hit tells the cricket caller whether the
// hit path was taken (the service dart follows only a hit there).
int LandZeroOne(const RoboState& robo, Random& random, const TargetRecord& t, int level, bool super, int ownScore);
int LandCricket(const RoboState& robo, Random& random, const TargetRecord& t, int level, bool super, bool& hit);
// The zero-one wild throw and the cricket wild throw on their own (also what tests tabulate).
int WildZeroOne(Random& random, int level, int ownScore);
int WildCricket(Random& random);

// The service dart: tries to make the turn's third dart repeat the first two.
int ServiceDart(const RoboState& robo, Random& random, RoboGame game, int result, int level, const std::string& seg1,
                const std::string& seg2);

// Anything outside the board's segments is a miss.
inline int ClampAim(int index) { return index < 0 || index > 61 ? kAimOUT : index; }

// weight x factor, rounded half to even, as every weight step does.
std::int32_t ScaleWeight(std::int32_t weight, double factor);
std::int32_t DivideWeight(std::int32_t weight, double divisor);

}  // namespace quiverly
