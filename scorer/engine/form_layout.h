#pragma once
// The main window as designed: where every control sits and how big its font is before the
// rules move anything. One table, applied when a Display is made; the window scales it.
#include <string_view>

namespace quiverly {

class Display;
struct Control;

// The form in twips: the board (the 4:3 scoreboard and its pictures) on the left, the control
// panel with the menu and the buttons on the right.
inline constexpr int kFormWidth = 20160;
inline constexpr int kFormHeight = 11520;
inline constexpr int kBoardWidth = 15360;
inline constexpr int kBoardHeight = 11520;
// The head-to-head panel of the statistics screen, from top 1200 at the left edge. It is drawn for
// a narrower board (13935 x 7935); here it spans the board and reaches down over the players'
// score boxes (to the prediction band), so no part of the scoreboard peeks out beside or below it.
inline constexpr int kVsPanelWidth = kBoardWidth;
inline constexpr int kVsPanelHeight = 8520;

// Positions, sizes, fonts and captions of the design; control coordinates inside a frame are
// relative to the frame.
void ApplyFormLayout(Display& display);

// The players' name and score columns of every game but cricket, as designed (cricket moves them).
void PlacePlayerColumns(Display& display);

// The round-score counter when it shows more than a number (Arrange Mania's "total / scored",
// Bull Shoot's limit): the whole room between the round and the dart counters.
inline constexpr int kWideRoundScoreLeft = 4440;
inline constexpr int kWideRoundScoreWidth = 8400;
void PlaceWideRoundScore(Display& display);

// Cricket: the number frame in the middle, each player's mark column above his name and score
// (two columns on each side), marks a tenth of the board high. The turn's three indicators stand
// in an outer column with one or two players (on the side of the player who is up) and in the
// round line with more, so they never cover a player's marks.
void PlaceCricketBoard(Display& display, int players, int player);
// The cricket round list's left edge: the outer column the indicators leave free, or -1 when
// every column is taken (four players).
int CricketRoundListLeft(int players, int player);
inline constexpr int kCricketOuterColumnWidth = 3120;
// The round list of the other games.
inline constexpr int kRoundListWidth = 3360;
// The round list as designed starts below the hint line; a game with no hint line lets it reach
// up to just under the round band.
inline constexpr int kRoundListLeft = 120;
inline constexpr int kRoundListTop = 2040;
inline constexpr int kRoundListHeight = 5415;
inline constexpr int kRoundListTallTop = 1080;
inline constexpr int kRoundListTallHeight = 6375;
// The hint line above the board (lblShootAt): its designed top, and Count-Up's option line, which
// sits lower so it clears the prediction lines.
inline constexpr int kShootAtTop = 1800;
inline constexpr int kShootAtCountUpTop = 2000;

// The target line: one line at `top` above the big score, or, where a game leaves the score empty
// and writes several lines of target instead (a choice of numbers, a finish), over the score's
// place and clear of the dart lines.
void PlaceShootAt(Display& display, int top, bool overScore);

// The three big marks of the marks effect; in cricket they leave the number frame in view.
void PlaceMarksEffect(Display& display, bool cricket);

// Controls that sit on the board display (picBackFrame) and vanish with it while an effect plays.
bool OnBoardDisplay(std::string_view name);
// The control is on the board display itself or sits in a frame that is (the board hides it).
bool OnBoardDisplay(const Control& control);
// Controls whose text is set in a fixed-pitch font (the round list, the header bands).
bool FixedPitch(std::string_view name);

}  // namespace quiverly
