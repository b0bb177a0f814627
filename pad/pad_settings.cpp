/*
 * Reads the input pad's options from the BUTTON section of an ini file into PadSettings, mapping
 * each raw value onto one of the known choices, and writes the board size back. Each number is the
 * leading number of its value, rounded half to even.
 */
#include "pad/pad_settings.h"

#include <algorithm>
#include <cctype>

#include "common/ini_file.h"
#include "common/numbers.h"
#include "common/program_folder.h"

namespace quiverly {
namespace {

constexpr const char* kSection = "BUTTON";

std::int64_t Number(const IniFile& ini, const char* key) { return RoundHalfEven(LeadingNumber(ReadIniValue(ini, kSection, key))); }

// Drops every blank and tab, not only those at the ends, so " o n" reads as ON.
std::string UpperTrimmed(std::string text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\t') out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return out;
}

}  // namespace

PadSettings ReadPadSettings(const IniFile& ini) {
  PadSettings s;
  const std::int64_t directSize = Number(ini, "DIRECT_SIZE");
  // Any other DIRECT_SIZE, 1 or 7 for example, chooses the button pad.
  s.layout = directSize == 2 ? PadLayout::kBoardPicture : directSize == 3 ? PadLayout::kTypedEntry : PadLayout::kButtonPad;
  const std::int64_t boardSize = Number(ini, "BOARD_SIZE");
  // A value out of range, 5 or -1 for example, reads as 0.
  s.boardSize = boardSize >= 0 && boardSize <= 3 ? static_cast<int>(boardSize) : 0;
  s.directAuto = Number(ini, "DIRECT_AUTO") == 1;
  // A 16-bit number of milliseconds; a negative pause is no pause.
  s.directTimeMs = static_cast<int>(std::clamp<std::int64_t>(Number(ini, "DIRECTTIME"), 0, 32767));
  const std::string lock = UpperTrimmed(ReadIniValue(ini, kSection, "NUMLOCK_ED"));
  // Any other text, "YES" for example, leaves Num Lock untouched.
  s.numLockEdit = lock == "ON" ? PadNumLock::kOn : lock == "OFF" ? PadNumLock::kOff : PadNumLock::kUntouched;
  return s;
}

PadSettings LoadPadSettings() { return ReadPadSettings(IniFile::Load(ProgramFile(kMainIniFile))); }

void SaveBoardSize(int boardSize) { WriteIni(kSection, "BOARD_SIZE", std::to_string(boardSize)); }

}  // namespace quiverly
