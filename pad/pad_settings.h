#pragma once
// The input pad's keys of QUIVERLY.ini (section BUTTON) and the layout they choose.

#include <string>

namespace quiverly {

class IniFile;

enum class PadLayout { kBoardPicture, kTypedEntry, kButtonPad };
enum class PadNumLock { kUntouched, kOn, kOff };

struct PadSettings {
  PadLayout layout = PadLayout::kButtonPad;  // DIRECT_SIZE: 2 board picture, 3 typed entry, else buttons
  int boardSize = 0;                         // BOARD_SIZE 0..3 (out of range reads 0)
  bool directAuto = false;                   // DIRECT_AUTO = 1: a full field passes the focus on
  int directTimeMs = 0;                      // DIRECTTIME: extra pause after each typed dart
  PadNumLock numLockEdit = PadNumLock::kUntouched;  // NUMLOCK_ED, applied when a typed field gets the focus
};

PadSettings ReadPadSettings(const IniFile& ini);
// From QUIVERLY.ini in the program folder.
PadSettings LoadPadSettings();

// Writes BOARD_SIZE back to QUIVERLY.ini in the program folder.
void SaveBoardSize(int boardSize);

}  // namespace quiverly
