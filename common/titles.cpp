/*
 * Builds the window titles from the program version: most add a word to the main title, while the
 * name entry and stuck-key titles are fixed texts.
 */
#include "common/titles.h"

namespace quiverly {

std::string ProgramVersion() { return QUIVERLY_VERSION; }

// Example: a version of 0.100 gives "Quiverly Soleil ver0.100", and the select title then ends in
// " SELECT".
std::string GetMainTitle() { return "Quiverly Soleil ver" + ProgramVersion(); }
std::string GetSelectTitle() { return GetMainTitle() + " SELECT"; }
std::string GetOptionTitle() { return GetMainTitle() + " OPTION"; }
std::string GetInputNameTitle() { return "Select / Input Name"; }
std::string GetInputPadTitle() { return GetMainTitle() + " INPUTPAD"; }
std::string GetUsbIoTitle() { return GetMainTitle() + " USBIO"; }
std::string GetStatisticsTitle() { return GetMainTitle() + " STATISTICS"; }
std::string GetStackTitle() { return "STACK"; }

}  // namespace quiverly
