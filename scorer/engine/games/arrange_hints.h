#pragma once
// Finishing hints: ARRANGE.ini in the program folder holds, per combination of bull rule, out rule
// and darts left, the darts to throw for each remaining score. Arrange Mania and the zero-one
// games show them in the footer.

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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

// The same over hints already read.
std::string ArrangeHintIn(const IniFile& hints, int iDartsThrown, int iLeft, bool bDoubleOut, bool bMasterOut,
                          bool bFatBull, bool bNoBull);

// The hints of one file by rule, darts left and score, so a dart asks no INI lookup. The rows of
// a rule are resolved when first asked for (a match plays one rule).
class ArrangeHints {
 public:
  explicit ArrangeHints(std::shared_ptr<const IniFile> file);
  // What ArrangeHintIn gives for the file.
  std::string Hint(int iDartsThrown, int iLeft, bool bDoubleOut, bool bMasterOut, bool bFatBull, bool bNoBull) const;
  // Makes the hints of one rule for every number of darts left now, so that a match's first
  // darts under that rule do not make them.
  void Prepare(bool bDoubleOut, bool bMasterOut, bool bFatBull, bool bNoBull) const;

 private:
  static constexpr std::size_t kRows = 3 * 3 * kArrangeMaxDarts;
  // By score 0..kArrangeMaxLeft: the shortest finish for the row's darts left.
  using Row = std::vector<std::string>;
  const Row& RowFor(ArrangeBull bull, ArrangeFinish finish, int dartsLeft) const;

  std::shared_ptr<const IniFile> file_;
  mutable std::array<Row, kRows> rows_;
  mutable std::array<std::once_flag, kRows> filled_;
};

// ARRANGE.ini as it stands, read again only when it changed; null when there is none. A match
// takes it once at its start, so its darts touch no file.
std::shared_ptr<const ArrangeHints> CurrentArrangeHints();

}  // namespace quiverly
