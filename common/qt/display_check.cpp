/*
 * Answers two questions a program asks before it makes its QApplication: whether an option only
 * prints information, and whether a windowing system is reachable. X is checked by actually
 * opening a connection.
 */
#include "common/qt/display_check.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

#include <cstdio>

#include "common/titles.h"

namespace quiverly {

std::optional<int> InformationOption(int argc, char** argv, const char* program, const char* help) {
  for (int i = 1; i < argc; ++i) {
    // The first information option on the command line decides, wherever it stands.
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(help, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", program, ProgramVersion().c_str());
      return 0;
    }
  }
  return std::nullopt;
}

void DisplayProbe::Release() {
  if (display_) XCloseDisplay(display_);
  display_ = nullptr;
}

std::optional<std::string> NoDisplayReason(int argc, char** argv, DisplayProbe* probe) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return std::nullopt;
  }
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  if (set("QT_QPA_PLATFORM")) return std::nullopt;
  if (set("DISPLAY")) {
    if (::Display* display = XOpenDisplay(nullptr)) {
      if (probe) {
        // A connection the probe already held is closed first, so a second call does not leave one
        // open.
        probe->Release();
        probe->display_ = display;
      } else {
        XCloseDisplay(display);
      }
      return std::nullopt;
    }
    // A Wayland session may still serve the windows when its X server is gone.
    if (set("WAYLAND_DISPLAY")) return std::nullopt;
    // getenv cannot be null here, since set() has just found DISPLAY non-empty.
    return std::string("cannot open the display ") + std::getenv("DISPLAY");
  }
  if (set("WAYLAND_DISPLAY")) return std::nullopt;
  return std::string("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

}  // namespace quiverly
