// Click and DblClick handlers by control name, for hosts that deliver window events by name.
#include <charconv>

#include "scorer/engine/scorer.h"

namespace quiverly {

namespace {
// "btnGameChg(1)" -> ("btnGameChg", 1); "btnStart" -> ("btnStart", -1).
std::pair<std::string_view, int> SplitName(std::string_view name) {
  const std::size_t open = name.find('(');
  // A name without "(" or without a closing ")" is taken whole, with index -1.
  if (open == std::string_view::npos || name.back() != ')') return {name, -1};
  int index = -1;
  // The index text lies between the parentheses: size - open - 2 drops both of them.
  const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // from_chars must use every character, so "(1a)" or "()" fails; the whole name then comes back
  // with index -2 and matches no handler's base.
  if (ec != std::errc() || ptr != digits.data() + digits.size()) return {name, -2};
  return {name.substr(0, open), index};
}
}  // namespace

bool Scorer::Click(std::string_view name) {
  Control* control = display_.Find(name);
  // Names the Display does not register return false, so the host can treat the event as
  // unhandled.
  if (!control) return false;
  // While the scorer holds or has ended, a known control's click is swallowed: it returns true
  // with nothing done.
  if (Holding() || bEnded) return true;
  // Plain variables rather than a structured binding, which lambdas below could not capture
  // with every compiler we build with.
  const std::pair<std::string_view, int> split = SplitName(name);
  const std::string_view base = split.first;
  const int index = split.second;
  Display& d = display_;
  // A hidden or disabled frame passes no click on to the controls inside it.
  const bool live = control->Live() && d.frmMainWindow.enabled;
  // The box is toggled before its handler runs, so the handler reads the new checked state; a null
  // handler only toggles.
  auto check = [&](void (Scorer::*handler)()) {
    if (!live) return;
    control->SetChecked(!control->checked);
    if (handler) (this->*handler)();
  };
  auto run = [&](auto&& f) {
    if (live) f();
  };
  // Each control is handled only when live, yet every matched name returns true, even when nothing
  // ran.
  if (base == "btnStart") run([&] { ClickBtnStart(); });
  else if (base == "btnMenu") run([&] { ClickBtnMenu(); });
  else if (base == "btnUtil") run([&] { ClickBtnUtil(); });
  else if (base == "btnExit") run([&] { ClickBtnExit(); });
  else if (base == "btnSetting") run([&] { ClickBtnSetting(); });
  else if (base == "btnSpecial") run([&] { ClickBtnSpecial(); });
  else if (base == "btnStats") run([&] { ClickBtnStats(); });
  else if (base == "btnHelp") run([&] { ClickBtnHelp(); });
  else if (base == "btnDispAnother") run([&] { ClickBtnDispAnother(); });
  else if (base == "btnDirectInput") run([&] { DblClickMainWindow(); });
  else if (base == "btnGameChg") run([&] { ClickBtnGameChg(index); });
  else if (base == "btnEffect") run([&] { ClickBtnEffect(index); });
  else if (base == "optPlayers") run([&] { ClickOptPlayers(index); });
  else if (base == "chkOption") {
    // Toggled first just as check() does, then handled with the box's index, which check() cannot
    // pass on.
    if (live) {
      control->SetChecked(!control->checked);
      ClickChkOption(index);
    }
  } else if (base == "chkSound") check(&Scorer::ClickChkSound);
  else if (base == "chkCenter") check(&Scorer::ClickChkCenter);
  else if (base == "chkRobo") check(&Scorer::ClickChkRobo);
  else if (base == "chkAwards" || base == "chkDispTotal" || base == "chkInputName" || base == "chkRoundExtend" ||
           base == "chkEnableSingleOpe" || base == "chkStatsHold")
    check(nullptr);
  else if (base == "btnSegmentT" || base == "btnSegmentD" || base == "btnSegmentS")
    run([&] { ClickSegmentButton(SegmentIndex(index, base == "btnSegmentT" ? kRingTreble : base == "btnSegmentD" ? kRingDouble : kRingSingle), true); });
  else if (base == "btnSegmentBULL") run([&] { ClickSegmentButton(index == 0 ? kIdxSBL : kIdxDBL, false); });
  else if (base == "btnSegmentOUT") run([&] { ClickSegmentButton(kIdxOUT, true); });
  else if (base == "cboOption") run([&] {
    // Each click moves to the next item and wraps: with 3 items, -1 becomes 0 and 2 becomes 0; an
    // empty list is left alone.
    if (!control->items.empty())
      control->SetListIndex((control->listIndex + 1) % static_cast<int>(control->items.size()));
  });
  else return false;
  return true;
}

bool Scorer::DblClick(std::string_view name) {
  Control* control = display_.Find(name);
  if (!control) return false;
  if (Holding() || bEnded) return true;
  // Plain variables rather than a structured binding, which lambdas below could not capture
  // with every compiler we build with.
  const std::pair<std::string_view, int> split = SplitName(name);
  const std::string_view base = split.first;
  const int index = split.second;
  // Double clicks need a shown control but not an enabled one, unlike Click's Live() test.
  const bool live = control->Shown() && display_.frmMainWindow.enabled;
  if (base == "lblPlayerLabel") {
    if (live) DblClickLblPlayerLabel(index);
  } else if (base == "lblGameType") {
    if (live) DblClickLblGameType();
  } else if (base == "lblMessage") {
    if (live) DblClickLblMessage();
  } else if (base == "frmMainWindow") {
    if (live) DblClickMainWindow();
  } else if (base == "fraDirectInput" || base == "lblDirectInput") {
    if (live) {
      Control& frame = display_.fraDirectInput;
      // Each double click moves the input strip down a step, 120 to 2580 to 5040, and from 5040
      // back to 120; a frame at any other top stays put.
      if (frame.top == 120) frame.SetTop(2580);
      else if (frame.top == 2580) frame.SetTop(5040);
      else if (frame.top == 5040) frame.SetTop(120);
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace quiverly
