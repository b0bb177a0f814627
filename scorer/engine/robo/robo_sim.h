#pragma once
// ROBO against ROBO2 in the real scorer on a virtual clock: whole matches through the menu, the
// level dialog, the judging and the games, as fast as the engine's timers allow. Nothing is played
// or shown, and the records are written only when asked.
#include <cstdint>
#include <filesystem>
#include <memory>

namespace quiverly {

struct SimulatedMatch {
  bool ended = false;
  bool roboWon = false;
  std::int64_t virtualMs = 0;  // the match's length on the virtual clock
  // The game's 80% figure of each player: points per round in zero-one, marks per round in Cricket.
  double roboStats80 = 0, robo2Stats80 = 0;
  bool recordsWellFormed = true;  // every STATS.csv line written has every field (when kept)
};

struct SimulationOptions {
  int kind = 6;        // 501
  int roboLevel = 4;   // seat 2, 1..8
  int robo2Level = 4;  // seat 1, 1..8 (the "*ROBO LV" name of the other seat)
  int type = 0;        // Cricket personality 0..5 (0: no type dialog)
  bool roboFirst = false;   // ROBO in seat 1, throwing first
  bool keepRecords = false;
};

class RoboSimulator {
 public:
  // folder: a program folder holding QUIVERLY.ini, KEYCODE.ini and ROBO.ini.
  RoboSimulator(const std::filesystem::path& folder, std::uint32_t seed);
  ~RoboSimulator();
  RoboSimulator(const RoboSimulator&) = delete;
  RoboSimulator& operator=(const RoboSimulator&) = delete;

  SimulatedMatch Play(const SimulationOptions& options);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quiverly
