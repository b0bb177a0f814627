/*
 * Fills RoboSettings from ROBO.ini: each of three level sections is read whole into a zero-one and
 * a Cricket table, or replaced whole by the built-in tables with one error message, and the
 * level-7 style is drawn. Type weights are read as rounded integers and divided by 50, while each
 * ROBOLIMIT threshold falls back on its own. RoboTypeCache keeps one read per type for each
 * IniFile object and copies only the type fields into a match's settings.
 */
#include "scorer/engine/robo/robo_settings.h"

#include <optional>

#include "common/ini_file.h"
#include "common/numbers.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/robo/robo_random.h"

namespace quiverly {
namespace {

constexpr const char* kErrorTitle = "Robo.ini定義エラー";
constexpr const char* kErrorTail = "\r\n内部のデフォルト値を使用します";

// Index 0 is unused; indices 1..7 are the levels.
constexpr std::array<double, 8> kLevelZeroOne = {0, 17, 23, 28, 33, 38, 42, 52};
constexpr std::array<double, 8> kLevelCricket = {0, 15, 18, 22, 27, 33, 40, 50};
constexpr std::array<double, 8> kServiceZeroOne = {0, 2.5, 3.7, 5, 7.5, 10, 12.5, 25};
constexpr std::array<double, 8> kServiceCricket = {0, 5, 7.5, 10, 15, 20, 25, 50};
constexpr double kBlurZeroOne = 0.1;
constexpr double kBlurCricket = 0.111;

double ReadNumber(const IniFile& ini, const char* section, const std::string& key) {
  const std::string* v = ini.Find(section, key);
  // A missing key reads as 0: that fails ROBOLEVEL, whose range starts at 1, but passes ROBOBLUR
  // and ROBOSVCE.
  return v ? LeadingNumber(*v) : 0.0;
}

// One section of fourteen keys: all in [low, high] or the section's defaults.
bool ReadSection(const IniFile& ini, const char* section, double low, double high, LevelTable& zeroOne,
                 LevelTable& cricket) {
  // The first value out of range stops the read; the caller then discards the partly filled
  // tables.
  for (int i = 1; i <= kRoboLevels; ++i) {
    const double z = ReadNumber(ini, section, "ZEROONE" + std::to_string(i));
    if (z < low || z > high) return false;
    const double c = ReadNumber(ini, section, "CRICKET" + std::to_string(i));
    if (c < low || c > high) return false;
    zeroOne[static_cast<std::size_t>(i)] = z;
    cricket[static_cast<std::size_t>(i)] = c;
  }
  return true;
}

struct LimitKey {
  const char* key;
  double RoboSettings::*field;
  double fallback;
};
// A threshold outside 0..10000 takes its own fallback, with no error message.
constexpr std::array<LimitKey, 8> kLimits = {{
    {"LOSE_BIAS", &RoboSettings::dLoseBias, 90},
    {"OVERKILL_BIAS", &RoboSettings::dOverkillBias, 90},
    {"OVERKILL_LIMIT", &RoboSettings::dOverkillLimit, 180},
    {"WINLARGE_BIAS", &RoboSettings::dWinLargeBias, 75},
    {"WINLARGE_LIMIT", &RoboSettings::dWinLargeLimit, 100},
    {"WINSMALL_BIAS", &RoboSettings::dWinSmallBias, 50},
    {"WINSMALL_LIMIT", &RoboSettings::dWinSmallLimit, 50},
    {"EVEN_BIAS", &RoboSettings::dEvenBias, 30},
}};

int ReadRounded(const IniFile& ini, const std::string& key) {
  const double v = ReadNumber(ini, "ROBOTYPE", key);
  // Clamped to the 16-bit range before rounding half to even: 50.5 gives 50, 51.5 gives 52.
  if (v > 32767.0) return 32767;
  if (v < -32768.0) return -32768;
  return static_cast<int>(RoundHalfEven(v));
}

}  // namespace

RoboSettings DefaultRoboSettings() {
  RoboSettings s;
  s.dLevelZeroOne = kLevelZeroOne;
  s.dLevelCricket = kLevelCricket;
  s.dServiceZeroOne = kServiceZeroOne;
  s.dServiceCricket = kServiceCricket;
  for (int i = 1; i <= kRoboLevels; ++i) {
    s.dBlurZeroOne[static_cast<std::size_t>(i)] = kBlurZeroOne;
    s.dBlurCricket[static_cast<std::size_t>(i)] = kBlurCricket;
  }
  return s;
}

std::vector<RoboIniError> LoadRoboLevels(const IniFile& ini, Random& random, RoboSettings& settings) {
  const RoboSettings defaults = DefaultRoboSettings();
  std::vector<RoboIniError> errors;
  struct Section {
    const char* name;
    double low, high;
    LevelTable RoboSettings::*zeroOne;
    LevelTable RoboSettings::*cricket;
  };
  // Ranges are inclusive: a blur of 0.5 passes, while 0.51 sends the whole ROBOBLUR section to the
  // defaults.
  static constexpr std::array<Section, 3> kSections = {{
      {"ROBOLEVEL", 1, 100, &RoboSettings::dLevelZeroOne, &RoboSettings::dLevelCricket},
      {"ROBOBLUR", 0, 0.5, &RoboSettings::dBlurZeroOne, &RoboSettings::dBlurCricket},
      {"ROBOSVCE", 0, 99.999, &RoboSettings::dServiceZeroOne, &RoboSettings::dServiceCricket},
  }};
  for (const Section& sec : kSections) {
    LevelTable z{}, c{};
    if (ReadSection(ini, sec.name, sec.low, sec.high, z, c)) {
      settings.*sec.zeroOne = z;
      settings.*sec.cricket = c;
    } else {
      settings.*sec.zeroOne = defaults.*sec.zeroOne;
      settings.*sec.cricket = defaults.*sec.cricket;
      errors.push_back({kErrorTitle, std::string(sec.name) + "設定に誤りがあります" + kErrorTail});
    }
  }
  settings.bLevel7TStyle = DrawLevel7Style(random);
  return errors;
}

// RoboRandom gives 1..100, so 49 of the 100 values choose T20.
bool DrawLevel7Style(Random& random) { return RoboRandom(random, 100) < 50; }

RoboTypeWeights ReadRoboTypeWeights(const IniFile& ini, int iType) {
  const std::string head = "TYPE" + std::to_string(iType);
  return {ReadRounded(ini, head + "_OPEN"), ReadRounded(ini, head + "_CLOSE"), ReadRounded(ini, head + "_PUSH")};
}

bool ReadTypeRandom(const IniFile& ini) { return ReadNumber(ini, "ROBOTYPE", "TYPE_RANDOM") == 1.0; }

void LoadRoboType(const IniFile& ini, int iType, RoboSettings& settings) {
  // An out-of-range type sets neutral weights and leaves bTypeRandom and the thresholds as they
  // were.
  if (iType < 0 || iType > kRoboTypes) {
    settings.dTypeOpen = settings.dTypeClose = settings.dTypePush = 1.0;
    return;
  }
  const RoboTypeWeights w = ReadRoboTypeWeights(ini, iType);
  settings.bTypeRandom = ReadTypeRandom(ini);
  for (const LimitKey& k : kLimits) {
    const double v = ReadNumber(ini, "ROBOLIMIT", k.key);
    settings.*k.field = (v < 0 || v > 10000) ? k.fallback : v;
  }
  // A weight of 50 gives 1.0, 75 gives 1.5 and 0 gives 0.
  settings.dTypeOpen = w.open / 50.0;
  settings.dTypeClose = w.close / 50.0;
  settings.dTypePush = w.push / 50.0;
}

void RoboTypeCache::Load(const std::shared_ptr<const IniFile>& ini, int iType, RoboSettings& settings) {
  if (iType < 0 || iType > kRoboTypes) {
    LoadRoboType(*ini, iType, settings);
    return;
  }
  Entry& entry = byType_[static_cast<std::size_t>(iType)];
  // Keyed by the IniFile pointer: a different object is read again even with equal contents, while
  // the same object reuses the stored read.
  if (entry.ini != ini) {
    entry.read = settings;
    LoadRoboType(*ini, iType, entry.read);
    entry.ini = ini;
  }
  // Only what LoadRoboType sets; the levels and the match's draws stay.
  settings.bTypeRandom = entry.read.bTypeRandom;
  for (const LimitKey& k : kLimits) settings.*k.field = entry.read.*k.field;
  settings.dTypeOpen = entry.read.dTypeOpen;
  settings.dTypeClose = entry.read.dTypeClose;
  settings.dTypePush = entry.read.dTypePush;
}

}  // namespace quiverly
