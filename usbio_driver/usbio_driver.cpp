/*
 * Carries out the polling. Each Tick reads input port 0, and a nonzero value becomes a key code
 * through the USBCODE table. The code is posted as a key-down/key-up pair to the first open scorer
 * dialog found by title, or else to the scorer's main window. When no dialog takes the key, the
 * hit lamp lights and ReleaseCheck waits for the switch to open, sending the stuck key if it stays
 * closed. iLedBit_ holds the port 1 state: commands and buttons change it, and WriteLeds sends it.
 * Any failed read or write through WriteLeds or Read goes to Recover, which frees the board and
 * finds it again.
 */
#include "usbio_driver/usbio_driver.h"

#include <cstdio>

#include "common/titles.h"

namespace quiverly {
namespace {

std::string Hex2(int value) {
  char text[8];
  // Masked to the low byte, so the text is always two digits; 0x1A5 gives "A5".
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

constexpr int kPortIn = 0;
constexpr int kPortLamps = 1;

}  // namespace

std::array<std::string, 4> UsbIoDriver::DialogTitles() {
  return {GetSelectTitle(), GetInputNameTitle(), GetOptionTitle(), GetStackTitle()};
}

UsbIoDriver::UsbIoDriver(const UsbIoSettings& settings, const UsbCodeTable& usbCodes, int stuckKey, Uio& uio,
                         DriverOutlet& outlet)
    : settings_(settings), iUsbCode_(usbCodes), stuckKey_(stuckKey), uio_(uio), outlet_(outlet), dialogs_(DialogTitles()) {}

void UsbIoDriver::FindBoards() {
  if (uio_.Find() == 0) iDeviceCount_ = uio_.GetDevs();
}

void UsbIoDriver::Load() {
  // Active low: all four bits at 1 leave the LEDs and the hit lamp dark.
  iLedBit_ = {1, 1, 1, 1};
  iScanCount_ = 0;
}

void UsbIoDriver::Activate() {
  uio_.SelDev(settings_.device);
  outlet_.Sleep(100);
  LedSelfTest();
}

// Bit 0 is the lowest: {0,1,1,1} gives 14 (LED 0 lit, the rest dark), and {1,1,1,1} gives 15.
int UsbIoDriver::OutputValue() const { return iLedBit_[3] * 8 + iLedBit_[2] * 4 + iLedBit_[1] * 2 + iLedBit_[0]; }

bool UsbIoDriver::WriteLeds() {
  // After a failed write the bits stay as set, so the next write sends them again.
  if (uio_.Out(kPortLamps, OutputValue()) == 0) return true;
  Recover();
  return false;
}

bool UsbIoDriver::Read(int& value, int port) {
  if (uio_.Inp(value, port) == 0) return true;
  Recover();
  return false;
}

void UsbIoDriver::SetHitLamp(bool on) {
  iLedBit_[kHitLampBit] = on ? 0 : 1;
  WriteLeds();
}

void UsbIoDriver::LedSelfTest() {
  // The hit lamp (bit 3 = 0) lights with the LEDs dark; it goes dark at the first pattern write,
  // because bit 3 is set back to 1 before the rounds.
  iLedBit_ = {1, 1, 1, 0};
  WriteLeds();
  iLedBit_[kHitLampBit] = 1;
  static constexpr std::array<int, 6> kOrder{kLedChg, kLedDbl, kLedSbl, kLedSingle, kLedDouble, kLedTriple};
  // Three rounds of six patterns, 200 ms each, make about 3.6 s of sleep, with events processed
  // between patterns.
  for (int round = 0; round < 3; ++round) {
    for (int n : kOrder) {
      const LedPattern& p = settings_.iLedPattern[static_cast<std::size_t>(n)];
      for (std::size_t k = 0; k < 3; ++k) iLedBit_[k] = p[k];
      WriteLeds();
      outlet_.ProcessEvents();
      outlet_.Sleep(200);
    }
  }
  iLedBit_ = {1, 1, 1, 1};
  WriteLeds();
}

// A board that went away: free, look again, and greet a board found with the lamp test. A failure
// while recovering (the test's writes to a board that is going) does not start another round.
void UsbIoDriver::Recover() {
  if (recovering_) return;
  recovering_ = true;
  uio_.Free();
  outlet_.Sleep(250);
  if (uio_.Find() == 0) {
    outlet_.Sleep(250);
    iDeviceCount_ = uio_.GetDevs();
    outlet_.Sleep(100);
    // The test runs only when a board is counted and SelDev on the configured device returns 0.
    if (iDeviceCount_ >= 1 && uio_.SelDev(settings_.device) == 0) LedSelfTest();
  }
  recovering_ = false;
}

void UsbIoDriver::ApplyLedCommand(int keyCode) {
  // Only bits 0..2 change, and nothing is written here. Keys '1'..'6' pick pattern keyCode - '1',
  // so '4' is kLedTriple. Other codes are ignored.
  if (keyCode == '0') {
    iLedBit_[0] = iLedBit_[1] = iLedBit_[2] = 1;
  } else if (keyCode >= '1' && keyCode <= '6') {
    const LedPattern& p = settings_.iLedPattern[static_cast<std::size_t>(keyCode - '1')];
    for (std::size_t k = 0; k < 3; ++k) iLedBit_[k] = p[k];
  }
}

void UsbIoDriver::ClickLedButton(int index) {
  if (index < 0 || index > 2) return;
  uio_.SelDev(settings_.device);
  std::string& caption = ledCaption_[static_cast<std::size_t>(index)];
  // Caption "1" goes with bit 1 (dark), so the first click gives "0" and lights the LED.
  caption = caption == "1" ? "0" : "1";
  iLedBit_[static_cast<std::size_t>(index)] = caption == "1" ? 1 : 0;
  WriteLeds();
}

void UsbIoDriver::Unload() {
  // 255 sets every output bit, so everything goes dark; a failure here starts no recovery.
  uio_.Out(kPortLamps, 255);
  uio_.Free();
}

void UsbIoDriver::PostPair(const std::string& dialog, int keyCode) {
  // Key down, a 5 ms pause, then key up, as a typed key would arrive.
  outlet_.Post(dialog, {kWmKeyDown, keyCode, 0});
  outlet_.Sleep(5);
  outlet_.Post(dialog, {kWmKeyUp, keyCode, 0});
}

void UsbIoDriver::PostPairToScorer(int keyCode) {
  outlet_.PostToScorer({kWmKeyDown, keyCode, 0});
  // Unlike PostPair, events are processed between the two messages.
  outlet_.ProcessEvents();
  outlet_.Sleep(5);
  outlet_.PostToScorer({kWmKeyUp, keyCode, 0});
}

void UsbIoDriver::MoveCursorLittle() {
  if (!settings_.screenSaverOff) return;
  // The sign alternates on both axes, so the pointer is back where it was after every second key.
  const int step = bCursorPhase_ ? -10 : 10;
  bCursorPhase_ = !bCursorPhase_;
  outlet_.MoveCursor(step, step);
}

// The switch must open again within CLEARWAIT checks; one that stays closed is stuck.
void UsbIoDriver::ReleaseCheck() {
  // clearWait + 1 checks, 10 ms apart: the default 50 gives about 510 ms before the switch counts
  // as stuck.
  for (int i = 0; i <= settings_.clearWait; ++i) {
    outlet_.Sleep(10);
    int v = 0;
    // A board lost in the middle says nothing about the switch: no stuck signal then.
    if (!Read(v, kPortIn)) {
      SetHitLamp(false);
      return;
    }
    if (v == 0) {
      SetHitLamp(false);
      return;
    }
  }
  // Each way out leaves the hit lamp dark; the stuck key goes only to a known main window, never
  // to a dialog.
  SetHitLamp(false);
  if (outlet_.ScorerKnown()) PostPairToScorer(stuckKey_);
}

void UsbIoDriver::ShowDebug(int v) {
  if (!settings_.debugMode) return;
  int port1 = 0;
  // A failed read of port 1 starts recovery like any other read, and the old port 1 text stays.
  if (Read(port1, kPortLamps)) lblGetData_[3] = Hex2(port1);
  lblGetData_[0] = Hex2(v);
  // Values 0 and 255 leave the value and code labels alone; v = 0x37 shows "37" and its table
  // entry, or "--" when that entry is 0.
  if (v > 0 && v < 255) {
    lblGetData_[1] = Hex2(v);
    const int code = iUsbCode_[static_cast<std::size_t>(v)];
    if (code == 0) lblGetData_[2].assign("--");
    else lblGetData_[2] = std::to_string(code);
  }
}

void UsbIoDriver::Tick() {
  inTick_ = true;
  // Every 501 ticks the scorer's window is looked up again; at the default 100 ms that is about 50
  // s.
  if (++iScanCount_ > 500) {
    outlet_.LookUpScorer();
    iScanCount_ = 0;
  }
  int v = 0;
  if (uio_.Inp(v, kPortIn) != 0) v = 0;  // a failed first read counts as no switch
  // Port 1 is refreshed every tenth tick, so a lamp command shows within ten ticks.
  if (iScanCount_ % 10 == 0) WriteLeds();
  if (v != 0) {
    // Values with a zero hex digit map to 0, and 0 is still posted.
    const int code = iUsbCode_[static_cast<std::size_t>(v & 0xFF)];
    if (!outlet_.ScorerKnown()) outlet_.LookUpScorer();
    for (const std::string& dialog : dialogs_) {
      // Only the first existing dialog in DialogTitles order gets the key; empty titles are
      // skipped.
      if (dialog.empty() || !outlet_.Exists(dialog)) continue;
      PostPair(dialog, code);
      SetHitLamp(true);
      for (int i = 0; i < 3; ++i) {
        outlet_.ProcessEvents();
        outlet_.Sleep(200);
      }
      // The dialog takes the key and no release check follows; the lamp goes dark here rather
      // than staying lit until the next hit.
      SetHitLamp(false);
      // inTick_ must be cleared on this early return too, or close requests would stay deferred
      // for good.
      inTick_ = false;
      return;
    }
    if (outlet_.ScorerKnown()) {
      PostPairToScorer(code);
      // Code 0 is posted but does not move the cursor.
      if (code != 0) MoveCursorLittle();
    }
    // The lamp and the release check run even when no scorer window is known.
    SetHitLamp(true);
    ReleaseCheck();
  }
  ShowDebug(v);
  inTick_ = false;
}

}  // namespace quiverly
