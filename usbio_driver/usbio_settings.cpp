/*
 * Reads the driver's settings from QUIVERLY.ini and the table from port value to key code from
 * KEYCODE.ini. Numbers are the leading number of the entry's text, passed to SettingInt with a
 * range and a default. Flags are on when the number, rounded half to even, is nonzero.
 */
#include "usbio_driver/usbio_settings.h"

#include "common/ini_file.h"
#include "common/numbers.h"
#include "common/program_folder.h"

namespace quiverly {
namespace {

constexpr const char* kSection = "USBIO";

double Number(const IniFile& ini, const char* section, const char* key) {
  return LeadingNumber(ReadIniValue(ini, section, key));
}
bool OnIfNonzero(const IniFile& ini, const char* section, const char* key) {
  // Rounded half to even first, so 0.5 reads as off and 1.5 as on.
  return RoundHalfEven(Number(ini, section, key)) != 0;
}

}  // namespace

LedPattern LedPatternFromText(std::string_view text) {
  LedPattern pattern{};
  // Positions past the text count as not '1', so "1" gives {0,1,1}: LED 0 lit, the others dark.
  for (std::size_t k = 0; k < pattern.size(); ++k) pattern[k] = k < text.size() && text[k] == '1' ? 0 : 1;
  return pattern;
}

UsbIoSettings ReadUsbIoSettings(const IniFile& ini) {
  UsbIoSettings s;
  s.debugMode = OnIfNonzero(ini, kSection, "DEBUG_MODE");
  for (std::size_t n = 0; n < kLedPatternKeys.size(); ++n)
    s.iLedPattern[n] = LedPatternFromText(ReadIniValue(ini, kSection, kLedPatternKeys[n]));
  s.device = SettingInt(Number(ini, kSection, "DEVICE"), 0, 32767, 0);
  s.clearWait = SettingInt(Number(ini, kSection, "CLEARWAIT"), 1, 500, 50);
  s.judgeOnKeyDown = OnIfNonzero(ini, "BUTTON", "JUDGE_DNEVT");
  s.intervalMs = SettingInt(Number(ini, kSection, "INTERVAL"), 1, 200, 100);
  s.screenSaverOff = OnIfNonzero(ini, "WINDOW", "SCRDISABLE");
  return s;
}

UsbIoSettings LoadUsbIoSettings() { return ReadUsbIoSettings(IniFile::Load(ProgramFile(kMainIniFile))); }

std::string UsbCodeKey(int portValue) {
  // Splits the value into hex digits: 0x37 gives "37", while 0x30, 0x07 and 0 give an empty key.
  const int i = portValue >> 4, j = portValue & 15;
  if (portValue < 0 || portValue > 255 || i == 0 || j == 0) return {};
  constexpr const char* kHex = "0123456789ABCDEF";
  return {kHex[i], kHex[j]};
}

UsbCodeTable ReadUsbCodes(const IniFile& ini) {
  // Zero-initialised, so values without a key keep code 0.
  UsbCodeTable table{};
  for (int v = 0; v < 256; ++v) {
    const std::string key = UsbCodeKey(v);
    if (key.empty()) continue;
    // A key code is posted as a window message; anything outside 16 bits is no key.
    table[static_cast<std::size_t>(v)] = SettingInt(LeadingNumber(ReadIniValue(ini, "USBCODE", key)), 0, 32767, 0);
  }
  return table;
}

UsbCodeTable LoadUsbCodes() { return ReadUsbCodes(*IniFile::Cached(ProgramFile("KEYCODE.ini"))); }

}  // namespace quiverly
