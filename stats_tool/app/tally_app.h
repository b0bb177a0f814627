#pragma once
// The windows of the statistics tool over the Qt-free tally.

#include <cstdint>
#include <memory>
#include <string>

#include "stats_tool/stats_log.h"

class QWidget;

namespace quiverly::tally {

// The log as the windows share it: every display reads the file once; windows opened from a
// display use what it read.
class TallySource {
 public:
  // The period of the statistics window, kept for the next read.
  void SetPeriod(std::uint32_t from, std::uint32_t to, bool latest);
  // Reads the log for the player (one pass). A missing log shows the error box over parent and
  // gives nullptr.
  const Tally* Read(const std::string& player, QWidget* parent);
  // The last read for this player, or a new read.
  const Tally* Get(const std::string& player, QWidget* parent);

  bool stats80 = true;
  std::uint32_t today = 0;  // 0: the local clock's date at each read

 private:
  TallyQuery query_;
  std::unique_ptr<Tally> last_;
  std::string lastPlayer_;
};

// The error box of a missing log.
inline constexpr const char* kLogMissingText = "STATS.csv が読み込めません";

int RunWindows(int argc, char** argv, const std::string& player);

}  // namespace quiverly::tally
