/*
 * Turns the pad's entries into key messages posted to the scorer's windows by title, through a
 * PadOutlet that also supplies sleeping and event processing. Each key goes down, is held, then
 * goes up, and Settle then runs the pad's event loop three times with a pause after each. Pad keys
 * go to the first receiver title that exists; typed darts and commands go to the main title only.
 */
#include "pad/pad_sender.h"

#include <algorithm>

#include "common/titles.h"

namespace quiverly {
namespace {

constexpr int kPadKeyHoldMs = 50;
constexpr int kTypedKeyHoldMs = 150;
constexpr int kSettleRounds = 3;
constexpr int kPadSettleMs = 200;
constexpr int kTypedDartSettleMs = 500;
constexpr int kPadBottomRow = 768;

// Events are processed between the sleeps so the pad keeps answering during the pause; with 200 ms
// the settle sleeps 600 ms in all.
void Settle(PadOutlet& outlet, int ms) {
  for (int i = 0; i < kSettleRounds; ++i) {
    outlet.ProcessEvents();
    outlet.Sleep(ms);
  }
}

void PostKeyHeld(PadOutlet& outlet, const std::string& title, int keyCode, int holdMs) {
  outlet.Post(title, {kWmKeyDown, keyCode, 0});
  outlet.Sleep(holdMs);
  outlet.Post(title, {kWmKeyUp, keyCode, 0});
}

}  // namespace

std::vector<std::string> PadReceiverTitles() {
  return {GetOptionTitle(), GetInputNameTitle(), GetSelectTitle(), GetMainTitle()};
}

std::string FindPadReceiver(PadOutlet& outlet) {
  for (const std::string& title : PadReceiverTitles())
    if (outlet.Exists(title)) return title;
  return {};
}

void SendPadKey(PadOutlet& outlet, int keyCode) {
  const std::string receiver = FindPadReceiver(outlet);
  // With no receiver no key is posted, but the settle still runs.
  if (!receiver.empty()) PostKeyHeld(outlet, receiver, keyCode, kPadKeyHoldMs);
  Settle(outlet, kPadSettleMs);
}

void SendTypedDarts(PadOutlet& outlet, const std::array<int, 3>& keyCodes, int directTimeMs) {
  const std::string main = GetMainTitle();
  for (int key : keyCodes) {
    if (key == 0) continue;
    // Without the main window the hold time still passes, so the remaining darts keep their
    // pacing.
    if (outlet.Exists(main)) PostKeyHeld(outlet, main, key, kTypedKeyHoldMs);
    else outlet.Sleep(kTypedKeyHoldMs);
    Settle(outlet, kTypedDartSettleMs);
    // A negative extra pause counts as none.
    outlet.Sleep(std::max(0, directTimeMs));
  }
  Settle(outlet, kPadSettleMs);
}

void SendTypedCommand(PadOutlet& outlet, int keyCode) {
  const std::string main = GetMainTitle();
  if (outlet.Exists(main)) PostKeyHeld(outlet, main, keyCode, kTypedKeyHoldMs);
}

bool PostPadClosing(PadOutlet& outlet) {
  const std::string main = GetMainTitle();
  if (!outlet.Exists(main)) return false;
  outlet.Post(main, {kWmLButtonDblClk, 0, 0});
  return true;
}

int PadWindowTop(int windowHeight, int screenTop, int screenHeight) {
  // Example: a window 200 high on a screen from row 0 with 1080 rows has its bottom at min(768,
  // 1080) = 768 and its top at 568; on a 600-row screen its top is 400; a window taller than its
  // bottom gets screenTop.
  const int bottom = std::min(kPadBottomRow, screenTop + screenHeight);
  return std::max(screenTop, bottom - windowHeight);
}

}  // namespace quiverly
