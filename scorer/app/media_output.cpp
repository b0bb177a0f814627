/*
 * Finds and opens the optional media module at run time, returning its MediaOutput or the reason
 * each candidate failed.
 */
#include "scorer/app/media_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace quiverly {

std::vector<QString> MediaModuleCandidates() {
  const QDir exe(QCoreApplication::applicationDirPath());
  // The second path is built from the build-time QUIVERLY_MEDIA_FROM_BIN, relative to the
  // executable's folder, with cleanPath folding any ".." parts.
  return {exe.filePath(QString::fromLatin1(kMediaModuleName)),
          QDir::cleanPath(exe.filePath(QStringLiteral(QUIVERLY_MEDIA_FROM_BIN "/") + QString::fromLatin1(kMediaModuleName)))};
}

std::unique_ptr<MediaOutput> LoadMediaOutput(const std::vector<QString>& candidates, QString* why) {
  QStringList failures;
  // Candidates are tried in order; the first that loads, exports the factory and returns a
  // non-null output wins.
  for (const QString& path : candidates) {
    QLibrary library(path);
    // Never unloaded: the sounds and the movie surface live until the program ends.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
      failures << library.errorString();
      continue;
    }
    const auto make = reinterpret_cast<MakeMediaOutput>(library.resolve(kMediaFactory));
    if (!make) {
      failures << QStringLiteral("%1 lacks %2").arg(path, QString::fromLatin1(kMediaFactory));
      continue;
    }
    if (std::unique_ptr<MediaOutput> output{make()}) return output;
    failures << QStringLiteral("%1 made no output").arg(path);
  }
  // why gets one reason per failed candidate, joined by "; ", and is left untouched on success.
  if (why) *why = failures.join(QStringLiteral("; "));
  return nullptr;
}

}  // namespace quiverly
