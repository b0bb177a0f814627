#pragma once
// Whether a program can open its windows, asked before any QApplication exists: without a display
// Qt aborts with a page of plugin messages, where one line says what is wrong.

#include <optional>
#include <string>

struct _XDisplay;  // Xlib's Display

namespace quiverly {

// The connection that found the X server reachable, kept until the program has made its own: a
// server whose last client leaves resets itself, and a connection made meanwhile waits for the
// reset (tens of milliseconds on a server that serves only this program). Release it once the
// application object exists; the destructor releases it too.
class DisplayProbe {
 public:
  DisplayProbe() = default;
  ~DisplayProbe() { Release(); }
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;
  void Release();
  bool Held() const { return display_ != nullptr; }

 private:
  friend std::optional<std::string> NoDisplayReason(int argc, char** argv, DisplayProbe* probe);
  ::_XDisplay* display_ = nullptr;
};

// Why no window can be shown, or nothing when the windowing system is reachable (or a Qt platform
// was chosen by QT_QPA_PLATFORM or -platform, which Qt itself then answers for). With a `probe`,
// the connection that proved the X server reachable stays open in it.
std::optional<std::string> NoDisplayReason(int argc, char** argv, DisplayProbe* probe = nullptr);

// --help and --version print (the help text, or "PROGRAM VERSION") and end the program before
// anything needs a display: the exit status then, or nothing when the program goes on.
std::optional<int> InformationOption(int argc, char** argv, const char* program, const char* help);

}  // namespace quiverly
