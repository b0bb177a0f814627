/*
 * Starts the USB-IO driver process. It answers the information options, refuses to run without a
 * display, and ends quietly when another instance already holds BOARDWIRE. Then it reads the
 * settings and key codes, builds the library-backed board access and the window outlet, and counts
 * the boards before the window exists. After that the Qt event loop takes over until the window's
 * finished signal quits it.
 */
#include <QApplication>
#include <cstdio>

#include "common/key_codes.h"
#include "common/qt/display_check.h"
#include "common/single_instance.h"
#include "usbio_driver/app/frm_usbio.h"
#include "usbio_driver/usbio_driver.h"

namespace {

constexpr const char* kHelp =
    "Usage: boardwire [--help] [--version]\n"
    "\n"
    "The Quiverly USB-IO driver: polls a USB-IO port board whose input port 0 is wired to the\n"
    "switches of an electronic dartboard, and posts the key code of every switch to the scorer,\n"
    "as the board's keyboard controller would type it. A switch that stays closed sends the\n"
    "stuck signal (STK of KEYCODE.ini). It lights three LEDs and a hit lamp on output port 1 as\n"
    "the scorer commands. The scorer starts it when QUIVERLY.ini has USEUSBIO=1 in section USBIO,\n"
    "and closes it at its exit. The board is reached through libhidbridge.so and hidapi; see the\n"
    "README for the udev rule that lets a normal user open it.\n"
    "\n"
    "QUIVERLY.ini, section USBIO:\n"
    "  DEBUG_MODE   non-zero: show a window with the port values and three LED buttons\n"
    "  LED_CHG, LED_DBL, LED_SBL, LED_TRIPLE, LED_DOUBLE, LED_SINGLE\n"
    "               three characters, 1 lights the LED (first character LED 0)\n"
    "  DEVICE       which of the boards found to use, from 0\n"
    "  CLEARWAIT    1 to 500 checks of 10 ms for a switch to open again (50)\n"
    "  INTERVAL     polling interval in milliseconds, 1 to 200 (100)\n"
    "Section WINDOW, SCRDISABLE non-zero: the mouse moves a little after each key, so the screen\n"
    "saver stays off.\n"
    "KEYCODE.ini, section USBCODE: the key code of each port value, keys 11 to FF.\n"
    "\n"
    "Only one driver runs at a time; a second start ends at once.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this text and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Environment:\n"
    "  QUIVERLY_HOME     the program folder (the scorer passes its own)\n"
    "  HIDBRIDGE_HIDAPI  the HID library to load in place of libhidapi-hidraw.so.0\n"
    "  QT_QPA_PLATFORM   the Qt platform (offscreen runs without a screen)\n"
    "\n"
    "Exit status: 0 after a normal end or when another driver already runs, 1 without a display.\n";

}  // namespace

int main(int argc, char** argv) {
  // A status comes back only when an information option was handled; otherwise startup goes on.
  if (const std::optional<int> status = quiverly::InformationOption(argc, argv, "boardwire", kHelp)) return *status;
  quiverly::DisplayProbe probe;
  // The display check runs before QApplication is built; the probe it fills is released once
  // QApplication exists.
  if (const std::optional<std::string> reason = quiverly::NoDisplayReason(argc, argv, &probe)) {
    std::fprintf(stderr, "boardwire: %s; the driver needs a graphical session\n", reason->c_str());
    return 1;
  }
  // Status 0, as the help text says: a second start is not an error.
  if (quiverly::AnotherInstanceRuns("BOARDWIRE")) return 0;
  QApplication app(argc, argv);
  probe.Release();
  QApplication::setApplicationName(QStringLiteral("Boardwire"));
  QApplication::setQuitOnLastWindowClosed(false);  // the window is hidden unless in debug mode
  // QApplication exists by now, so the settings and key codes are read after the display check and
  // the instance check have passed.
  const quiverly::UsbIoSettings settings = quiverly::LoadUsbIoSettings();
  quiverly::KeyCodeMap keys;
  quiverly::LoadKeyCodes(keys);
  const std::unique_ptr<quiverly::Uio> uio = quiverly::MakeHidBridgeUio(quiverly::HidBridgeCandidates());
  quiverly::WindowDriverOutlet outlet;
  // The stuck key is KEYCODE.ini's STK entry. The driver keeps references to uio and outlet, so
  // both must outlive it, as they do in main's scope.
  quiverly::UsbIoDriver driver(settings, quiverly::LoadUsbCodes(), keys.iKeyCode[quiverly::kIdxSTK], *uio, outlet);
  driver.FindBoards();
  quiverly::frmUSBIO window(driver, settings);
  // Queued, so the quit reaches the event loop after Finish has returned, not in the middle of the
  // emit.
  QObject::connect(&window, &quiverly::frmUSBIO::finished, &app, &QApplication::quit, Qt::QueuedConnection);
  window.Start();
  return app.exec();
}
