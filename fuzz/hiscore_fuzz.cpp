// Any bytes as HISCORE.ini: the ranking read from it must be well formed, and adding an entry
// must write a clean section that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/ini_file.h"
#include "scorer/engine/records/high_scores.h"

namespace {

void CheckWellFormed(const std::vector<quiverly::HighScoreEntry>& entries) {
  if (entries.size() > static_cast<std::size_t>(quiverly::kRankingPositions)) std::abort();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const quiverly::HighScoreEntry& e = entries[i];
    if (e.value < 1 || e.value > quiverly::kMaxRankingValue) std::abort();
    if (i > 0 && e.value > entries[i - 1].value) std::abort();
    const int rank = i > 0 && e.value == entries[i - 1].value ? entries[i - 1].rank : static_cast<int>(i) + 1;
    if (e.rank != rank) std::abort();
    for (const std::string* text : {&e.name, &e.date, &e.etc}) {
      for (char c : *text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '"') std::abort();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  quiverly::IniFile ini = quiverly::IniFile::Parse(bytes);
  std::vector<quiverly::HighScoreEntry> entries = quiverly::ReadHighScoreSection(ini, "CU__F__");
  CheckWellFormed(entries);

  // A name that would break its line if it were written as given.
  quiverly::InsertHighScore(entries, {0, 500, "NEW\r\n[X]", "2026/12/13-09:05:07", "---"});
  quiverly::WriteHighScoreSection(ini, "CU__F__", entries);

  const quiverly::IniFile again = quiverly::IniFile::Parse(ini.Serialize());
  const std::vector<quiverly::HighScoreEntry> back = quiverly::ReadHighScoreSection(again, "CU__F__");
  CheckWellFormed(back);
  if (back.size() != entries.size()) std::abort();
  for (std::size_t i = 0; i < back.size(); ++i) {
    if (back[i].value != entries[i].value || back[i].rank != entries[i].rank) std::abort();
  }
  if (again.Keys("CU__F__").size() != 5 * entries.size()) std::abort();
  return 0;
}
