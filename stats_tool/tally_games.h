#pragma once
// The games the statistics tool knows: the choices of the monthly view (whose six standard
// choices are also the six frames of the statistics window), the rating games and the award
// counters. Every other table of the tool is derived from these.

#include <array>
#include <string_view>

#include "common/stats_schema.h"

namespace quiverly::tally {

// How a game's values are read and shown.
enum class ValueKind {
  kScore,    // SCORE; counted when above 0
  kZeroOne,  // SCOREAVG_80 / SCOREAVG_100; counted when SCOREAVG_80 is above 0
  kCricket,  // MARKAVG_80 / MARKAVG_100 × 3; counted when MARKAVG_80 is above 0
};

struct GameChoice {
  std::string_view name;  // the text of the game list
  bool detailed;          // in the detailed list (else the standard one)
  int gameType;           // 0 score, 1 one zero-one game, 2 one cricket game, 3 all zero-one, 4 all cricket
  ValueKind value;
  std::array<std::string_view, 6> codes;  // GAME_KIND codes; unused slots empty
  double fullScale;        // value of a full-width bar
  int width, decimals;     // the mean's format
};

inline constexpr int kChoiceCount = 14;
inline constexpr int kStandardCount = 6;

// Standard choices first (0..5), in list order, then the detailed ones.
inline constexpr std::array<GameChoice, kChoiceCount> kChoices = {{
    {"01", false, 3, ValueKind::kZeroOne, {"301_FSS", "501_FSS", "701_FSS", "901_FSS", "B01_FSS", "F01_FSS"}, 180, 3, 2},
    {"CRICKET", false, 4, ValueKind::kCricket, {"SCR_SN_", "SCR_SC_"}, 9, 1, 3},
    {"COUNTUP", false, 0, ValueKind::kScore, {"CU__F__"}, 1440, 4, 2},
    {"CRICKET COUNTUP", false, 0, ValueKind::kScore, {"CCU_S__"}, 1440, 4, 2},
    {"EAGLE'S EYE", false, 0, ValueKind::kScore, {"EE__S__"}, 1440, 4, 2},
    {"HALF-IT", false, 0, ValueKind::kScore, {"HLF_S__"}, 1440, 4, 2},
    {"301", true, 1, ValueKind::kZeroOne, {"301_FSS"}, 180, 3, 2},
    {"501", true, 1, ValueKind::kZeroOne, {"501_FSS"}, 180, 3, 2},
    {"701", true, 1, ValueKind::kZeroOne, {"701_FSS"}, 180, 3, 2},
    {"901", true, 1, ValueKind::kZeroOne, {"901_FSS"}, 180, 3, 2},
    {"1101", true, 1, ValueKind::kZeroOne, {"B01_FSS"}, 180, 3, 2},
    {"1501", true, 1, ValueKind::kZeroOne, {"F01_FSS"}, 180, 3, 2},
    {"NORMAL CRICKET", true, 2, ValueKind::kCricket, {"SCR_SN_"}, 9, 1, 3},
    {"CUT THROAT CRICKET", true, 2, ValueKind::kCricket, {"SCR_SC_"}, 9, 1, 3},
}};

// The statistics window's frames: standard choices, in the window's order.
struct FrameInfo {
  int choice;
  std::string_view caption;
};
inline constexpr int kFrameCount = 6;
inline constexpr std::array<FrameInfo, kFrameCount> kFrames = {{
    {2, "COUNTUP"}, {3, "CRICKET COUNTUP"}, {4, "EAGLE'S EYE"}, {5, "HALF-IT"}, {1, "CRICKET"}, {0, "01"},
}};

// The choices one GAME_KIND code belongs to: its standard choice and its detailed one (or -1).
struct CodeChoices {
  int standard = -1;
  int detailed = -1;
};
CodeChoices ChoicesOfCode(std::string_view code);

// Rating groups, in the window's order.
enum RatingGroup { kGroupTotal = 0, kGroupVsN = 1, kGroupVs2 = 2, kGroupVsRobo = 3 };
inline constexpr int kGroupCount = 4;
inline constexpr std::array<std::string_view, kGroupCount> kGroupNames = {"TOTAL", "VS 2P-4P", "VS 2P", "VS ROBO"};

// The twenty counters of the awards view: caption and the record field summed.
struct AwardCounter {
  std::string_view caption;
  int field;
};
inline constexpr int kAwardCounterCount = 20;
inline constexpr std::array<AwardCounter, kAwardCounterCount> kAwardCounters = {{
    {"Ton 80", kFieldTon80}, {"3 IN THE BLACK", kField3InTheBlack}, {"WHITE HORSE", kFieldWhiteHorse},
    {"3 IN A BED", kField3InABed}, {"HAT TRICK", kFieldHatTrick}, {"HIGH TON", kFieldHighTon},
    {"LOW TON", kFieldLowTon}, {"9 COUNT", kField5Count + 4}, {"8 COUNT", kField5Count + 3},
    {"7 COUNT", kField5Count + 2}, {"6 COUNT", kField5Count + 1}, {"5 COUNT", kField5Count},
    {"D-BULL", kFieldCountDBull}, {"S-BULL", kFieldCountSBull}, {"TRIPLE 20", kFieldCountT20},
    {"TRIPLE 19", kFieldCountT20 + 1}, {"TRIPLE 18", kFieldCountT20 + 2}, {"TRIPLE 17", kFieldCountT20 + 3},
    {"TRIPLE 16", kFieldCountT20 + 4}, {"TRIPLE 15", kFieldCountT20 + 5},
}};

}  // namespace quiverly::tally
