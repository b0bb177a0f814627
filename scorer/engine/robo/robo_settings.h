#pragma once
// The computer opponent's tuning from ROBO.ini: hit rates, their turn-to-turn blur and the service
// dart chance per level and game, the cricket personality weights and their thresholds.
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quiverly {

class IniFile;
class Random;

inline constexpr int kRoboLevels = 7;  // level 8 plays the level-7 tables in super-strong mode
inline constexpr int kRoboTypes = 5;   // types 1..5; type 0 is the match without a choice

using LevelTable = std::array<double, kRoboLevels + 1>;  // levels 1..7, [0] unused

struct RoboSettings {
  LevelTable dLevelZeroOne{}, dLevelCricket{};
  LevelTable dBlurZeroOne{}, dBlurCricket{};
  LevelTable dServiceZeroOne{}, dServiceCricket{};
  double dTypeOpen = 1.0, dTypeClose = 1.0, dTypePush = 1.0;
  bool bTypeRandom = false;
  double dLoseBias = 90, dOverkillBias = 90, dOverkillLimit = 180, dWinLargeBias = 75, dWinLargeLimit = 100,
         dWinSmallBias = 50, dWinSmallLimit = 50, dEvenBias = 30;
  bool bLevel7TStyle = false;  // level 7 scores on T20 (true) or on the bull (false) this match
};

// The built-in tables every bad section falls back to.
RoboSettings DefaultRoboSettings();

struct RoboIniError {
  std::string title;
  std::string text;
};

// Reads ROBOLEVEL, ROBOBLUR and ROBOSVCE into settings and draws the level-7 style. A section with
// a value out of its range takes the built-in values whole; one error per such section comes back
// for the message box.
std::vector<RoboIniError> LoadRoboLevels(const IniFile& ini, Random& random, RoboSettings& settings);

// The level-7 style of a match: scoring on T20 about half of the time.
bool DrawLevel7Style(Random& random);

// The ROBO.ini integers of a type's three weights (50 is neutral).
struct RoboTypeWeights {
  int open = 0, close = 0, push = 0;
};
RoboTypeWeights ReadRoboTypeWeights(const IniFile& ini, int iType);
bool ReadTypeRandom(const IniFile& ini);

// Sets the personality weights and ROBOLIMIT thresholds for type 0..5; any other type is neutral.
void LoadRoboType(const IniFile& ini, int iType, RoboSettings& settings);

// LoadRoboType for every match, reading a file's type once: the same file (an IniFile is never
// changed once read) gives the same weights and thresholds.
class RoboTypeCache {
 public:
  void Load(const std::shared_ptr<const IniFile>& ini, int iType, RoboSettings& settings);

 private:
  struct Entry {
    std::shared_ptr<const IniFile> ini;
    RoboSettings read;
  };
  std::array<Entry, kRoboTypes + 1> byType_{};
};

}  // namespace quiverly
