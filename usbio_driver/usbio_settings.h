#pragma once
// The USB-IO driver's settings: section USBIO of QUIVERLY.ini (and SCRDISABLE of WINDOW), and the
// port value to key code table of KEYCODE.ini (section USBCODE).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quiverly {

class IniFile;

// The lamp commands the scorer posts, in the order of iLedPattern: key '1' + n is pattern n.
enum LedPatternIndex { kLedChg, kLedDbl, kLedSbl, kLedTriple, kLedDouble, kLedSingle, kLedPatternCount };
inline constexpr std::array<const char*, kLedPatternCount> kLedPatternKeys{
    "LED_CHG", "LED_DBL", "LED_SBL", "LED_TRIPLE", "LED_DOUBLE", "LED_SINGLE"};

// Three LEDs, first = LED 0; the bit is the port's: 0 lit, 1 dark (the LEDs are wired active low).
using LedPattern = std::array<int, 3>;
// "1" lights an LED; the text is cut or padded with "0" to three characters ("1" is "100").
LedPattern LedPatternFromText(std::string_view text);

struct UsbIoSettings {
  bool debugMode = false;           // DEBUG_MODE: the window with the port values shows
  std::array<LedPattern, kLedPatternCount> iLedPattern{};
  int device = 0;                   // DEVICE: which of the boards found
  int clearWait = 50;               // CLEARWAIT 1..500: 10 ms checks for the switch to open again
  bool judgeOnKeyDown = false;      // BUTTON/JUDGE_DNEVT: read as the scorer reads it, used by the scorer only
  int intervalMs = 100;             // INTERVAL 1..200: polling interval
  bool screenSaverOff = false;      // WINDOW/SCRDISABLE: nudge the mouse after each key
};

UsbIoSettings ReadUsbIoSettings(const IniFile& quiverlyIni);
UsbIoSettings LoadUsbIoSettings();

// Port value -> key code. Values with a zero hexadecimal digit have no entry and give 0.
using UsbCodeTable = std::array<int, 256>;
UsbCodeTable ReadUsbCodes(const IniFile& keyCodeIni);
UsbCodeTable LoadUsbCodes();
// The key of a port value in section USBCODE ("37"); empty for values without one.
std::string UsbCodeKey(int portValue);

}  // namespace quiverly
