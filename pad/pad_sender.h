#pragma once
// How the pad's entries reach the scorer: which window receives them and the pauses around each
// key, long enough that the scorer takes every entry as a key stroke of its own.

#include <array>
#include <string>
#include <vector>

#include "common/window_messages.h"

namespace quiverly {

// The outside world of a send: windows by title, blocking sleeps and the pad's own event loop.
class PadOutlet {
 public:
  virtual ~PadOutlet() = default;
  virtual bool Exists(const std::string& title) = 0;
  virtual void Post(const std::string& title, const WindowMessage& msg) = 0;
  virtual void Sleep(int ms) = 0;
  virtual void ProcessEvents() = 0;
};

// An open options window, name entry or question box of the scorer takes the key before its main
// window does; the titles in the order they are tried.
std::vector<std::string> PadReceiverTitles();
// The first of them that exists; "" when the scorer is not running.
std::string FindPadReceiver(PadOutlet& outlet);

// One key of the board picture or the button pad: key down, 50 ms, key up to the receiver, then
// three rounds of events and 200 ms.
void SendPadKey(PadOutlet& outlet, int keyCode);

// The typed entry's darts (key codes; 0 for none), to the scorer's main window only: each key held
// 150 ms, then three rounds of events and 500 ms and the extra pause; then three rounds of events
// and 200 ms.
void SendTypedDarts(PadOutlet& outlet, const std::array<int, 3>& keyCodes, int directTimeMs);
// The typed entry's PLAYER CHANGE / START: the key held 150 ms, to the main window.
void SendTypedCommand(PadOutlet& outlet, int keyCode);

// The pad tells the scorer it closes: a double click on the main window. False when no scorer.
bool PostPadClosing(PadOutlet& outlet);

// The top of the pad window: its bottom at pixel row 768, or at the bottom of a screen that has
// fewer rows, and never above the screen's top.
int PadWindowTop(int windowHeight, int screenTop, int screenHeight);

}  // namespace quiverly
