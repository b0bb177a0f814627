// The per-player rules frame and the handicap frame of the options window, without a window.
#include <gtest/gtest.h>

#include "common/key_codes.h"
#include "scorer/engine/options/handicap.h"
#include "scorer/engine/options/zero_one_rules.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

// Key code = segment index + 1000, START and reset on their own codes.
KeyCodeMap TestKeys() {
  KeyCodeMap keys;
  for (int i = 0; i <= kIdxRST; ++i) keys.iKeyCode[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1000 + i);
  return keys;
}
// The two named keys map to the change and reset indexes; every other name is a segment looked up
// by IndexOfSegment.
int KeyOf(const std::string& seg) {
  if (seg == "START") return 1000 + kIdxCHG;
  if (seg == "FIX") return 1000 + kIdxRST;
  return 1000 + IndexOfSegment(seg);
}

// Players are numbered 1 to 4; slot 0 stays value-initialized.
RulesTable Everyone(PlayerRules r) {
  RulesTable t{};
  for (int p = 1; p <= 4; ++p) t[static_cast<std::size_t>(p)] = r;
  return t;
}

TEST(RulesWindow, ColumnsNobodyChoseAreDisabledAndTheirKeysDoNothing) {
  ZeroOneRulesWindow w;
  const KeyCodeMap keys = TestKeys();
  // Every player has Double Out and three play: the In and bull columns nobody chose are disabled,
  // the Out columns enabled, and player 4's row hidden.
  w.SetUpWindow(Everyone({.bDblOut = true}), 3);
  EXPECT_FALSE(w.chkDblIn[1].enabled);
  EXPECT_FALSE(w.chkMstIn[2].enabled);
  EXPECT_FALSE(w.chkNoBull[1].enabled);
  EXPECT_TRUE(w.chkMstOut[3].enabled);
  EXPECT_FALSE(w.chkDblOut[4].Shown());
  EXPECT_FALSE(w.lblPlayer[4].Shown());
  EXPECT_EQ(w.chkDblIn[1].text, "Double In\n(S01)");
  EXPECT_EQ(w.chkNoBull[4].text, "No Bulls\n(S20)");
  w.KeyDown(KeyOf("S01"), keys);
  // S01 is player 1's Double In key, as its label shows, and that column is disabled, so the key
  // changes nothing.
  EXPECT_FALSE(w.chkDblIn[1].checked);
  // S09 is player 2's Master Out: checking it unchecks his Double Out
  w.KeyDown(KeyOf("S09"), keys);
  EXPECT_TRUE(w.chkMstOut[2].checked);
  EXPECT_FALSE(w.chkDblOut[2].checked);
  w.Click("chkDblOut(2)");
  EXPECT_TRUE(w.chkDblOut[2].checked);
  EXPECT_FALSE(w.chkMstOut[2].checked);
  // a hidden row does not change
  w.KeyDown(KeyOf("S18"), keys);
  EXPECT_FALSE(w.chkDblOut[4].checked);
  w.Click("chkDblOut(3)");  // off: straight out for player 3
  EXPECT_FALSE(w.Closed());
  w.KeyDown(KeyOf("START"), keys);
  ASSERT_TRUE(w.Closed());
  // Player 4's hidden row comes back without Double Out, though the table handed in had it.
  const RulesTable r = w.UpdateOptions();
  EXPECT_TRUE(r[1].bDblOut);
  EXPECT_TRUE(r[2].bDblOut);
  EXPECT_FALSE(r[3].bDblOut);
  EXPECT_FALSE(r[3].bMstOut);
  EXPECT_FALSE(r[4].bDblOut);
}

TEST(RulesWindow, InRulesExcludeEachOtherWithinARow) {
  ZeroOneRulesWindow w;
  w.SetUpWindow(Everyone({.bDblIn = true, .bNoBull = true}), 2);
  // Master In for player 1 clears his Double In but leaves player 2's; the later click on player
  // 2's No Bulls unchecks it.
  w.Click("chkMstIn(1)");
  EXPECT_TRUE(w.chkMstIn[1].checked);
  EXPECT_FALSE(w.chkDblIn[1].checked);
  EXPECT_TRUE(w.chkDblIn[2].checked);
  w.Click("chkNoBull(2)");
  w.ClickOk();
  EXPECT_TRUE(w.UpdateOptions()[1].bMstIn);
  EXPECT_FALSE(w.UpdateOptions()[1].bDblIn);
  EXPECT_TRUE(w.UpdateOptions()[1].bNoBull);
  EXPECT_FALSE(w.UpdateOptions()[2].bNoBull);
}

// The window reports refused input through the host, whose recorded questions the tests read.
struct HandicapFixture : ::testing::Test {
  VirtualClock clock{{2026, 1, 1, 12, 0, 0}};
  RecordingHost host{clock};
  HandicapWindow w{host};
  KeyCodeMap keys = TestKeys();
  void Keys(std::initializer_list<const char*> segs) {
    for (const char* s : segs) w.KeyDown(KeyOf(s), keys);
  }
};

