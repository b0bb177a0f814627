#include <QApplication>
#include <QTimer>

#include "common/single_instance.h"
#include "scorer/app/scorer_app.h"
#include "scorer/app/shots.h"

int main(int argc, char** argv) {
  // A second start ends at once, before any window appears.
  if (quiverly::AnotherInstanceRuns("QUIVERLY")) return 0;
  quiverly::PreferWorkingMediaBackend();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quiverly"));
  quiverly::ScorerApp scorer;
  if (!scorer.Start()) return 0;
  QObject::connect(&scorer, &quiverly::ScorerApp::ended, &app, [] { QTimer::singleShot(0, [] { QApplication::quit(); }); });
  // Pictures of the windows for the documentation: a short scripted session, then the end.
  const QByteArray shots = qgetenv("QUIVERLY_SHOTS");
  if (!shots.isEmpty()) QTimer::singleShot(300, [&scorer, shots] { quiverly::TakeShots(scorer, QString::fromLocal8Bit(shots)); });
  return app.exec();
}
