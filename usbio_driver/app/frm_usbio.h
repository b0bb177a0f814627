#pragma once
// The USB-IO driver's window: hidden, it carries the driver's title so the scorer can post lamp
// commands and its close request; in debug mode it shows the port values and three LED buttons.

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>

#include "usbio_driver/usbio_driver.h"

namespace quiverly {

class TitledEndpoint;

// Windows by title over the message folder, real sleeps, this program's events, the real mouse.
class WindowDriverOutlet : public DriverOutlet {
 public:
  bool Exists(const std::string& title) override;
  void Post(const std::string& title, const WindowMessage& msg) override;
  void LookUpScorer() override;
  bool ScorerKnown() override { return static_cast<bool>(hScorer_); }
  void PostToScorer(const WindowMessage& msg) override;
  void Sleep(int ms) override;
  void ProcessEvents() override;
  void MoveCursor(int dx, int dy) override;

 private:
  WindowHandle hScorer_;
};

class frmUSBIO : public QWidget {
  Q_OBJECT
 public:
  frmUSBIO(UsbIoDriver& driver, const UsbIoSettings& settings);
  ~frmUSBIO() override;

  // Load, then the first activation once the event loop runs (the window may never be shown).
  void Start();

  std::array<QLabel*, 4> lblGetData{};
  std::array<QLabel*, 3> Label1{};
  std::array<QPushButton*, 3> Command1{};
  QLabel* lblCounter = nullptr;
  QTimer* tmrCodeScan = nullptr;

 signals:
  void finished();

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Activate();
  void OnTick();
  void ShowDebugValues();
  void Finish();

  UsbIoDriver& driver_;
  UsbIoSettings settings_;
  TitledEndpoint* endpoint_ = nullptr;
  bool closeAfterTick_ = false;
  bool finished_ = false;
};

}  // namespace quiverly
