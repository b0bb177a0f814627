#pragma once
// Finishing hints: ARRANGE.ini in the program folder holds, per combination of bull rule, out rule
// and darts left, the darts to throw for each remaining score. Arrange Mania and the zero-one
// games show them in the footer.

#include <memory>
#include <string>
#include <string_view>

namespace quiverly {

inline constexpr std::string_view kArrangeIniFile = "ARRANGE.ini";
// Scores above this have no hint: three darts cannot finish them.
inline constexpr int kArrangeMaxLeft = 180;
inline constexpr int kArrangeMaxDarts = 3;

enum class ArrangeBull { kNoBull, kFatBull, kSeparate };
enum class ArrangeFinish { kStraightOut, kDoubleOut, kMasterOut };

// The section that holds the hints for dartsLeft (1..3) darts, e.g. "ARRANGE_BULL25_STLOUT_3".
std::string ArrangeSection(ArrangeBull bull, ArrangeFinish finish, int dartsLeft);

// The hint for iLeft points with 3 - iDartsThrown darts left, "" when there is none. The shortest
// finish wins: with more darts left the sections of fewer darts are read as well.
std::string GetArrangeHint(int iDartsThrown, int iLeft, bool bDoubleOut, bool bMasterOut, bool bFatBull,
                           bool bNoBull);

class IniFile;
// ARRANGE.ini as it stands, read again only when it changed; null when there is none. A match
// takes it once at its start, so its darts touch no file.
std::shared_ptr<const IniFile> CurrentArrangeHints();

// The same over hints already read.
std::string ArrangeHintIn(const IniFile& hints, int iDartsThrown, int iLeft, bool bDoubleOut, bool bMasterOut,
                          bool bFatBull, bool bNoBull);

}  // namespace quiverly
