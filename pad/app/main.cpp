/*
 * Starts the input pad. It answers the information options, refuses to run without a display, and
 * ends at once when another pad runs. Otherwise it loads the key codes and pad settings, opens the
 * window of the chosen layout, and runs the event loop until the window reports finished. With
 * QUIVERLY_SHOTS set, it saves pictures of the window into that folder and then quits.
 */
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "common/key_codes.h"
#include "common/qt/display_check.h"
#include "common/single_instance.h"
#include "common/titles.h"
#include "pad/app/pad_app.h"
#include "pad/app/pad_shots.h"
#include "pad/pad_settings.h"

namespace {

constexpr const char* kHelp =
    "Usage: padlink [--help] [--version]\n"
    "\n"
    "The Quiverly input pad: enters darts by hand when the board missed a hit or no board is\n"
    "wired. Every entry reaches the scorer as the key code the board would have sent for that\n"
    "segment (KEYCODE.ini), so the scorer treats it as a hit. The scorer starts the pad with a\n"
    "double click on its window during a match, and closes it the same way and at its exit.\n"
    "\n"
    "QUIVERLY.ini, section BUTTON, chooses the layout:\n"
    "  DIRECT_SIZE  2 a picture of the board, 3 typed codes (T20, D05, SBL ...), else buttons\n"
    "  BOARD_SIZE   size of the board picture, 0 (largest) to 3; kept when the pad closes\n"
    "  DIRECT_AUTO  1: a typed field moves on after three characters\n"
    "  DIRECTTIME   milliseconds of extra pause after each typed dart\n"
    "  NUMLOCK_ED   ON or OFF: NumLock is set so when a typed field takes the focus\n"
    "\n"
    "Only one pad runs at a time; a second start ends at once.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this text and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Environment:\n"
    "  QUIVERLY_HOME    the program folder (the scorer passes its own)\n"
    "  QT_QPA_PLATFORM  the Qt platform (offscreen runs without a screen)\n"
    "\n"
    "Exit status: 0 after a normal end or when another pad already runs, 1 without a display.\n";

}  // namespace

int main(int argc, char** argv) {
  // An information option ends the program with the status it gives, before any display or
  // instance check.
  if (const std::optional<int> status = quiverly::InformationOption(argc, argv, "padlink", kHelp)) return *status;
  quiverly::DisplayProbe probe;
  if (const std::optional<std::string> reason = quiverly::NoDisplayReason(argc, argv, &probe)) {
    std::fprintf(stderr, "padlink: %s; the pad needs a graphical session\n", reason->c_str());
    return 1;
  }
  // A second pad returns before any QApplication exists, so it opens no window.
  if (quiverly::AnotherInstanceRuns("PADLINK")) return 0;
  QApplication app(argc, argv);
  probe.Release();
  QApplication::setApplicationName(QStringLiteral("Padlink"));
  quiverly::KeyCodeMap keys;
  quiverly::LoadKeyCodes(keys);
  const quiverly::PadSettings settings = quiverly::LoadPadSettings();
  quiverly::MessagePadOutlet outlet;
  std::unique_ptr<quiverly::PadWindow> window = quiverly::MakePadWindow(settings, keys, outlet);
  // Queued, so the quit runs from the event loop after the window's ending has completed, not in
  // the middle of it.
  QObject::connect(window.get(), &quiverly::PadWindow::finished, &app, &QApplication::quit, Qt::QueuedConnection);
  window->show();
  // Pictures of the window for the documentation, then the end.
  const QByteArray shots = qgetenv("QUIVERLY_SHOTS");
  if (!shots.isEmpty()) {
    // By 400 ms, the window's own 100 ms re-placement after its first showing has already run.
    QTimer::singleShot(400, [&window, shots] {
      quiverly::TakePadShots(*window, QString::fromLocal8Bit(shots));
      QApplication::quit();
    });
  }
  return app.exec();
}
