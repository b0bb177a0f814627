#pragma once
// Whether a program can open its windows, asked before any QApplication exists: without a display
// Qt aborts with a page of plugin messages, where one line says what is wrong.

#include <optional>
#include <string>

namespace quiverly {

// Why no window can be shown, or nothing when the windowing system is reachable (or a Qt platform
// was chosen by QT_QPA_PLATFORM or -platform, which Qt itself then answers for).
std::optional<std::string> NoDisplayReason(int argc, char** argv);

// --help and --version print (the help text, or "PROGRAM VERSION") and end the program before
// anything needs a display: the exit status then, or nothing when the program goes on.
std::optional<int> InformationOption(int argc, char** argv, const char* program, const char* help);

}  // namespace quiverly
