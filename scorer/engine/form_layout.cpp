/*
 * Holds the window's designed twip positions, font sizes, fixed captions and tool tips, and moves
 * controls as a game or screen needs them. ApplyFormLayout writes the designed values straight
 * into the Control fields once, bypassing the setters, so no revision changes. The Place*
 * functions go through the setters, so each move raises the moved control's revision; apart from
 * the Cricket board and the extra Cricket arrangements, which are worked out from constants that
 * static_asserts check, they put controls back at their kPlacements entries, looked up by name.
 * OnBoardDisplay and FixedPitch sort controls by the base of their name.
 */
#include "scorer/engine/form_layout.h"

#include <algorithm>
#include <array>
#include <utility>
#include <string>

#include "scorer/engine/display.h"
#include "scorer/engine/games/cricket.h"

namespace quiverly {

namespace {

// One designed spot: the name as Display::Find takes it, then the edges and size in twips and the
// font size.
struct Placement {
  std::string_view name;
  int left, top, width, height;
  double fontSize;
};

// Board columns of the four players.
constexpr int kColumnLeft[5] = {0, 360, 3720, 7080, 10440};
// Columns sit 3360 apart, so each 3240-wide column leaves a 120 gap before the next one.
constexpr int kColumnWidth = 3240;
// Control panel: left edge and width of its content.
constexpr int kPanel = kBoardWidth + 120;
// The panel starts 120 past the board and keeps a 120 margin on each side, which is why 240 is
// taken off.
constexpr int kPanelWidth = kFormWidth - kBoardWidth - 240;
// Two columns with one 120 gap, and three with two gaps; the entries below step across by kHalf +
// 120 and kThird + 120.
constexpr int kHalf = (kPanelWidth - 120) / 2;
constexpr int kThird = (kPanelWidth - 240) / 3;

// PlacementOf returns the first entry with a name, and ApplyFormLayout skips names the Display
// lacks. Entries such as chkOption, optPlayers, btnEffect, lblCriNumber and picTempMarks carry
// small offsets because they sit inside the frames named above them. Some spots are shared, as
// lblHeader(2) and lblHeader(4), or lblFooter and lblMarkEffect.
constexpr Placement kPlacements[] = {
    // Board: the round line, the score, the darts.
    {"picBackFrame", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"lblHeader(1)", 120, 60, 15120, 300, 10},
    {"lblRound", 120, 360, 4200, 720, 36},
    {"lblRoundScore", 6360, 360, 1095, 720, 36},
    {"lblDart", 12960, 360, 2160, 720, 36},
    {"lblShootAt", 3600, kShootAtTop, 11640, 420, 18},
    {"lblScoreAll", kRoundListLeft, kRoundListTop, kRoundListWidth, kRoundListHeight, 16},
    {"lblScore", 3600, 2160, 8280, 4095, 210},
    {"lblCount(1)", 12000, 2280, 3240, 1200, 40},
    {"lblCount(2)", 12000, 3600, 3240, 1200, 40},
    {"lblCount(3)", 12000, 4920, 3240, 1200, 40},
    // Players.
    {"lblHeader(0)", 120, 7500, 15120, 240, 9},
    {"lblPlayerLabel(1)", kColumnLeft[1], 7800, kColumnWidth, 600, 20},
    {"lblPlayerLabel(2)", kColumnLeft[2], 7800, kColumnWidth, 600, 20},
    {"lblPlayerLabel(3)", kColumnLeft[3], 7800, kColumnWidth, 600, 20},
    {"lblPlayerLabel(4)", kColumnLeft[4], 7800, kColumnWidth, 600, 20},
    {"lblPlayerCount(1)", kColumnLeft[1], 8400, kColumnWidth, 1320, 64},
    {"lblPlayerCount(2)", kColumnLeft[2], 8400, kColumnWidth, 1320, 64},
    {"lblPlayerCount(3)", kColumnLeft[3], 8400, kColumnWidth, 1320, 64},
    {"lblPlayerCount(4)", kColumnLeft[4], 8400, kColumnWidth, 1320, 64},
    {"lblCuAverage(1)", kColumnLeft[1], 9780, kColumnWidth, 360, 28},
    {"lblCuAverage(2)", kColumnLeft[2], 9780, kColumnWidth, 360, 28},
    {"lblCuAverage(3)", kColumnLeft[3], 9780, kColumnWidth, 360, 28},
    {"lblCuAverage(4)", kColumnLeft[4], 9780, kColumnWidth, 360, 28},
    {"lblCuAwards(0)", 13800, 9780, 1440, 1020, 10},
    {"lblCuAwards(1)", kColumnLeft[1], 10140, kColumnWidth, 660, 10},
    {"lblCuAwards(2)", kColumnLeft[2], 10140, kColumnWidth, 660, 10},
    {"lblCuAwards(3)", kColumnLeft[3], 10140, kColumnWidth, 660, 10},
    {"lblCuAwards(4)", kColumnLeft[4], 10140, kColumnWidth, 660, 10},
    {"lblHeader(4)", 120, 9780, 15120, 300, 10},
    // Predictions and the footer.
    {"lblHeader(2)", 120, 9780, 15120, 300, 10},
    {"lblPrediction(0)", 360, 10080, 4200, 720, 28},
    {"lblPrediction(1)", 10800, 10080, 4320, 720, 28},
    {"lblHeader(3)", 4680, 10080, 6000, 720, 12},
    {"lblFooter", 120, 10860, 15120, 600, 24},
    {"lblMarkEffect", 120, 10860, 15120, 600, 24},
    {"lblEffect", 120, 240, 15120, 1200, 48},
    {"lblRanking", 2400, 1200, 10560, 8400, 14},
    {"fraCricketNumber", 6600, 2040, 2160, 5400, 24},
    {"lblCriHeader(0)", 120, 60, 15120, 300, 10},
    {"lblCriHeader(1)", 120, 7500, 15120, 240, 10},
    {"lblCriHeader(2)", 120, 9780, 15120, 300, 10},
    {"lblCriHeader(3)", 4680, 10080, 6000, 720, 12},
    {"fraCriTempMarks", 120, 2040, 3240, 5400, 9},
    // Cricket: the numbers inside fraCricketNumber, a close line across each row, and the turn's
    // three indicators inside fraCriTempMarks (the mark boxes are placed per match).
    {"lblCriNumber(0)", 0, 0, 2160, 1160, 44},
    {"lblCriNumber(1)", 0, 1175, 2160, 1160, 44},
    {"lblCriNumber(2)", 0, 2350, 2160, 1160, 44},
    {"lblCriNumber(3)", 0, 3525, 2160, 1160, 44},
    {"lblCriNumber(4)", 0, 4700, 2160, 1160, 44},
    {"lblCriNumber(5)", 0, 5875, 2160, 1160, 44},
    {"lblCriNumber(6)", 0, 7050, 2160, 1160, 44},
    {"lineClosed(0)", 4560, 2445, 6300, 60, 9},
    {"lineClosed(1)", 4560, 3210, 6300, 60, 9},
    {"lineClosed(2)", 4560, 3975, 6300, 60, 9},
    {"lineClosed(3)", 4560, 4740, 6300, 60, 9},
    {"lineClosed(4)", 4560, 5505, 6300, 60, 9},
    {"lineClosed(5)", 4560, 6270, 6300, 60, 9},
    {"lineClosed(6)", 4560, 7035, 6300, 60, 9},
    {"picTempMarks(1)", 240, 240, 1320, 1320, 9},
    {"picTempMarks(2)", 240, 1980, 1320, 1320, 9},
    {"picTempMarks(3)", 240, 3720, 1320, 1320, 9},
    {"lblMarkNum(1)", 1680, 240, 1440, 1320, 36},
    {"lblMarkNum(2)", 1680, 1980, 1440, 1320, 36},
    {"lblMarkNum(3)", 1680, 3720, 1440, 1320, 36},
    {"fraVsStats", 2400, 1200, 10560, 8400, 12},
    // Effects over the board.
    {"imgEffect(0)", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"imgEffect(1)", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"imgEffect(2)", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"imgEffect(3)", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"imgEffect(4)", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"imgEffect(5)", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"imgEffect(6)", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"imgEffect(7)", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"imgEffect(8)", 0, 0, kBoardWidth, kBoardHeight, 9},
    {"imgEffect(9)", 0, 0, kBoardWidth, kBoardHeight, 9},
    // The marks effect: over the big score, between the round list and the darts.
    {"picEffect(1)", 3600, 2887, 2640, 2640, 9},
    {"picEffect(2)", 6420, 2887, 2640, 2640, 9},
    {"picEffect(3)", 9240, 2887, 2640, 2640, 9},
    // The on-screen segment buttons: a strip across the board that moves down on a double click.
    {"fraDirectInput", 0, 120, kBoardWidth, 2400, 10},
    {"lblDirectInput(1)", 60, 60, 600, 720, 12},
    {"lblDirectInput(2)", 60, 840, 600, 720, 12},
    {"lblDirectInput(3)", 60, 1620, 600, 720, 12},

    // Control panel: the game, its options, the players.
    {"btnGameChg(0)", kPanel, 120, 600, 900, 20},
    {"lblGameType", kPanel + 660, 120, kPanelWidth - 1320, 900, 16},
    {"btnGameChg(1)", kPanel + kPanelWidth - 600, 120, 600, 900, 20},
    {"fraOptions", kPanel, 1140, kPanelWidth, 2280, 10},
    {"chkOption(0)", 120, 120, kHalf - 60, 420, 11},
    {"chkOption(5)", kHalf + 120, 120, kHalf - 60, 420, 11},
    {"chkOption(1)", 120, 540, kHalf - 60, 420, 11},
    {"chkOption(2)", kHalf + 120, 540, kHalf - 60, 420, 11},
    {"chkOption(3)", 120, 960, kHalf - 60, 420, 11},
    {"chkOption(4)", kHalf + 120, 960, kHalf - 60, 420, 11},
    {"chkRoundExtend", 120, 1380, kHalf - 60, 420, 11},
    {"cboOption", 120, 1800, kPanelWidth - 240, 420, 11},
    {"fraPlayers", kPanel, 3540, kPanelWidth, 720, 10},
    {"optPlayers(1)", 120, 120, 1020, 480, 16},
    {"optPlayers(2)", 1200, 120, 1020, 480, 16},
    {"optPlayers(3)", 2280, 120, 1020, 480, 16},
    {"optPlayers(4)", 3360, 120, 1020, 480, 16},
    {"chkRobo", kPanel, 4380, kHalf, 420, 11},
    {"chkInputName", kPanel + kHalf + 120, 4380, kHalf, 420, 11},
    {"chkAwards", kPanel, 4800, kHalf, 420, 11},
    {"chkSound", kPanel + kHalf + 120, 4800, kHalf, 420, 11},
    {"chkDispTotal", kPanel, 5220, kHalf, 420, 11},
    {"chkCenter", kPanel + kHalf + 120, 5220, kHalf, 420, 11},
    {"chkEnableSingleOpe", kPanel, 5640, kHalf, 420, 11},
    {"chkStatsHold", kPanel + kHalf + 120, 5640, kHalf, 420, 11},
    // Status, START and the buttons.
    {"lblMessage", kPanel, 6120, kHalf, 420, 12},
    {"lblTime", kPanel + kHalf + 120, 6120, kHalf, 420, 12},
    {"btnStart", kPanel, 6660, kPanelWidth, 1440, 18},
    {"btnMenu", kPanel, 8220, kThird, 540, 16},
    {"btnUtil", kPanel + kThird + 120, 8220, kThird, 540, 16},
    {"btnSetting", kPanel + 2 * (kThird + 120), 8220, kThird, 540, 16},
    {"btnDirectInput", kPanel, 8880, kThird, 540, 16},
    {"btnStats", kPanel + kThird + 120, 8880, kThird, 540, 16},
    {"btnHelp", kPanel + 2 * (kThird + 120), 8880, kThird, 540, 16},
    {"btnSpecial", kPanel, 9540, kThird, 540, 12},
    {"btnDispAnother", kPanel + kThird + 120, 9540, kThird, 540, 12},
    {"btnExit", kPanel + 2 * (kThird + 120), 9540, kThird, 540, 18},
    {"fraEffect", kPanel, 10200, kPanelWidth, 1020, 10},
    {"btnEffect(0)", 60, 60, 1020, 420, 11},
    {"btnEffect(1)", 1140, 60, 1020, 420, 11},
    {"btnEffect(2)", 2220, 60, 1020, 420, 11},
    {"btnEffect(3)", 3300, 60, 1020, 420, 11},
    {"btnEffect(4)", 60, 540, 1020, 420, 11},
    {"btnEffect(5)", 1140, 540, 1020, 420, 11},
    {"btnEffect(6)", 2220, 540, 1020, 420, 11},
    {"btnEffect(7)", 3300, 540, 1020, 420, 11},
    {"lblDebug", kPanel, 11220, kHalf, 240, 8},
    {"lblDebugValue", kPanel + kHalf + 120, 11220, kHalf, 240, 8},
};

// Captions the rules never change.
struct Caption {
  // The control's name as Find takes it, index included.
  std::string_view name;
  std::string_view text;
};
// Set once by ApplyFormLayout. The spaces in lblCriHeader(0)'s caption push DART to the far end of
// the band; lblCriHeader is one of the bases FixedPitch reports.
constexpr Caption kCaptions[] = {
    {"btnDirectInput", "\xE6\x89\x8B"},  // hand
    {"btnStats", "\xE9\x9B\x86"},        // gather
    {"btnHelp", "\xEF\xBC\x9F"},         // full-width question mark
    {"btnSpecial", "!!"},
    {"btnDispAnother", "ANOTHER"},
    {"chkInputName", "Input Name"},
    {"chkStatsHold", "Stats Hold"},
    {"lblDirectInput(1)", "T"},
    {"lblDirectInput(2)", "D"},
    {"lblDirectInput(3)", "S"},
    // Cricket shows no round score: the band names the two counters under it.
    {"lblCriHeader(0)",
     "  ROUND                                                                                          DART"},
};

// What the buttons with a one-character caption do, for a player who cannot read it.
constexpr Caption kToolTips[] = {
    {"btnMenu", "\xE3\x83\xA1\xE3\x83\x8B\xE3\x83\xA5\xE3\x83\xBC\xE3\x81\xB8\xE6\x88\xBB\xE3\x82\x8B / Back to the menu "
                "(at the menu: \xE5\x89\x8D\xE5\x9B\x9E\xE3\x81\xAE\xE7\xB5\x90\xE6\x9E\x9C / the last result)"},
    {"btnSetting", "\xE8\xA8\xAD\xE5\xAE\x9A / Settings"},
    {"btnDirectInput", "\xE6\x89\x8B\xE5\x85\xA5\xE5\x8A\x9B\xE3\x83\x91\xE3\x83\x83\xE3\x83\x89 / Input pad"},
    {"btnStats", "\xE6\x88\x90\xE7\xB8\xBE\xE9\x9B\x86\xE8\xA8\x88 / Statistics"},
    {"btnHelp", "\xE3\x83\x98\xE3\x83\xAB\xE3\x83\x97 / Help"},
};

// Bases only: a name is compared by what comes before "(", so every index of lblCount matches. The
// four picMarksNP bases match the mark boxes, whose names look like "picMarks1P(0)".
constexpr std::string_view kBoardControls[] = {
    "lblHeader", "lblRound", "lblRoundScore", "lblDart", "lblShootAt", "lblScoreAll", "lblScore", "lblCount",
    "lblPlayerLabel", "lblPlayerCount", "lblCuAverage", "lblCuAwards", "lblPrediction", "lblCriHeader",
    "fraCricketNumber", "fraCriTempMarks", "fraVsStats", "lblCriNumber", "lineClosed", "picMarks1P", "picMarks2P",
    "picMarks3P", "picMarks4P", "picTempMarks", "lblMarkNum"};

// "lblCount(2)" gives "lblCount"; a name without "(" comes back whole.
std::string_view BaseName(std::string_view name) {
  const std::size_t open = name.find('(');
  return open == std::string_view::npos ? name : name.substr(0, open);
}

}  // namespace

// Sets fields directly rather than through the setters, so the layout changes no revision.
void ApplyFormLayout(Display& display) {
  display.frmMainWindow.width = kFormWidth;
  display.frmMainWindow.height = kFormHeight;
  for (const Placement& p : kPlacements) {
    Control* c = display.Find(p.name);
    // Names that the Display does not register are skipped.
    if (!c) continue;
    c->left = p.left;
    c->top = p.top;
    c->width = p.width;
    c->height = p.height;
    c->fontSize = p.fontSize;
  }
  // The effect pictures appear only while an effect plays.
  for (Control& c : display.imgEffect) c.visible = false;
  // Hidden here without Touch(), so the hiding raises no revision either.
  for (Control& c : display.picEffect) c.visible = false;
  for (const Caption& caption : kCaptions)
    if (Control* c = display.Find(caption.name)) c->text = std::string(caption.text);
  for (const Caption& tip : kToolTips)
    if (Control* c = display.Find(tip.name)) c->toolTip = std::string(tip.text);
}

namespace {

// Linear search, first match wins; names without an entry, such as the mark boxes, give nullptr.
const Placement* PlacementOf(std::string_view name) {
  for (const Placement& p : kPlacements)
    if (p.name == name) return &p;
  return nullptr;
}

// Going through the setters makes each moved control record the change in its revision.
void Place(Control& c, int left, int top, int width, int height) {
  c.SetLeft(left);
  c.SetTop(top);
  c.SetWidth(width);
  c.SetHeight(height);
}

// Nothing moves unless both the designed entry and the control exist.
void PlaceAsDesigned(Display& display, std::string_view name) {
  const Placement* p = PlacementOf(name);
  Control* c = display.Find(name);
  if (p && c) Place(*c, p->left, p->top, p->width, p->height);
}

// Cricket: four columns around the number frame, 120 twips apart across the board.
constexpr int kCriColumnLeft[4] = {120, 3360, 8880, 12120};
// The asserts below fix this width at 3120: 3360 + W + 120 must equal 6600.
constexpr int kCriColumnWidth = kCricketOuterColumnWidth;
constexpr int kCriNumbersLeft = 6600;
constexpr int kCriNumbersWidth = 2160;
// Column 1 ends 120 before the number frame, the frame ends 120 before column 2, and column 3 ends
// 120 before the board's edge.
static_assert(kCriColumnLeft[1] + kCriColumnWidth + 120 == kCriNumbersLeft);
static_assert(kCriNumbersLeft + kCriNumbersWidth + 120 == kCriColumnLeft[2]);
static_assert(kCriColumnLeft[3] + kCriColumnWidth + 120 == kBoardWidth);
// Rows of marks from under the round line; a mark is a tenth of the board high, read from afar.
constexpr int kCriMarkTop = 1140;
// Rows repeat every 1175 twips, so 1160-high marks leave 15 twips between rows.
constexpr int kCriMarkSize = 1160;
constexpr int kCriMarkPitch = 1175;
// This holds only while the board is at most 11600 twips high.
static_assert(kCriMarkSize * 10 >= kBoardHeight);
// 1140 + 6 * 1175 + 1160 = 9350, the bottom of the seventh row.
constexpr int kCriMarksBottom = kCriMarkTop + 6 * kCriMarkPitch + kCriMarkSize;
// The players' names and scores under their mark columns, above the footer.
constexpr int kCriNameTop = kCriMarksBottom + 60;
// The name row runs from 9410, 60 below the marks, to 9890.
constexpr int kCriNameHeight = 480;
constexpr int kCriScoreTop = kCriNameTop + kCriNameHeight;
// 10860 is lblFooter's designed top, so the score fills 10860 - 9890 = 970 twips, which the assert
// below checks.
constexpr int kCriScoreHeight = 10860 - kCriScoreTop;
static_assert(kCriScoreHeight >= 840);
// More than two players take the outer columns: the indicators go into the round line, between
// the round and the dart counters.
constexpr int kCriStripLeft = 4440, kCriStripTop = 360, kCriStripWidth = 8400, kCriStripHeight = 720;

// The column of a player: with one or two players the two beside the numbers.
int CricketColumn(int players, int player) { return players <= 2 ? player : player - 1; }

}  // namespace

// Puts all four players' name and count labels back in their designed places, whatever the number
// of players.
void PlacePlayerColumns(Display& display) {
  // Every turn puts them back: their designed places are looked up once.
  static const auto kDesigned = [] {
    // Built on the first call only; a null entry, for a name missing from kPlacements, leaves that
    // control where it is.
    std::array<std::array<const Placement*, 2>, 5> places{};
    for (int p = 1; p <= 4; ++p)
      places[static_cast<std::size_t>(p)] = {PlacementOf("lblPlayerLabel(" + std::to_string(p) + ")"),
                                              PlacementOf("lblPlayerCount(" + std::to_string(p) + ")")};
    return places;
  }();
  for (int p = 1; p <= 4; ++p) {
    const auto& places = kDesigned[static_cast<std::size_t>(p)];
    const std::pair<Control*, const Placement*> columns[] = {{&display.lblPlayerLabel[p], places[0]},
                                                             {&display.lblPlayerCount[p], places[1]}};
    for (const auto& [c, at] : columns)
      if (at) Place(*c, at->left, at->top, at->width, at->height);
  }
}

// The top and height stay as designed; only the left edge and the width are widened.
void PlaceWideRoundScore(Display& d) {
  PlaceAsDesigned(d, "lblRoundScore");
  d.lblRoundScore.SetLeft(kWideRoundScoreLeft);
  d.lblRoundScore.SetWidth(kWideRoundScoreWidth);
}

void PlaceCricketBoard(Display& d, int players, int player) {
  // A count outside 1..4 is clamped: 0 lays out one player, 6 lays out four.
  players = std::clamp(players, 1, 4);
  for (int p = 1; p <= players; ++p) {
    // With 1 or 2 players, player p takes column p, beside the numbers; with 3 players, columns
    // 0..2; with 4, columns 0..3.
    const int left = kCriColumnLeft[CricketColumn(players, p)];
    Place(d.lblPlayerLabel[p], left, kCriNameTop, kCriColumnWidth, kCriNameHeight);
    Place(d.lblPlayerCount[p], left, kCriScoreTop, kCriColumnWidth, kCriScoreHeight);
    // Each box is centred in its column: left + (3120 - 1160) / 2 puts it 980 in.
    for (int k = 0; k < 7; ++k)
      Place(d.picMarks[p][k], left + (kCriColumnWidth - kCriMarkSize) / 2, kCriMarkTop + k * kCriMarkPitch,
            kCriMarkSize, kCriMarkSize);
  }
  // The number frame spans exactly the seven mark rows, so lblCriNumber's rows at k * 1175 line up
  // with the marks.
  Place(d.fraCricketNumber, kCriNumbersLeft, kCriMarkTop, kCriNumbersWidth, kCriMarksBottom - kCriMarkTop);
  // The close line runs through the row from the first player's marks to the last one's.
  const int first = kCriColumnLeft[CricketColumn(players, 1)] + (kCriColumnWidth - kCriMarkSize) / 2 - 120;
  // Taking at least column 2 keeps a one-player line as long as a two-player one: 8880 + 2140 +
  // 120 = 11140, so the line is 6920 wide from 4220.
  const int last = kCriColumnLeft[CricketColumn(players, std::max(players, 2))] +
                   (kCriColumnWidth + kCriMarkSize) / 2 + 120;
  for (int k = 0; k < 7; ++k) {
    Place(d.lblCriNumber[k], 0, k * kCriMarkPitch, kCriNumbersWidth, kCriMarkSize);
    // A 60-twip line through the middle of row k: half the mark height down, less half the line's
    // thickness.
    Place(d.lineClosed[k], first, kCriMarkTop + k * kCriMarkPitch + kCriMarkSize / 2 - 30, last - first, 60);
  }
  if (players <= 2) {
    // The indicator frame takes an outer column, on the side TempMarksOnRight chooses, and the
    // controls inside go back to their designed offsets.
    Place(d.fraCriTempMarks, TempMarksOnRight(players, player) ? kCriColumnLeft[3] : kCriColumnLeft[0], 2040,
          kCriColumnWidth, 5400);
    for (int i = 1; i <= 3; ++i) {
      PlaceAsDesigned(d, "picTempMarks(" + std::to_string(i) + ")");
      PlaceAsDesigned(d, "lblMarkNum(" + std::to_string(i) + ")");
    }
  } else {
    // With three or four players the outer columns are taken, so the indicators move into the
    // round line.
    Place(d.fraCriTempMarks, kCriStripLeft, kCriStripTop, kCriStripWidth, kCriStripHeight);
    // Boxes at 120, 2920 and 5720, each with its label 60 to its right and 2800 - 660 - 240 = 1900
    // wide; the last label ends at 8340, inside the 8400-wide strip.
    constexpr int kPitch = 2800, kBox = 660;
    for (int i = 1; i <= 3; ++i) {
      const int left = 120 + (i - 1) * kPitch;
      Place(d.picTempMarks[i], left, 30, kBox, kBox);
      Place(d.lblMarkNum[i], left + kBox + 60, 30, kPitch - kBox - 240, kBox);
    }
  }
}

void PlaceShootAt(Display& d, int top, bool overScore) {
  // Both names are in kPlacements, so these lookups never return null.
  const Placement& line = *PlacementOf("lblShootAt");
  const Placement& score = *PlacementOf("lblScore");
  if (!overScore) {
    // The line ends where the big score begins.
    Place(d.lblShootAt, line.left, top, line.width, top < score.top ? score.top - top : line.height);
    return;
  }
  // Over the score, the line takes the score's left edge and width and runs down to its bottom at
  // 6255.
  Place(d.lblShootAt, score.left, top, score.width, score.top + score.height - top);
}

int CricketRoundListLeft(int players, int player) {
  // With one or two players the round list takes the outer column opposite the indicators.
  if (players <= 2) return TempMarksOnRight(players, player) ? kCriColumnLeft[0] : kCriColumnLeft[3];
  // Three players leave column 3 free; four take every column, and -1 is returned.
  return players == 3 ? kCriColumnLeft[3] : -1;
}

void PlaceMarksEffect(Display& d, bool cricket) {
  if (cricket) {
    // Two on the left of the numbers, one on the right.
    constexpr int kSize = 2880, kTop = (kCriMarkTop + kCriMarksBottom - kSize) / 2;
    Place(d.picEffect[1], 300, kTop, kSize, kSize);
    Place(d.picEffect[2], 300 + kSize + 240, kTop, kSize, kSize);
    // Centred across columns 2 and 3: 8880 + (6240 + 120 - 2880) / 2 = 10620.
    Place(d.picEffect[3], kCriColumnLeft[2] + (2 * kCriColumnWidth + 120 - kSize) / 2, kTop, kSize, kSize);
  } else {
    // Outside Cricket the three pictures go back to their designed spots over the big score.
    for (int i = 1; i <= 3; ++i) PlaceAsDesigned(d, "picEffect(" + std::to_string(i) + ")");
  }
}

bool OnBoardDisplay(std::string_view name) {
  const std::string_view base = BaseName(name);
  for (std::string_view b : kBoardControls)
    if (b == base) return true;
  return false;
}

bool OnBoardDisplay(const Control& control) {
  // Walks up the chain of frames, so a control inside fraVsStats counts even though its own base
  // is not listed.
  for (const Control* c = &control; c; c = c->parent)
    if (OnBoardDisplay(c->name)) return true;
  return false;
}

bool FixedPitch(std::string_view name) {
  const std::string_view base = BaseName(name);
  // Compared by base, so lblHeader(3) and lblCriHeader(0) both count.
  return base == "lblScoreAll" || base == "lblHeader" || base == "lblCriHeader" || base == "lblRanking";
}

}  // namespace quiverly
