#include "common/qt/app_folder.h"

#include "common/program_folder.h"

namespace quiverly {

// Converts between UTF-8 std::string and QString, and hands the program folder to Qt as a QString.
QString ToQString(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

QString ProgramFolderQ() { return QString::fromStdString(ProgramFolder().string()); }

}  // namespace quiverly
