// The computer player's turn in the running scorer: what the window shows while it throws, and
// how it treats an award effect the last player left on the screen.
#include <gtest/gtest.h>

#include "scorer/engine/catalogue.h"
#include "tests/engine/engine_harness.h"

namespace quiverly {
namespace {

using test::Harness;

// Cricket against ROBO LV5 in seat 2; the player's first turn thrown and changed over.
// Returns the virtual time from the change until ROBO's first dart counted, and checks what the
// window shows on the way.
std::int64_t RoboFirstDartAfterChange(Harness& h, bool awardOnScreen) {
  h.SetUpMatch(kCricket, 1);
  h.s().Click("chkRobo");
  h.host.roboButtons = {5};
  h.Start();
  EXPECT_EQ(h.s().iRoboPlayer, 2);
  h.Darts({"S20", "OUT", "OUT"});
  if (awardOnScreen) {
    h.d().lblEffect.SetText("HAT TRICK!!!");
    h.d().lblEffect.SetVisible(true);
    h.d().picEffect[2].SetVisible(true);
    h.d().fraCricketNumber.SetVisible(false);
    h.s().bAwardBusy = true;
  }
  EXPECT_FALSE(h.d().frmMainWindow.waitPointer);
  h.Key(kSpaceKey);
  const std::int64_t changed = h.s().NowMs();
  bool sawWaitPointer = false;
  while (h.s().match().iDartCount == 0 && h.s().NowMs() - changed < 20000) {
    h.Wait(1);
    sawWaitPointer |= h.d().frmMainWindow.waitPointer;
  }
  EXPECT_TRUE(sawWaitPointer);
  EXPECT_EQ(h.s().match().iPlayerNum, 2);
  // Whatever was on the screen, the numbers are back and no effect is left.
  EXPECT_TRUE(h.d().fraCricketNumber.visible);
  EXPECT_FALSE(h.d().lblEffect.visible);
  EXPECT_FALSE(h.d().picEffect[2].visible);
  return h.s().NowMs() - changed;
}

TEST(RoboTurn, AnAwardStillShowingIsTakenDownAndGivenItsMoment) {
  Harness plain({{"CRICKET", "ROBOTYPE", "0"}});
  const std::int64_t usual = RoboFirstDartAfterChange(plain, false);
  Harness award({{"CRICKET", "ROBOTYPE", "0"}});
  const std::int64_t withAward = RoboFirstDartAfterChange(award, true);
  EXPECT_EQ(withAward - usual, 1500);
  EXPECT_EQ(award.d().lblEffect.text, "");
}

TEST(RoboTurn, TheHourglassShowsOnlyWhileRoboThrows) {
  Harness h({{"CRICKET", "ROBOTYPE", "0"}});
  RoboFirstDartAfterChange(h, false);
  EXPECT_TRUE(h.d().frmMainWindow.waitPointer);
  EXPECT_FALSE(h.d().btnMenu.enabled);
  for (int i = 0; i < 200 && h.s().match().iPlayerNum == 2; ++i) h.Wait(100);
  ASSERT_EQ(h.s().match().iPlayerNum, 1);
  EXPECT_FALSE(h.d().frmMainWindow.waitPointer);
  EXPECT_TRUE(h.d().btnMenu.enabled);
}

}  // namespace
}  // namespace quiverly
