// Any bytes as HISCORE.ini: every ranking read from it is well formed, every caption of the menu
// can be built, and entering a result writes a clean ranking while the others stay as they were.
// The rankings held section by section read and write exactly as the whole document does.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <algorithm>
#include <array>
#include <optional>

#include "common/ini_file.h"
#include "scorer/engine/records/high_scores.h"
#include "scorer/engine/records/ranking_display.h"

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

const std::vector<std::string>& RankingCodes() {
  static const std::vector<std::string> codes = {"CU__F__", "CU__S__", "CU__FM_", "CU__SM_", "CU__L__", "EE__F__",
                                                 "EE__S__", "CCU_S__", "HLF_S__", "HLF_M__", "HLF_G__", "301_F__",
                                                 "501_N__", "701_S__", "901_F__", "B01_S__", "F01_N__", "SCR_SN_",
                                                 "SCR_SC_"};
  return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quiverly;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  IniFile ini = IniFile::Parse(bytes);

  // Every ranking of the file, and every caption the menu can show.
  std::vector<std::vector<HighScoreEntry>> before;
  for (const std::string& code : RankingCodes()) {
    before.push_back(ReadHighScoreSection(ini, code));
    CheckWellFormed(before.back());
  }
  for (int kind = 1; kind <= 15; ++kind)
    for (int options : {0, 1, 2, 4, 32, 33, 63})
      for (bool cutThroat : {false, true}) {
        std::array<bool, 6> boxes{};
        for (int i = 0; i < 6; ++i) boxes[static_cast<std::size_t>(i)] = (options >> i) & 1;
        if (const std::optional<RankingView> view = RankingViewForMenu(kind, boxes, cutThroat))
          RankingCaption(*view, ReadHighScoreSection(ini, view->section));
      }

  IniSections sections = IniSections::Parse(bytes);
  for (std::size_t i = 0; i < RankingCodes().size(); ++i)
    if (ReadHighScoreSection(sections.Section(RankingCodes()[i]), RankingCodes()[i]) != before[i]) std::abort();

  // One result entered: its ranking is clean and reads back the same, the others are untouched.
  const std::size_t pick = size % RankingCodes().size();
  const std::string& code = RankingCodes()[pick];
  const int rank = RankOf(ini, code, 500);
  // A name that would break its line if it were written as given.
  if (!AddHighScore(ini, code, 500, "NEW\r\n[X]", CalendarTime{2026, 12, 13, 9, 5, 7})) std::abort();
  {
    const auto lines = HighScoreSectionLines(ReadHighScoreSection(ini, code));
    IniFile whole = IniFile::Parse(bytes);
    whole.ReplaceSection(code, lines);
    sections.ReplaceSection(code, lines);
    if (whole.Serialize() != sections.Serialize()) std::abort();
    // The same section written directly from the entries.
    IniSections direct = IniSections::Parse(bytes);
    direct.ReplaceSectionLines(code, HighScoreSectionText(ReadHighScoreSection(ini, code), direct.encoding()),
                               [&] { return lines; });
    if (direct.Serialize() != sections.Serialize()) std::abort();
  }
  const IniFile again = IniFile::Parse(ini.Serialize());
  for (std::size_t i = 0; i < RankingCodes().size(); ++i) {
    const std::vector<HighScoreEntry> after = ReadHighScoreSection(again, RankingCodes()[i]);
    CheckWellFormed(after);
    if (i != pick) {
      if (after != before[i]) std::abort();
      continue;
    }
    const bool listed = std::any_of(after.begin(), after.end(), [](const HighScoreEntry& e) { return e.name == "NEW[X]"; });
    // Entered only with a rank (an equal twentieth shares one yet falls off).
    if (listed && rank < 1) std::abort();
    if (again.Keys(code).size() != 5 * after.size()) std::abort();
  }
  return 0;
}
