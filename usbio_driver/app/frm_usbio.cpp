/*
 * Hosts the driver in a Qt window that stays hidden unless debug mode is on. A single-shot timer
 * calls the driver's Tick and is started again only after each tick returns, so blocking ticks
 * never overlap. The window takes the driver title only once activation is done, and gives it up
 * in Finish, so the scorer finds the driver only while it polls. A close request that arrives
 * during a tick's event processing sets closeAfterTick_, and OnTick carries it out once the driver
 * is idle. WindowDriverOutlet gives the driver real title lookups, sleeps, event processing and
 * cursor moves.
 */
#include "usbio_driver/app/frm_usbio.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <chrono>
#include <thread>

#include "common/qt/app_folder.h"
#include "common/qt/titled_endpoint.h"
#include "common/qt/virtual_keys.h"
#include "common/titles.h"

namespace quiverly {

bool WindowDriverOutlet::Exists(const std::string& title) { return static_cast<bool>(FindWindowByTitle(title)); }

void WindowDriverOutlet::Post(const std::string& title, const WindowMessage& msg) {
  if (WindowHandle window = FindWindowByTitle(title)) window.Post(msg);
}

// The handle is kept in hScorer_ and changes only when the driver calls LookUpScorer again, so
// PostToScorer reaches the window found at that last lookup, or nothing if none was found.
void WindowDriverOutlet::LookUpScorer() { hScorer_ = FindWindowByTitle(GetMainTitle()); }

void WindowDriverOutlet::PostToScorer(const WindowMessage& msg) {
  if (hScorer_) hScorer_.Post(msg);
}

// Zero or negative delays return at once without sleeping.
void WindowDriverOutlet::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A blocking tick calls this, and it is where the endpoint's key-up lamp commands and close
// requests get delivered during the tick.
void WindowDriverOutlet::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void WindowDriverOutlet::MoveCursor(int dx, int dy) { QCursor::setPos(QCursor::pos() + QPoint(dx, dy)); }

frmUSBIO::frmUSBIO(UsbIoDriver& driver, const UsbIoSettings& settings)
    : QWidget(nullptr, Qt::Window), driver_(driver), settings_(settings) {
  setWindowTitle(QStringLiteral("USB-IO START!"));
  auto* grid = new QGridLayout(this);
  for (int i = 0; i < 4; ++i) {
    lblGetData[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("--"), this);
    grid->addWidget(lblGetData[static_cast<std::size_t>(i)], 0, i);
  }
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QStringLiteral("bit%1").arg(i), this);
    auto* button = new QPushButton(QStringLiteral("1"), this);
    Label1[static_cast<std::size_t>(i)] = label;
    Command1[static_cast<std::size_t>(i)] = button;
    grid->addWidget(label, 1, i);
    grid->addWidget(button, 2, i);
    // Toggles the LED bit in the driver, which writes port 1 at once, then shows the driver's
    // caption so the button and the bit stay in step.
    connect(button, &QPushButton::clicked, this, [this, i] {
      driver_.ClickLedButton(i);
      Command1[static_cast<std::size_t>(i)]->setText(ToQString(driver_.LedButtonCaption(i)));
    });
  }
  lblCounter = new QLabel(QStringLiteral("PORT INITIALIZE"), this);
  grid->addWidget(lblCounter, 3, 0, 1, 4);
  // lblCounter is left out, so it stays visible whenever the window is shown.
  for (QWidget* w : {static_cast<QWidget*>(lblGetData[0]), static_cast<QWidget*>(lblGetData[1]),
                     static_cast<QWidget*>(lblGetData[2]), static_cast<QWidget*>(lblGetData[3]),
                     static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[1]),
                     static_cast<QWidget*>(Label1[2]), static_cast<QWidget*>(Command1[0]),
                     static_cast<QWidget*>(Command1[1]), static_cast<QWidget*>(Command1[2])})
    w->setVisible(settings_.debugMode);

  tmrCodeScan = new QTimer(this);
  tmrCodeScan->setSingleShot(true);  // stopped during the tick, started again at its end
  connect(tmrCodeScan, &QTimer::timeout, this, [this] { OnTick(); });

  endpoint_ = new TitledEndpoint(this);
  // The scorer's lamp commands arrive as posted key pairs; the key up carries the command.
  connect(endpoint_, &TitledEndpoint::keyUp, this, [this](int key) { driver_.ApplyLedCommand(key); });
  // A close delivered from the tick's own event processing must not unload the driver mid-tick;
  // the flag lets OnTick finish first.
  connect(endpoint_, &TitledEndpoint::closeRequested, this, [this] {
    if (driver_.InTick()) closeAfterTick_ = true;
    else Finish();
  });
}

frmUSBIO::~frmUSBIO() = default;

void frmUSBIO::Start() {
  driver_.Load();
  if (settings_.debugMode) {
    // 2995 x 2220 twips, on top of the scorer.
    resize(2995 / 15, 2220 / 15);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
  }
  // The zero-delay timer makes Activate, with its blocking lamp test, run inside the event loop,
  // where posted messages are processed.
  QTimer::singleShot(0, this, [this] { Activate(); });
}

void frmUSBIO::Activate() {
  driver_.Activate();
  // A close request handled during the lamp test's event processing has already run Finish; the
  // title and timer must then stay off.
  if (finished_) return;
  // From now on the scorer finds the driver.
  setWindowTitle(ToQString(GetUsbIoTitle()));
  endpoint_->SetTitle(windowTitle());
  tmrCodeScan->start(settings_.intervalMs);
}

void frmUSBIO::OnTick() {
  driver_.Tick();
  if (settings_.debugMode) ShowDebugValues();
  // This is checked after the tick, so a close requested during it runs now, with the driver idle
  // and no restart of the timer.
  if (closeAfterTick_) {
    Finish();
    return;
  }
  if (!finished_) tmrCodeScan->start(settings_.intervalMs);
}

void frmUSBIO::ShowDebugValues() {
  // An empty driver string means no value yet, so the label keeps its earlier text ("--" at
  // first).
  for (std::size_t i = 0; i < lblGetData.size(); ++i)
    if (!driver_.lblGetData()[i].empty()) lblGetData[i]->setText(ToQString(driver_.lblGetData()[i]));
}

void frmUSBIO::keyReleaseEvent(QKeyEvent* event) {
  // Keys released in the debug window are handled like the scorer's posted key ups.
  driver_.ApplyLedCommand(VirtualKeyFor(*event));
  QWidget::keyReleaseEvent(event);
}

void frmUSBIO::closeEvent(QCloseEvent* event) {
  if (driver_.InTick()) {
    closeAfterTick_ = true;
    event->ignore();
    return;
  }
  Finish();
  QWidget::closeEvent(event);
}

// The window close, the endpoint and a deferred close after a tick all lead here; finished_ makes
// sure the driver is unloaded and finished emitted only once.
void frmUSBIO::Finish() {
  if (finished_) return;
  finished_ = true;
  tmrCodeScan->stop();
  driver_.Unload();
  // The title goes with the window: the scorer sees the driver gone.
  endpoint_->SetTitle(QString());
  emit finished();
}

}  // namespace quiverly
