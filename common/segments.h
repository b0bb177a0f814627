#pragma once
// Segment codes: three characters naming where a dart landed ("T20", "D05", "S01", "SBL", "DBL"),
// "   " for a miss and "STK" for the stuck-switch signal. Games work on these codes only.

#include <string>
#include <string_view>

namespace quiverly {

inline constexpr std::string_view kSegMiss = "   ";
inline constexpr std::string_view kSegStuck = "STK";
inline constexpr std::string_view kSegInnerBull = "DBL";
inline constexpr std::string_view kSegOuterBull = "SBL";

// 'T', 'D' or 'S' for a scoring segment, ' ' for anything else.
char SegmentRing(std::string_view code);
// 1..20 for the numbers, 25 for either bull, 0 for anything else.
int SegmentNumber(std::string_view code);
bool IsBull(std::string_view code);
// The face value: ring multiple times number; the outer bull 25, or 50 under Fat Bull.
int FaceValue(std::string_view code, bool fatBull);
// "T20" from ring 'T' and number 20; 25 gives "SBL" or "DBL".
std::string MakeSegment(char ring, int number);

}  // namespace quiverly
