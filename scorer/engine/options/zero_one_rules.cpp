/*
 * Builds a grid of four player rows by five rule columns, each box captioned with the single
 * segment (S01..S20) whose key toggles it. SetUpWindow loads the boxes from a RulesTable and hides
 * rows beyond the player count. It enables a column pair only when some shown player already holds
 * one of its rules. Clicks and single-segment keys go through Toggle, which keeps the two in rules
 * and the two out rules of a row exclusive; Ok copies all boxes into result_ and closes the frame.
 */
#include "scorer/engine/options/zero_one_rules.h"

#include <algorithm>

#include "scorer/engine/host.h"

namespace quiverly {

namespace {
// Columns in the order of their segments: S01..S05 are player 1's, S06..S10 player 2's ...
constexpr std::array<const char*, 5> kColumnName = {"chkDblIn", "chkMstIn", "chkDblOut", "chkMstOut", "chkNoBull"};
constexpr std::array<const char*, 5> kColumnCaption = {"Double In", "Master In", "Double Out", "Master Out", "No Bulls"};

// Pads to two digits: 7 gives "(S07)", 12 gives "(S12)".
std::string SegmentText(int number) { return std::string("(S") + (number < 10 ? "0" : "") + std::to_string(number) + ")"; }
}  // namespace

ZeroOneRulesWindow::ZeroOneRulesWindow() {
  Register(frmOptions, "frmOptions");
  Register(fra01Option, "fra01Option");
  Register(lblTitle, "lblTitle");
  Register(lblNote, "lblNote");
  Register(btnOK, "btnOK");
  lblTitle.text = "Select 01 Options";
  lblNote.text = "( ) \xE5\x86\x85\xE3\x81\xAE\xE3\x82\xBB\xE3\x82\xB0\xE3\x83\xA1\xE3\x83\xB3\xE3\x83\x88\xE3\x82\x92"
                 "\xE6\x8A\xBC\xE3\x81\x99\xE3\x81\xA8 ON / OFF \xE3\x81\x8C\xE5\x88\x87\xE3\x82\x8A\xE6\x9B\xBF"
                 "\xE3\x82\x8F\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x99";
  btnOK.text = "OK";
  for (int p = 1; p <= 4; ++p) {
    const std::string index = "(" + std::to_string(p) + ")";
    Register(lblPlayer[p], "lblPlayer" + index);
    lblPlayer[p].text = std::to_string(p) + "P";
    lblPlayer[p].parent = &fra01Option;
    for (int c = 0; c < 5; ++c) {
      Control& box = *Row(c)[static_cast<std::size_t>(p)];
      Register(box, kColumnName[static_cast<std::size_t>(c)] + index);
      // Player p, column c takes segment 5 × (p − 1) + c + 1: player 2's Master Out (c = 3) is
      // S09.
      box.text = std::string(kColumnCaption[static_cast<std::size_t>(c)]) + "\n" + SegmentText(5 * (p - 1) + c + 1);
      box.parent = &fra01Option;
    }
  }
}

std::array<Control*, 5> ZeroOneRulesWindow::Row(int column) {
  // Entry 0 of each array is unused; callers index the returned pointers by player 1..4.
  Control* base = column == 0 ? chkDblIn : column == 1 ? chkMstIn : column == 2 ? chkDblOut : column == 3 ? chkMstOut : chkNoBull;
  return {&base[0], &base[1], &base[2], &base[3], &base[4]};
}

void ZeroOneRulesWindow::SetUpWindow(const RulesTable& rules, int iPlayers) {
  // Clamped to 1..4: 0 gives one row, 6 gives four.
  players_ = std::min(std::max(iPlayers, 1), 4);
  bool anyIn = false, anyOut = false, anyNoBull = false;
  for (int p = 1; p <= 4; ++p) {
    const PlayerRules& r = rules[static_cast<std::size_t>(p)];
    const bool shown = p <= players_;
    // Rows beyond the players stay unchecked: their rules are not in play.
    chkDblIn[p].SetChecked(shown && r.bDblIn);
    chkMstIn[p].SetChecked(shown && r.bMstIn);
    chkDblOut[p].SetChecked(shown && r.bDblOut);
    chkMstOut[p].SetChecked(shown && r.bMstOut);
    chkNoBull[p].SetChecked(shown && r.bNoBull);
    if (shown) {
      anyIn = anyIn || r.bDblIn || r.bMstIn;
      anyOut = anyOut || r.bDblOut || r.bMstOut;
      anyNoBull = anyNoBull || r.bNoBull;
    }
    lblPlayer[p].SetVisible(shown);
    for (int c = 0; c < 5; ++c) Row(c)[static_cast<std::size_t>(p)]->SetVisible(shown);
  }
  // A rule nobody chose cannot be given to anyone here.
  for (int p = 1; p <= 4; ++p) {
    // The whole column pair is enabled for every row: if only player 1 holds Double Out, player 2
    // can still be given Double Out or Master Out.
    chkDblIn[p].SetEnabled(anyIn);
    chkMstIn[p].SetEnabled(anyIn);
    chkDblOut[p].SetEnabled(anyOut);
    chkMstOut[p].SetEnabled(anyOut);
    chkNoBull[p].SetEnabled(anyNoBull);
  }
  closed_ = false;
}

void ZeroOneRulesWindow::Toggle(Control* box, int column) {
  if (!box->Live()) return;
  box->SetChecked(!box->checked);
  if (!box->checked) return;
  // Within a row the two in rules exclude each other, as do the two out rules.
  const std::size_t p = static_cast<std::size_t>(box - Row(column)[0]);
  if (column == 0) chkMstIn[p].SetChecked(false);
  if (column == 1) chkDblIn[p].SetChecked(false);
  if (column == 2) chkMstOut[p].SetChecked(false);
  if (column == 3) chkDblOut[p].SetChecked(false);
}

bool ZeroOneRulesWindow::Click(std::string_view name) {
  // A closed frame takes any known name and changes nothing.
  if (closed_) return Find(name) != nullptr;
  if (name == "btnOK") {
    if (btnOK.Live()) Ok();
    return true;
  }
  for (int c = 0; c < 5; ++c)
    for (int p = 1; p <= 4; ++p) {
      Control* box = Row(c)[static_cast<std::size_t>(p)];
      if (box->name == name) {
        Toggle(box, c);
        return true;
      }
    }
  return false;
}

bool ZeroOneRulesWindow::SegmentKey(int index) {
  // Singles only: index 3 × (20 − n) + 2 is the single of n.
  if (index % 3 != 2 || index > 59) return false;
  // Index 2 gives n = 20, player 4, column 4 (No Bulls, S20); index 59 gives n = 1, player 1,
  // Double In (S01).
  const int n = 20 - index / 3;
  const int p = (n - 1) / 5 + 1;
  const int c = (n - 1) % 5;
  Toggle(Row(c)[static_cast<std::size_t>(p)], c);
  return true;
}

void ZeroOneRulesWindow::Ok() {
  for (int p = 1; p <= 4; ++p) {
    PlayerRules& r = result_[static_cast<std::size_t>(p)];
    // Hidden rows are copied as well, as SetUpWindow left them.
    r.bDblIn = chkDblIn[p].checked;
    r.bMstIn = chkMstIn[p].checked;
    r.bDblOut = chkDblOut[p].checked;
    r.bMstOut = chkMstOut[p].checked;
    r.bNoBull = chkNoBull[p].checked;
  }
  closed_ = true;
}

// Shows nothing: the frame closes at once with the rules SetUpWindow loaded.
void Host::ShowRulesWindow(ZeroOneRulesWindow& window) { window.ClickOk(); }

}  // namespace quiverly
