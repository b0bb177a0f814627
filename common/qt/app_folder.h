#pragma once
// Qt helpers over the program folder.

#include <QString>
#include <string>

namespace quiverly {

QString ToQString(const std::string& utf8);
std::string ToUtf8(const QString& text);

// The program folder as a QString, for paths handed to Qt classes.
QString ProgramFolderQ();

}  // namespace quiverly