TEST_F(HandicapFixture, ZeroOneScoresStayInsideOneToTheStartScore) {
  // Two players, zero-one from 501: the marks frame and player 3's box are hidden, and player 1 is
  // selected first.
  w.SetUpWindow3(2, true, 501);
  EXPECT_FALSE(w.fraMark.Shown());
  EXPECT_FALSE(w.txtHandyScore[3].Shown());
  EXPECT_EQ(w.lblPlayerSelect.text, "1P");
  Keys({"S02"});  // player 2
  EXPECT_EQ(w.lblPlayerSelect.text, "2P");
  EXPECT_FALSE(w.txtHandyScore[1].enabled);
  // D01 adds 100 and D04 subtracts 100, both kept within 1 and the start score: 301 - 200 = 101,
  // then 101 - 100 stops at 1.
  Keys({"D01"});  // +100 at 501 stays 501
  EXPECT_EQ(w.txtHandyScore[2].text, "501");
  w.SetText("txtHandyScore(2)", "301");
  Keys({"D04", "D04"});
  EXPECT_EQ(w.txtHandyScore[2].text, "101");
  Keys({"D04"});  // -100 from 101 stops at 1
  EXPECT_EQ(w.txtHandyScore[2].text, "1");
  Keys({"D02", "D03"});
  EXPECT_EQ(w.txtHandyScore[2].text, "12");
  // S03 would select a third player and T20 a mark; with two players in zero-one neither has an
  // effect.
  Keys({"S03", "T20"});  // no third player, no marks in zero-one
  EXPECT_EQ(w.lblPlayerSelect.text, "2P");
  Keys({"START"});
  ASSERT_TRUE(w.Closed());
  // Players 1 and 3 keep 501, the start score the window was set up with.
  EXPECT_EQ(w.iHandicap[1][kHandicapScore], 501);
  EXPECT_EQ(w.iHandicap[2][kHandicapScore], 12);
  EXPECT_EQ(w.iHandicap[3][kHandicapScore], 501);
  EXPECT_FALSE(w.bSwapNames);
}

TEST_F(HandicapFixture, OutOfRangeScoresAreRefusedWithTheErrorBox) {
  w.SetUpWindow3(3, true, 301);
  // 0 and 302 lie outside 1 to 301, and "abc" is no number; each OK is refused and asks one
  // question with a single button.
  for (const char* typed : {"0", "302", "abc"}) {
    w.SetText("txtHandyScore(1)", typed);
    w.Click("btnOK");
    EXPECT_FALSE(w.Closed()) << typed;
  }
  ASSERT_EQ(host.questions.size(), 3u);
  EXPECT_EQ(host.questions[0].title, "\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC");
  EXPECT_EQ(host.questions[0].message,
            "\xE8\xA8\xAD\xE5\xAE\x9A\xE5\x8F\xAF\xE8\x83\xBD\xE3\x81\xAA\xE3\x82\xB9\xE3\x82\xB3\xE3\x82\xA2\xE5\x80\xA4"
            "\xE3\x81\xAF 1 \xEF\xBD\x9E 301 \xE3\x81\xAE\xE7\xAF\x84\xE5\x9B\xB2\xE3\x81\xA7\xE3\x81\x99");
  EXPECT_EQ(host.questions[0].buttons, std::vector<std::string>{"O K"});
  // The handicap table changes only when the window is accepted.
  EXPECT_EQ(w.iHandicap[1][kHandicapScore], 301);  // nothing taken yet
  // the reset key cancels: the start scores are the standard ones again
  Keys({"FIX"});
  ASSERT_TRUE(w.Closed());
  EXPECT_EQ(w.iHandicap[1][kHandicapScore], 301);
}

TEST_F(HandicapFixture, CricketModeMarksCycleAndScoresStopAtZero) {
  // Cricket mode: the marks frame is shown, scores start at 0, and D06 cannot take them lower.
  w.SetUpWindow3(2, false, 0);
  EXPECT_TRUE(w.fraMark.Shown());
  EXPECT_EQ(w.txtHandyScore[1].text, "0");
  Keys({"D06"});
  EXPECT_EQ(w.txtHandyScore[1].text, "0");
  std::vector<std::string> seen;
  // T19 steps player 1's mark box 1 through 1, 2, 3 and back to 0.
  for (int i = 0; i < 4; ++i) {
    Keys({"T19"});
    seen.push_back(w.txtHandyMark[1][1].text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "0"}));
  // DBL sets player 1's mark 6 to 1, S02 selects player 2, and D01 gives him 100.
  Keys({"DBL", "S02", "D01"});
  w.SetText("txtHandyMark(2,0)", "4");
  w.Click("btnOK");
  EXPECT_FALSE(w.Closed());  // a mark above 3
  w.SetText("txtHandyMark(2,0)", "3");
  // SBL swaps the names and accepts the window at once, now that every mark is at most 3.
  Keys({"SBL"});  // swap: then OK
  ASSERT_TRUE(w.Closed());
  EXPECT_TRUE(w.bSwapNames);
  EXPECT_EQ(w.iHandicap[1][6], 1);
  EXPECT_EQ(w.iHandicap[2][0], 3);
  EXPECT_EQ(w.iHandicap[2][kHandicapScore], 100);
}

}  // namespace
}  // namespace quiverly::test
