/*
 * Builds the rules object of a game kind from its number through a table of factory functions, one
 * slot per kind 1..15 with slot 0 empty. Several kinds share one class: kinds 1 and 4 both make
 * CountUpGame, and the six x01 kinds all make ZeroOneGame, which then reads its own variant from
 * the shared context.
 */
#include <array>

#include "scorer/engine/catalogue.h"
#include "scorer/engine/games/count_up.h"
#include "scorer/engine/games/cricket.h"
#include "scorer/engine/games/cricket_count_up.h"
#include "scorer/engine/games/game.h"
#include "scorer/engine/games/rotation.h"
#include "scorer/engine/games/round_the_clock.h"
#include "scorer/engine/games/zero_one.h"
#include "scorer/engine/games/half_it.h"
#include "scorer/engine/games/arrange_mania.h"
#include "scorer/engine/games/bull_shoot.h"

namespace quiverly {

namespace {
using Factory = std::unique_ptr<Game> (*)(MatchContext&);
// Each factory has the same signature, so any of them fits a Factory slot; it builds its class on
// the given context, and the caller owns the result.
std::unique_ptr<Game> NewCountUp(MatchContext& s) { return std::make_unique<CountUpGame>(s); }
std::unique_ptr<Game> NewCricket(MatchContext& s) { return std::make_unique<CricketGame>(s); }
std::unique_ptr<Game> NewZeroOne(MatchContext& s) { return std::make_unique<ZeroOneGame>(s); }
std::unique_ptr<Game> NewHalfIt(MatchContext& s) { return std::make_unique<HalfItGame>(s); }
std::unique_ptr<Game> NewArrangeMania(MatchContext& s) { return std::make_unique<ArrangeManiaGame>(s); }
std::unique_ptr<Game> NewBullShoot(MatchContext& s) { return std::make_unique<BullShootGame>(s); }
std::unique_ptr<Game> NewCricketCountUp(MatchContext& s) { return std::make_unique<CricketCountUpGame>(s); }
std::unique_ptr<Game> NewRotation(MatchContext& s) { return std::make_unique<RotationGame>(s); }
std::unique_ptr<Game> NewRoundTheClock(MatchContext& s) { return std::make_unique<RoundTheClockGame>(s); }

// One entry per game kind 1..15 (index 0 is no game).
constexpr std::array<Factory, kGameKindCount + 1> kFactories = {
    nullptr,            // 0: no game
    NewCountUp,         // 1 Count-Up
    NewCricketCountUp,  // 2 Cricket Count-Up
    NewRotation,        // 3 Rotation
    NewCountUp,         // 4 Eagle's Eye
    NewZeroOne,         // 5 301
    NewZeroOne,         // 6 501
    NewZeroOne,         // 7 701
    NewCricket,         // 8 Cricket
    NewRoundTheClock,   // 9 Round the Clock
    NewArrangeMania,    // 10 Arrange Mania
    NewZeroOne,         // 11 901
    NewZeroOne,         // 12 1101
    NewZeroOne,         // 13 1501
    NewHalfIt,          // 14 Half-It
    NewBullShoot,       // 15 Bull Shoot
};
}  // namespace

// Kinds below 0 or above kGameKindCount give nullptr, and so does kind 0 or any slot left as
// nullptr. Table slots beyond the listed ones would be value-initialised to nullptr.
std::unique_ptr<Game> MakeGame(int kind, MatchContext& context) {
  if (kind < 0 || kind > kGameKindCount) return nullptr;
  const Factory f = kFactories[static_cast<std::size_t>(kind)];
  return f ? f(context) : nullptr;
}

}  // namespace quiverly
