#pragma once
// Window titles by which the programs find each other. Every program uses these same texts.

#include <string>

namespace quiverly {

std::string ProgramVersion();      // the release, as --version prints it ("0.100")
std::string GetMainTitle();        // the scorer's main window
std::string GetSelectTitle();      // the scorer's message and selection dialog
std::string GetOptionTitle();      // the scorer's options window
std::string GetInputNameTitle();   // the scorer's name entry window
std::string GetInputPadTitle();    // the input pad
std::string GetUsbIoTitle();       // the USB-IO driver
std::string GetStatisticsTitle();  // the statistics tool
std::string GetStackTitle();       // the scorer's stuck-key dialog

// The main window's caption from loading until the first tick of the key scan: one full-width blank.
inline constexpr const char* kMainTitleAtLoad = "\xE3\x80\x80";

}  // namespace quiverly
