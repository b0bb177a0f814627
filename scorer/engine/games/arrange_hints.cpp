/*
 * Looks up finishing hints in the arrange INI file. CurrentArrangeHints keeps one parsed file and
 * reloads it only when its path, write time or size changes, then hands out a shared ArrangeHints.
 * ArrangeHints fills a row of hints for each bull rule, out rule and darts left the first time
 * that row is asked for. Each entry is found by scanning sections from the darts left down to one.
 * ArrangeHintIn answers the same question directly over a file, and GetArrangeHint answers it over
 * the current cache.
 */
#include "scorer/engine/games/arrange_hints.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "common/ini_file.h"
#include "common/program_folder.h"

namespace quiverly {
namespace {

// Indexed by ArrangeBull and ArrangeFinish.
constexpr std::array<std::string_view, 3> kBullPart = {"ARRANGE_BULL00_", "ARRANGE_BULL50_", "ARRANGE_BULL25_"};
// Section names join the bull part, then the finish part, then the darts left. Each array follows
// its enum's order.
constexpr std::array<std::string_view, 3> kFinishPart = {"STLOUT_", "DBLOUT_", "MSTOUT_"};

// The file is read again only when it changed, so hints cost no disk read per dart while an
// edited or replaced file still takes effect.
struct CachedFile {
  std::filesystem::path path;
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
  std::shared_ptr<const ArrangeHints> hints;
};

// Guards gCache. It is held only while the cached entry is compared and replaced.
std::mutex gCacheMutex;
std::optional<CachedFile> gCache;

}  // namespace

std::shared_ptr<const ArrangeHints> CurrentArrangeHints() {
  std::filesystem::path path = ProgramFile(kArrangeIniFile);
  std::error_code ec;
  // A missing or unreadable file gives null rather than an empty table, so callers show no hint.
  std::filesystem::file_time_type modified = std::filesystem::last_write_time(path, ec);
  if (ec) return nullptr;
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return nullptr;
  std::lock_guard lock(gCacheMutex);
  // Any difference in path, write time or size builds a fresh ArrangeHints. A caller still holding
  // the previous shared pointer keeps the previous rows alive.
  if (!gCache || gCache->path != path || gCache->modified != modified || gCache->size != size) {
    gCache = CachedFile{path, modified, size,
                        std::make_shared<const ArrangeHints>(std::make_shared<const IniFile>(IniFile::Load(path)))};
  }
  return gCache->hints;
}

std::string ArrangeSection(ArrangeBull bull, ArrangeFinish finish, int dartsLeft) {
  return std::string(kBullPart[static_cast<std::size_t>(bull)]) +
         std::string(kFinishPart[static_cast<std::size_t>(finish)]) + std::to_string(dartsLeft);
}

namespace {

ArrangeFinish FinishOf(bool bDoubleOut, bool bMasterOut) {
  return bMasterOut ? ArrangeFinish::kMasterOut : bDoubleOut ? ArrangeFinish::kDoubleOut : ArrangeFinish::kStraightOut;
}

ArrangeBull BullOf(bool bFatBull, bool bNoBull) {
  return bNoBull ? ArrangeBull::kNoBull : bFatBull ? ArrangeBull::kFatBull : ArrangeBull::kSeparate;
}

// The shortest finish the file names for the score with at most dartsLeft darts.
std::string ShortestFinish(const IniFile& hints, ArrangeBull bull, ArrangeFinish finish, int dartsLeft,
                           const std::string& key) {
  // Walks from the most darts down and returns the first non-empty value. With 3 darts left,
  // section 3 is read first, then 2, then 1. It gives "" when no section names the score.
  for (int darts = dartsLeft; darts >= 1; --darts) {
    std::string hint = ReadIniValue(hints, ArrangeSection(bull, finish, darts), key);
    if (!hint.empty()) return hint;
  }
  return "";
}

}  // namespace

std::string ArrangeHintIn(const IniFile& hints, int iDartsThrown, int iLeft, bool bDoubleOut, bool bMasterOut,
                          bool bFatBull, bool bNoBull) {
  // Scores above 180 and dart counts outside 0..2 get no lookup. Darts left is 3 minus darts
  // thrown, so 1 dart thrown reads sections 2 and then 1.
  if (iLeft > kArrangeMaxLeft || iDartsThrown < 0 || iDartsThrown >= kArrangeMaxDarts) return "";
  return ShortestFinish(hints, BullOf(bFatBull, bNoBull), FinishOf(bDoubleOut, bMasterOut),
                        kArrangeMaxDarts - iDartsThrown, std::to_string(iLeft));
}

ArrangeHints::ArrangeHints(std::shared_ptr<const IniFile> file) : file_(std::move(file)) {}

const ArrangeHints::Row& ArrangeHints::RowFor(ArrangeBull bull, ArrangeFinish finish, int dartsLeft) const {
  // Rows are laid out bull first, then finish, then darts left. kSeparate (2), kDoubleOut (1) and
  // 3 darts give (2*3+1)*3+2 = 23, inside the 27 rows.
  const std::size_t at =
      (static_cast<std::size_t>(bull) * 3 + static_cast<std::size_t>(finish)) * kArrangeMaxDarts +
      static_cast<std::size_t>(dartsLeft - 1);
  // call_once fills each row exactly once, even with concurrent callers. Every later call reads
  // the filled row without locking. A row holds 181 entries, for scores 0..180.
  std::call_once(filled_[at], [&] {
    Row& row = rows_[at];
    row.resize(kArrangeMaxLeft + 1);
    for (int left = 0; left <= kArrangeMaxLeft; ++left)
      row[static_cast<std::size_t>(left)] = ShortestFinish(*file_, bull, finish, dartsLeft, std::to_string(left));
  });
  return rows_[at];
}

std::string ArrangeHints::Hint(int iDartsThrown, int iLeft, bool bDoubleOut, bool bMasterOut, bool bFatBull,
                               bool bNoBull) const {
  if (iLeft > kArrangeMaxLeft || iDartsThrown < 0 || iDartsThrown >= kArrangeMaxDarts) return "";
  // No table for a score below zero: an edited file may still name one.
  if (iLeft < 0) return ArrangeHintIn(*file_, iDartsThrown, iLeft, bDoubleOut, bMasterOut, bFatBull, bNoBull);
  // Darts thrown 0, 1 and 2 map to rows of 3, 2 and 1 darts left.
  return RowFor(BullOf(bFatBull, bNoBull), FinishOf(bDoubleOut, bMasterOut),
                kArrangeMaxDarts - iDartsThrown)[static_cast<std::size_t>(iLeft)];
}

// Fills all three darts-left rows of one rule up front.
void ArrangeHints::Prepare(bool bDoubleOut, bool bMasterOut, bool bFatBull, bool bNoBull) const {
  for (int dartsLeft = 1; dartsLeft <= kArrangeMaxDarts; ++dartsLeft)
    RowFor(BullOf(bFatBull, bNoBull), FinishOf(bDoubleOut, bMasterOut), dartsLeft);
}

std::string GetArrangeHint(int iDartsThrown, int iLeft, bool bDoubleOut, bool bMasterOut, bool bFatBull,
                           bool bNoBull) {
  if (iLeft > kArrangeMaxLeft || iDartsThrown < 0 || iDartsThrown >= kArrangeMaxDarts) return "";
  std::shared_ptr<const ArrangeHints> hints = CurrentArrangeHints();
  // A missing file (null hints) gives an empty hint.
  if (!hints) return "";
  return hints->Hint(iDartsThrown, iLeft, bDoubleOut, bMasterOut, bFatBull, bNoBull);
}

}  // namespace quiverly
