#pragma once
// HISCORE.ini held in memory for the life of the scorer: read once, and again only when the file
// changed on disk since it was last read or written. Rankings are looked up, ranked and entered
// here; a match end takes the whole file's new bytes once, whatever the number of its players.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/calendar_time.h"
#include "common/file_io.h"
#include "common/ini_file.h"
#include "scorer/engine/records/high_scores.h"

namespace quiverly {

class HighScoreStore {
 public:
  // Brings the document up to date with HISCORE.ini of the program folder: one stat() when
  // nothing changed. False when the file is there but cannot be read; the store is then empty.
  bool Refresh();

  // The usable positions of a section (a ranking code), best first, as ReadHighScoreSection.
  const std::vector<HighScoreEntry>& Section(std::string_view section);
  // As the free RankOf and AddHighScore over this document.
  int RankOf(std::string_view gameCode, int value);
  bool Add(std::string_view gameCode, int value, std::string_view name, const CalendarTime& now);

  // Moves on whenever what Section gives may have changed (an entry added, the file read again).
  std::uint64_t Revision() const { return revision_; }

  // The whole file with what Add entered since the last call; nothing when that left the file's
  // bytes as they were.
  std::optional<std::string> TakeChanges();
  // Whether the bytes of TakeChanges reached the file. When they did the document is the file;
  // when not, it is read again at the next Refresh.
  void Saved(bool kept);

 private:
  void Forget();
  // The entries of a section, read from the document the first time.
  std::vector<HighScoreEntry>& Entries(std::string_view section);

  bool loaded_ = false;
  bool readable_ = true;
  std::filesystem::path path_;
  std::optional<FileStamp> stamp_;
  IniSections ini_;
  // By lower-case section name: INI sections match without regard to case.
  std::unordered_map<std::string, std::vector<HighScoreEntry>> sections_;
  // Sections changed since the last TakeChanges, in the order of their first change, as named.
  std::vector<std::string> changed_;
  bool awaitingSave_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace quiverly
