// Any bytes as a ROBO.ini: the tables keep their ranges, every type loads, and the opponent's
// darts with those tables land on the board or off it, never elsewhere.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/ini_file.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/robo/robo_settings.h"
#include "scorer/engine/robo/strategy.h"

namespace {

using namespace quiverly;

void Check(bool ok) {
  if (!ok) std::abort();
}

// An aim counts as valid only when it is a board index from 0 to 61 or kAimOUT. Anything else
// aborts the run.
bool Valid(int index) { return (index >= 0 && index <= 61) || index == kAimOUT; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const IniFile ini = IniFile::Parse(std::string(reinterpret_cast<const char*>(data), size));
  SeededRandom random(static_cast<std::uint32_t>(size));
  RoboState robo;
  const auto errors = LoadRoboLevels(ini, random, robo.settings);
  // Whatever the bytes, at most three load errors may be reported.
  Check(errors.size() <= 3);
  for (int i = 1; i <= kRoboLevels; ++i) {
    const auto L = static_cast<std::size_t>(i);
    const RoboSettings& s = robo.settings;
    Check(s.dLevelZeroOne[L] >= 1 && s.dLevelZeroOne[L] <= 100 && s.dLevelCricket[L] >= 1 && s.dLevelCricket[L] <= 100);
    Check(s.dBlurZeroOne[L] >= 0 && s.dBlurZeroOne[L] <= 0.5 && s.dBlurCricket[L] >= 0 && s.dBlurCricket[L] <= 0.5);
    Check(s.dServiceZeroOne[L] >= 0 && s.dServiceZeroOne[L] <= 99.999);
  }
  // Types from -1 to one past kRoboTypes include out-of-range numbers, so loading must cope with
  // those too.
  for (int type = -1; type <= kRoboTypes + 1; ++type) {
    LoadRoboType(ini, type, robo.settings);
    for (double limit : {robo.settings.dLoseBias, robo.settings.dOverkillLimit, robo.settings.dEvenBias})
      Check(limit >= 0 && limit <= 10000);
    for (int dart = 0; dart < 3; ++dart) {
      CricketView c;
      // Levels cycle 1 to 8 with the type. Type -1 gives (0 % 8) + 1 = 1, and type 6 gives (7 % 8)
      // + 1 = 8.
      c.level = 1 + (type + 1) % 8;
      c.round = 1 + dart;
      c.dartCount = dart;
      c.otherMarks = {3, 2, 0, -1, 1, 3, 0};
      c.ownMarks = {0, 3, 2, -1, 0, 1, 2};
      c.otherPoints = 40 * dart;
      Check(Valid(RoboAimCricket(robo, random, c)));
      // The remaining score drops by 40 each dart: 170, 130, 90. Only on the third dart are both
      // strings T20.
      const ZeroOneView z{501, 170 - 40 * dart, c.level, c.round, dart, 2, dart > 1 ? "T20" : "", dart > 1 ? "T20" : ""};
      Check(Valid(RoboAimZeroOne(robo, random, z)));
    }
  }
  return 0;
}
