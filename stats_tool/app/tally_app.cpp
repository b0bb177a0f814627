/*
 * Reads STATS.csv for a player with the stored period and keeps the last good tally so that
 * dialogs can reuse it. Also starts the Qt application around the main window.
 */
#include "stats_tool/app/tally_app.h"

#include <QApplication>
#include <QMessageBox>

#include "common/program_folder.h"
#include "stats_tool/app/frm_stats.h"
#include "stats_tool/report.h"

namespace quiverly::tally {

void TallySource::SetPeriod(std::uint32_t from, std::uint32_t to, bool latest) {
  query_.from = from;
  query_.to = to;
  query_.latest = latest;
}

const Tally* TallySource::Read(const std::string& player, QWidget* parent) {
  query_.player = player;
  query_.today = today ? today : LocalToday();
  // Every Read parses the file from scratch into a new tally; today is taken again on each call.
  auto tally = std::make_unique<Tally>(TallyFile(ProgramFile("STATS.csv"), query_));
  // On a missing log the earlier last_ and lastPlayer_ are kept, so Get can still return the
  // previous tally.
  if (tally->logMissing) {
    QMessageBox::critical(parent, QString(), QString::fromUtf8(kLogMissingText));
    return nullptr;
  }
  last_ = std::move(tally);
  lastPlayer_ = player;
  return last_.get();
}

const Tally* TallySource::Get(const std::string& player, QWidget* parent) {
  // A cached tally is reused only for the same player name; any other name triggers a full Read.
  if (last_ && lastPlayer_ == player) return last_.get();
  return Read(player, parent);
}

int RunWindows(int argc, char** argv, const std::string& player) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tallybook"));
  TallySource source;
  FrmStats window(source, player);
  window.show();
  return app.exec();
}

}  // namespace quiverly::tally
