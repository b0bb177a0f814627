#pragma once
// The USB-IO driver without its window: polls input port 0, posts each port value's key code to
// the scorer (an open dialog of the scorer first), sends the stuck signal for a switch that stays
// closed, and drives the three LEDs and the hit lamp on output port 1.
//
// Like the board it serves, a tick blocks: the waits are real sleeps (through the outlet), with
// the program's events processed where the scorer's lamp commands may come in.

#include <array>
#include <string>

#include "common/key_codes.h"
#include "common/window_messages.h"
#include "usbio_driver/uio.h"
#include "usbio_driver/usbio_settings.h"

namespace quiverly {

// The outside world of the driver: the scorer's windows by title, sleeps, events, the mouse.
class DriverOutlet {
 public:
  virtual ~DriverOutlet() = default;
  virtual bool Exists(const std::string& title) = 0;
  virtual void Post(const std::string& title, const WindowMessage& msg) = 0;
  // hScorer: looks the scorer's main window up and keeps what it found (possibly nothing).
  virtual void LookUpScorer() = 0;
  virtual bool ScorerKnown() = 0;
  virtual void PostToScorer(const WindowMessage& msg) = 0;
  virtual void Sleep(int ms) = 0;
  virtual void ProcessEvents() = 0;
  virtual void MoveCursor(int dx, int dy) = 0;
};

// Output port 1: bits 0..2 the LEDs, bit 3 the hit lamp; 1 is dark.
inline constexpr int kHitLampBit = 3;

class UsbIoDriver {
 public:
  UsbIoDriver(const UsbIoSettings& settings, const UsbCodeTable& usbCodes, int stuckKey, Uio& uio,
              DriverOutlet& outlet);

  // At start: looks for boards (iDeviceCount).
  void FindBoards();
  // The window loaded: everything dark, the count at 0.
  void Load();
  // The first activation: selects the board and runs the lamp test.
  void Activate();
  // One tick of tmrCodeScan.
  void Tick();
  // A key posted by the scorer: '0' all LEDs dark, '1'..'6' a pattern; written by the next ticks.
  void ApplyLedCommand(int keyCode);
  // A debug button: its caption toggles between "1" and "0", and so does its LED's bit.
  void ClickLedButton(int index);
  // The window closes: everything dark, the boards freed.
  void Unload();

  int OutputValue() const;
  const std::array<int, 4>& iLedBit() const { return iLedBit_; }
  int iDeviceCount() const { return iDeviceCount_; }
  int iScanCount() const { return iScanCount_; }
  bool InTick() const { return inTick_; }
  const std::string& LedButtonCaption(int index) const { return ledCaption_[static_cast<std::size_t>(index)]; }
  // The debug window's lblGetData(0..3): port 0, the value, its key code, port 1.
  const std::array<std::string, 4>& lblGetData() const { return lblGetData_; }
  // Titles of the scorer's dialogs that take a key before its main window, in the order tried.
  static std::array<std::string, 4> DialogTitles();

 private:
  bool WriteLeds();
  void SetHitLamp(bool on);
  void LedSelfTest();
  void Recover();
  bool Read(int& value, int port);
  void PostPair(const std::string& dialog, int keyCode);
  void PostPairToScorer(int keyCode);
  void MoveCursorLittle();
  void ReleaseCheck();
  void ShowDebug(int v);

  UsbIoSettings settings_;
  UsbCodeTable iUsbCode_;
  int stuckKey_;
  Uio& uio_;
  DriverOutlet& outlet_;
  std::array<int, 4> iLedBit_{1, 1, 1, 1};
  std::array<std::string, 3> ledCaption_{"1", "1", "1"};
  std::array<std::string, 4> lblGetData_{};
  int iScanCount_ = 0;
  int iDeviceCount_ = 0;
  bool bCursorPhase_ = false;
  bool inTick_ = false;
  bool recovering_ = false;
  std::array<std::string, 4> dialogs_;
};

}  // namespace quiverly
