/*
 * Tests how the pad sends keys to the scorer and how it reads its BUTTON settings. FakeOutlet
 * keeps a set of open window titles and records each post together with a clock that moves only
 * through Sleep. It also counts ProcessEvents rounds, so every hold and pause becomes an exact
 * number. Further cases check where the pad window sits on the screen and how the INI keys map to
 * a PadSettings.
 */
#include "pad/pad_sender.h"

#include <gtest/gtest.h>

#include <set>

#include "common/ini_file.h"
#include "common/titles.h"
#include "pad/pad_settings.h"

namespace quiverly {
namespace {

// Windows that exist by title, a clock that moves only by the pad's sleeps, and what was posted.
class FakeOutlet : public PadOutlet {
 public:
  // Each post is recorded together with the fake time at which it was made.
  struct Posted {
    std::int64_t atMs;
    std::string title;
    WindowMessage msg;
  };
  std::set<std::string> windows;
  std::vector<Posted> posted;
  std::int64_t nowMs = 0;
  // Counts how often the sender lets events run between its waits.
  int eventRounds = 0;

  bool Exists(const std::string& title) override { return windows.count(title) > 0; }
  void Post(const std::string& title, const WindowMessage& msg) override { posted.push_back({nowMs, title, msg}); }
  void Sleep(int ms) override { nowMs += ms; }
  void ProcessEvents() override { ++eventRounds; }
};

TEST(PadSender, AnOpenWindowOfTheScorerTakesThePadKey) {
  const std::string main = GetMainTitle(), option = GetOptionTitle(), names = GetInputNameTitle(),
                    select = GetSelectTitle();
  const struct {
    std::set<std::string> open;
    std::string receiver;
  } cases[] = {
      {{main}, main},
      {{main, select}, select},
      {{main, select, names}, names},
      {{main, select, names, option}, option},
      {{main, option}, option},
      {{select}, select},  // the question box of a scorer between its windows
      {{}, ""},
      {{GetUsbIoTitle(), GetStackTitle()}, ""},  // never another companion or the stuck-key box
  };
  for (const auto& c : cases) {
    FakeOutlet out;
    out.windows = c.open;
    SendPadKey(out, 77);
    if (c.receiver.empty()) {
      EXPECT_TRUE(out.posted.empty());
      continue;
    }
    // A receiver always gets exactly two posts, a key-down and a key-up, both to the same window.
    ASSERT_EQ(out.posted.size(), 2u) << c.receiver;
    EXPECT_EQ(out.posted[0].title, c.receiver);
    EXPECT_EQ(out.posted[1].title, c.receiver);
  }
}

TEST(PadSender, APadKeyIsHeld50MsAndBlocksThePadFor650) {
  FakeOutlet out;
  out.windows = {GetMainTitle()};
  SendPadKey(out, 84);
  ASSERT_EQ(out.posted.size(), 2u);
  EXPECT_EQ(out.posted[0].msg, (WindowMessage{kWmKeyDown, 84, 0}));
  EXPECT_EQ(out.posted[1].msg, (WindowMessage{kWmKeyUp, 84, 0}));
  // The key-down is posted at 0 and the key-up at 50. The clock ends at 650, which is the 50 ms
  // hold plus 600 ms of blocking.
  EXPECT_EQ(out.posted[1].atMs - out.posted[0].atMs, 50);
  EXPECT_EQ(out.nowMs, 650);
  EXPECT_EQ(out.eventRounds, 3);
  // Without a scorer the pad waits all the same, so entries never come quicker.
  FakeOutlet alone;
  SendPadKey(alone, 84);
  // With no scorer, nothing is held, but the 600 ms wait still passes.
  EXPECT_EQ(alone.nowMs, 600);
}

TEST(PadSender, TypedDartsGoToTheMainWindowSpacedByTheirPauses) {
  FakeOutlet out;
  out.windows = {GetMainTitle(), GetOptionTitle()};
  // The 0 dart posts nothing and adds no time: 66 goes down at 2650, one spacing after 65. The
  // clock ends at 2650 + 2650 + 600 = 5900.
  SendTypedDarts(out, {65, 0, 66}, 1000);
  ASSERT_EQ(out.posted.size(), 4u);
  // Unlike a pad key, typed darts ignore the open option window and go to the main window.
  for (const auto& p : out.posted) EXPECT_EQ(p.title, GetMainTitle());
  EXPECT_EQ(out.posted[0].msg, (WindowMessage{kWmKeyDown, 65, 0}));
  EXPECT_EQ(out.posted[1].atMs, 150);
  // 150 held, three rounds of 500, the extra 1000.
  EXPECT_EQ(out.posted[2].atMs, 2650);
  EXPECT_EQ(out.posted[2].msg, (WindowMessage{kWmKeyDown, 66, 0}));
  EXPECT_EQ(out.nowMs, 2 * 2650 + 600);
  EXPECT_EQ(out.eventRounds, 9);
}

TEST(PadSender, TypedCommandAndClosingNotice) {
  FakeOutlet out;
  // With no scorer window open, the closing notice reports false and the typed command posts
  // nothing.
  EXPECT_FALSE(PostPadClosing(out));
  SendTypedCommand(out, 32);
  EXPECT_TRUE(out.posted.empty());
  out.windows = {GetMainTitle(), GetSelectTitle()};
  SendTypedCommand(out, 32);
  ASSERT_EQ(out.posted.size(), 2u);
  // The typed command goes to the main window even though select is open, and it is held 150 ms
  // like a typed dart.
  EXPECT_EQ(out.posted[0].title, GetMainTitle());
  EXPECT_EQ(out.posted[1].atMs, 150);
  EXPECT_TRUE(PostPadClosing(out));
  // The closing notice is a double-click message to the main window.
  EXPECT_EQ(out.posted.back().msg, (WindowMessage{kWmLButtonDblClk, 0, 0}));
  EXPECT_EQ(out.posted.back().title, GetMainTitle());
}

TEST(PadSender, TheWindowSitsOnRow768OrTheBottomOfASmallerScreen) {
  const struct {
    int height, screenTop, screenHeight, top;
  } cases[] = {
      {500, 0, 1080, 268}, {500, 0, 768, 268}, {500, 0, 600, 100}, {700, 0, 600, 0}, {300, 30, 570, 300},
  };
  // The top is min(768, screenTop + screenHeight) - height, and never above screenTop. Worked: 600
  // - 500 = 100; 600 - 700 would be -100, so the result is 0; 30 + 570 - 300 = 300.
  for (const auto& c : cases) EXPECT_EQ(PadWindowTop(c.height, c.screenTop, c.screenHeight), c.top) << c.screenHeight;
}

TEST(PadSettings, KeysOfSectionButton) {
  const struct {
    const char* ini;
    PadLayout layout;
    int boardSize;
    bool directAuto;
    int directTime;
    PadNumLock lock;
  } cases[] = {
      {"", PadLayout::kButtonPad, 0, false, 0, PadNumLock::kUntouched},
      {"[BUTTON]\nDIRECT_SIZE= 2\nBOARD_SIZE= 3\nDIRECT_AUTO= 1\nDIRECTTIME= 1000\nNUMLOCK_ED= on \n",
       PadLayout::kBoardPicture, 3, true, 1000, PadNumLock::kOn},
      {"[BUTTON]\nDIRECT_SIZE=3\nBOARD_SIZE=4\nDIRECT_AUTO=2\nNUMLOCK_ED=Off\n", PadLayout::kTypedEntry, 0, false, 0,
       PadNumLock::kOff},
      {"[BUTTON]\nDIRECT_SIZE=1\nBOARD_SIZE=-1\nDIRECTTIME=-5\nNUMLOCK_ED=NOTHING\n", PadLayout::kButtonPad, 0, false, 0,
       PadNumLock::kUntouched},
      {"[BUTTON]\nDIRECT_SIZE=9\nBOARD_SIZE=2abc\nDIRECTTIME=99999\n", PadLayout::kButtonPad, 2, false, 32767,
       PadNumLock::kUntouched},
  };
  for (const auto& c : cases) {
    const PadSettings s = ReadPadSettings(IniFile::Parse(c.ini));
    EXPECT_EQ(s.layout, c.layout) << c.ini;
    EXPECT_EQ(s.boardSize, c.boardSize) << c.ini;
    EXPECT_EQ(s.directAuto, c.directAuto) << c.ini;
    EXPECT_EQ(s.directTimeMs, c.directTime) << c.ini;
    EXPECT_EQ(s.numLockEdit, c.lock) << c.ini;
  }
}

}  // namespace
}  // namespace quiverly
