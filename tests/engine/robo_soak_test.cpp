// ROBO against ROBO2 in every game kind, level, personality and order, with the records kept: every
// match ends and writes well-formed record lines. (A second computer player leaves no option to
// choose: both play on the computer's rules.) QUIVERLY_ROBO_SOAK sets the
// number of matches (default 150).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "scorer/engine/catalogue.h"
#include "scorer/engine/robo/robo_sim.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

TEST(RoboSoak, EveryMatchEndsWithItsRecords) {
  test::TempProgramFolder folder;
  for (const char* file : {"QUIVERLY.ini", "KEYCODE.ini", "ROBO.ini"})
    std::filesystem::copy_file(std::filesystem::path(QUIVERLY_DATA_DIR) / file, folder.File(file));
  int matches = 150;
  if (const char* n = std::getenv("QUIVERLY_ROBO_SOAK")) matches = std::max(1, std::atoi(n));
  RoboSimulator sim(folder.path(), 17);
  std::mt19937 pick(23);
  const int kinds[] = {k301, k501, k701, k901, k1101, k1501, kCricket};
  int ended = 0;
  for (int i = 0; i < matches; ++i) {
    SimulationOptions o;
    o.kind = kinds[static_cast<std::size_t>(i) % std::size(kinds)];
    o.roboLevel = static_cast<int>(pick() % 8) + 1;
    o.robo2Level = static_cast<int>(pick() % 8) + 1;
    o.roboFirst = pick() % 2 == 0;
    if (o.kind == kCricket) o.type = static_cast<int>(pick() % 6);
    o.keepRecords = true;
    const SimulatedMatch m = sim.Play(o);
    ASSERT_TRUE(m.ended) << "match " << i << ": kind " << o.kind << ", levels " << o.roboLevel << "/" << o.robo2Level;
    EXPECT_TRUE(m.recordsWellFormed) << "match " << i;
    ended += 1;
  }
  EXPECT_EQ(ended, matches);
  // Two lines a match, after the header.
  const std::string stats = folder.Read("STATS.csv");
  EXPECT_EQ(std::count(stats.begin(), stats.end(), '\n'), 2 * matches + 1);
}

}  // namespace
}  // namespace quiverly
