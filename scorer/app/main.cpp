#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <malloc.h>

#include <cstdio>
#include <cstring>

#include "common/folder_check.h"
#include "common/program_folder.h"
#include "common/qt/display_check.h"
#include "common/single_instance.h"
#include "common/titles.h"
#include "common/window_messages.h"
#include "scorer/engine/effects/effect_table.h"
#include "scorer/app/board_view.h"
#include "scorer/app/first_paint.h"
#include "scorer/app/font_setup.h"
#include "scorer/app/scorer_app.h"
#include "scorer/app/shots.h"

namespace {

constexpr const char* kHelp =
    "Usage: quiverly [--help] [--version]\n"
    "\n"
    "The Quiverly darts scorer. The dartboard's segment switches reach it as key strokes (from the\n"
    "board's keyboard controller, a USB-IO board or an input pad); it plays Count-Up, Eagle's Eye,\n"
    "the zero-one games 301 to 1501, Cricket and more for up to four players, and keeps a statistics\n"
    "log and rankings. A PC keyboard stands in for a board; KEYCODE.ini maps the keys.\n"
    "\n"
    "The program folder holds the settings (QUIVERLY.ini, KEYCODE.ini), the records (STATS.csv,\n"
    "log.txt, tmp.txt, HISCORE.ini), the sounds and pictures. It is QUIVERLY_HOME when that is set;\n"
    "else the executable's folder for a portable copy; else, for an installed program,\n"
    "$XDG_DATA_HOME/quiverly (by default ~/.local/share/quiverly), filled from the installed\n"
    "defaults at the first start. A file already there is never replaced.\n"
    "\n"
    "To start faster, the scorer keeps the menu's first picture, as drawn for the window, in\n"
    "$XDG_CACHE_HOME/quiverly/menu-layer.pixels (by default ~/.cache/quiverly). It is drawn again\n"
    "whenever the picture, the window's size or the program changes; removing it is always safe.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this text and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Environment:\n"
    "  QUIVERLY_HOME    the program folder\n"
    "  XDG_DATA_HOME    where an installed scorer keeps its program folder\n"
    "  XDG_CACHE_HOME   where the scorer keeps its drawn menu picture\n"
    "  QT_QPA_PLATFORM  the Qt platform (offscreen runs without a screen)\n"
    "\n"
    "A second start brings the running scorer's window to the front and exits.\n"
    "\n"
    "Exit status: 0 after a normal end or when another scorer already runs, 1 without a display,\n"
    "2 when the program folder is missing, unreadable or lacks its settings or resources.\n";

}  // namespace

int main(int argc, char** argv) {
  // Information options end the program before anything needs a display.
  if (const std::optional<int> status = quiverly::InformationOption(argc, argv, "quiverly", kHelp)) return *status;
  // The probe's connection stays open until the application has its own (see DisplayProbe).
  quiverly::DisplayProbe probe;
  if (const std::optional<std::string> reason = quiverly::NoDisplayReason(argc, argv, &probe)) {
    std::fprintf(stderr, "quiverly: %s; the scorer needs a graphical session\n", reason->c_str());
    return 1;
  }
  // A second start ends at once, before any window appears, and shows the running scorer instead.
  if (quiverly::AnotherInstanceRuns("QUIVERLY")) {
    quiverly::PostActivateToWindow(quiverly::GetMainTitle());
    return 0;
  }
  // The fonts are set up on the other core while the application object and the window are made.
  const quiverly::FontSetupAhead fonts;
  // Pictures (backdrops, award frames, the board's layers) are large and short-lived. Given their
  // own mappings, their memory goes back to the system when they are freed; in the heap it would
  // stay with the process after every match.
  mallopt(M_MMAP_THRESHOLD, 512 * 1024);
  quiverly::PreferWorkingMediaBackend();
  // Before the application object: the picture decodes while the display is reached.
  quiverly::EarlyPicture firstPicture = quiverly::DecodeFirstMenuPicture(quiverly::LoadEffectTable());
  QApplication app(argc, argv);
  probe.Release();
  QApplication::setApplicationName(QStringLiteral("Quiverly"));
  // Without its settings and resources the scorer would be a blank board that takes no dart.
  const quiverly::FolderFindings folder = quiverly::CheckScorerFolder();
  if (folder.Broken()) {
    const std::string text = quiverly::BrokenFolderMessage(quiverly::ProgramFolder(), folder);
    std::fprintf(stderr, "quiverly: %s\n", text.c_str());
    QMessageBox::critical(nullptr, QStringLiteral("Quiverly"), QString::fromStdString(text));
    return 2;
  }
  quiverly::ScorerApp scorer;
  scorer.TakeFirstMenuPicture(std::move(firstPicture));
  if (!scorer.Start()) return 0;
  quiverly::FirstPaintExit::WatchIfAsked(scorer.View());
  QObject::connect(&scorer, &quiverly::ScorerApp::ended, &app, [] { QTimer::singleShot(0, [] { QApplication::quit(); }); });
  // Pictures of the windows for the documentation: a short scripted session, then the end.
  const QByteArray shots = qgetenv("QUIVERLY_SHOTS");
  if (!shots.isEmpty()) QTimer::singleShot(300, [&scorer, shots] { quiverly::TakeShots(scorer, QString::fromLocal8Bit(shots)); });
  return app.exec();
}
