/*
 * Collects handicaps for up to four players: a score per player and, outside 01 games, seven mark
 * counts (20 down to 15, then bull). SetUpWindow3 sizes the window, resets the boxes and result,
 * and selects player 1. The buttons and segment keys then edit only the selected player's boxes.
 * OK checks all four players and copies their boxes into iHandicap, swap does the same after
 * setting bSwapNames, and cancel restores the defaults. closed_ is shared: once OK or cancel sets
 * it, no button acts until SetUpWindow3 runs again.
 */
#include "scorer/engine/options/handicap.h"

#include <algorithm>

#include "common/numbers.h"
#include "scorer/engine/host.h"

namespace quiverly {

namespace {
constexpr std::int32_t kSelectedColor = 0x00FFFF;  // yellow
// The position in this list is the mark slot used in txtHandyMark and iHandicap, and SegmentKey
// turns number n into slot 20-n.
constexpr std::array<const char*, 7> kMarkNames = {"btnMark20", "btnMark19", "btnMark18", "btnMark17",
                                                   "btnMark16", "btnMark15", "btnMarkBL"};
const char* const kError = "\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC";                          // エラー
const char* const kRangeHead = "\xE8\xA8\xAD\xE5\xAE\x9A\xE5\x8F\xAF\xE8\x83\xBD\xE3\x81\xAA";  // 設定可能な
const char* const kRangeTail = " \xE3\x81\xAE\xE7\xAF\x84\xE5\x9B\xB2\xE3\x81\xA7\xE3\x81\x99";  // " の範囲です"
const char* const kWave = " \xEF\xBD\x9E ";                                                   // " ～ "

// The cast truncates toward zero, so a leading number of 12.9 counts as 12.
int Value(const Control& box) { return static_cast<int>(LeadingNumber(box.text)); }
}  // namespace

// The host is kept to show OK's range refusals.
HandicapWindow::HandicapWindow(Host& host) : host_(host) {
  Register(frmOptions, "frmOptions");
  Register(fraHandycap, "fraHandycap");
  Register(fraMark, "fraMark");
  Register(lblTitle, "lblTitle");
  Register(lblNote, "lblNote");
  Register(lblPlayerSelect, "lblPlayerSelect");
  lblTitle.text = "Setup Handycap";
  lblNote.text = "( ) \xE5\x86\x85\xE3\x81\xAE\xE3\x82\xBB\xE3\x82\xB0\xE3\x83\xA1\xE3\x83\xB3\xE3\x83\x88\xE3\x82\x92"
                 "\xE6\x8A\xBC\xE3\x81\x99\xE3\x81\xA8\xE5\xBE\x97\xE7\x82\xB9\xE7\x8A\xB6\xE6\x85\x8B\xE3\x81\x8C"
                 "\xE5\x88\x87\xE3\x82\x8A\xE6\x9B\xBF\xE3\x82\x8F\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x99";
  struct Button {
    Control* c;
    const char* name;
    const char* caption;
  };
  const Button buttons[] = {{&btnPlus100, "btnPlus100", "+100\n(D01)"}, {&btnPlus10, "btnPlus10", "+10\n(D02)"},
                            {&btnPlus1, "btnPlus1", "+1\n(D03)"},       {&btnMinus100, "btnMinus100", "-100\n(D04)"},
                            {&btnMinus10, "btnMinus10", "-10\n(D05)"},  {&btnMinus1, "btnMinus1", "-1\n(D06)"},
                            {&btnSwap, "btnSwap", "1P \xE2\x86\x90\xE2\x86\x92 2P [SBL]"},
                            {&btnCancelHandy, "btnCancelHandy", "CANCEL"},
                            {&btnOK, "btnOK", "OK"}};
  for (const Button& b : buttons) {
    Register(*b.c, b.name);
    b.c->text = b.caption;
    // Swap, cancel and OK sit outside the score frame, and every other button is placed inside it.
    if (b.c != &btnSwap && b.c != &btnCancelHandy && b.c != &btnOK) b.c->parent = &fraHandycap;
  }
  // Players are numbered 1 to 4 and used directly as array indexes.
  for (int p = 1; p <= 4; ++p) {
    const std::string index = "(" + std::to_string(p) + ")";
    Register(btnPlayerSelect[p], "btnPlayerSelect" + index);
    btnPlayerSelect[p].text = " P" + std::to_string(p) + "\n(S0" + std::to_string(p) + ")";
    btnPlayerSelect[p].parent = &fraHandycap;
    Register(txtHandyScore[p], "txtHandyScore" + index);
    txtHandyScore[p].parent = &fraHandycap;
    for (int i = 0; i < 7; ++i) {
      Register(txtHandyMark[p][i], "txtHandyMark(" + std::to_string(p) + "," + std::to_string(i) + ")");
      txtHandyMark[p][i].parent = &fraMark;
    }
  }
  for (int i = 0; i < 7; ++i) {
    Register(btnMark[i], kMarkNames[static_cast<std::size_t>(i)]);
    // The caption is the name after "btnMark" plus its key, so slot 0 reads "20\n(T20)" and slot 6
    // reads "BL\n(DBL)".
    btnMark[i].text = std::string(kMarkNames[static_cast<std::size_t>(i)] + 7) + (i < 6 ? "\n(T" + std::to_string(20 - i) + ")" : "\n(DBL)");
    btnMark[i].parent = &fraMark;
  }
}

void HandicapWindow::SetUpWindow3(int iPlayers, bool bType01, int iDefScore) {
  // The count is clamped to 1..4, so 0 becomes 1 and 7 becomes 4.
  players_ = std::min(std::max(iPlayers, 1), 4);
  type01_ = bType01;
  defScore_ = bType01 ? iDefScore : 0;
  fraMark.SetVisible(!bType01);
  // Boxes of hidden players are reset too, because OK checks all four players.
  for (int p = 1; p <= 4; ++p) {
    txtHandyScore[p].SetText(bType01 ? std::to_string(defScore_) : "0");
    for (Control& mark : txtHandyMark[p]) mark.SetText("0");
    const bool shown = p <= players_;
    txtHandyScore[p].SetVisible(shown);
    btnPlayerSelect[p].SetVisible(shown);
    for (Control& mark : txtHandyMark[p]) mark.SetVisible(shown);
  }
  ResetResult();
  bSwapNames = false;
  closed_ = false;
  // This comes after players_ is set, because Select rejects any player above it.
  Select(1);
}

// Every row gets zero marks and the default score, which is 0 outside 01 games.
void HandicapWindow::ResetResult() {
  for (auto& row : iHandicap) {
    row.fill(0);
    row[kHandicapScore] = defScore_;
  }
}

// An out-of-range player is ignored and the current selection stays. Only the selected player's
// boxes are enabled.
void HandicapWindow::Select(int player) {
  if (player < 1 || player > players_) return;
  iHandySelect = player;
  for (int p = 1; p <= 4; ++p) {
    const bool on = p == player;
    btnPlayerSelect[p].SetBackColor(on ? kSelectedColor : kColorButtonFace);
    txtHandyScore[p].SetEnabled(on);
    for (Control& mark : txtHandyMark[p]) mark.SetEnabled(on);
  }
  lblPlayerSelect.SetText(std::to_string(player) + "P");
}

void HandicapWindow::AddScore(int delta) {
  Control& box = txtHandyScore[iHandySelect];
  int v = Value(box) + delta;
  // In 01 games the score stays within 1..defScore_. With a default of 501, 450+100 gives 501 and
  // 50-100 gives 1. Other games only floor at 0.
  if (type01_) v = std::min(std::max(v, 1), defScore_);
  else v = std::max(v, 0);
  box.SetText(std::to_string(v));
}

void HandicapWindow::AddMark(int slot) {
  Control& box = txtHandyMark[iHandySelect][slot];
  const int v = Value(box);
  // The count cycles 0→1→2→3→0, and any value outside 0..3 goes back to 0.
  box.SetText(std::to_string(v >= 3 || v < 0 ? 0 : v + 1));
}

bool HandicapWindow::Press(Control& button) { return !closed_ && button.Live(); }

// Each control matches at most one branch below. Unknown names return false, and known ones return
// true even when nothing is pressed.
bool HandicapWindow::Click(std::string_view name) {
  Control* c = Find(name);
  if (!c) return false;
  if (!Press(*c)) return true;
  for (int p = 1; p <= 4; ++p)
    if (c == &btnPlayerSelect[p]) Select(p);
  for (int i = 0; i < 7; ++i)
    if (c == &btnMark[i]) AddMark(i);
  if (c == &btnPlus100) AddScore(100);
  else if (c == &btnPlus10) AddScore(10);
  else if (c == &btnPlus1) AddScore(1);
  else if (c == &btnMinus100) AddScore(-100);
  else if (c == &btnMinus10) AddScore(-10);
  else if (c == &btnMinus1) AddScore(-1);
  else if (c == &btnSwap) {
    // This is set before Ok runs, so it stays set even when Ok refuses.
    bSwapNames = true;
    Ok();
  } else if (c == &btnCancelHandy) ResetKey();
  else if (c == &btnOK) Ok();
  return true;
}

bool HandicapWindow::SegmentKey(int index) {
  // A key stands for a button only while that button can be pressed; otherwise it is typing.
  auto press = [&](const std::string& name) {
    Control* c = Find(name);
    // Returns false when the button cannot be pressed, so the caller treats the key as typing.
    return c && Press(*c) && Click(name);
  };
  if (index == kIdxSBL) return press("btnSwap");
  if (index == kIdxDBL) return press("btnMarkBL");
  // Each number has three indexes from 20 downward. For example, index 58 gives n = 1 on ring 1
  // (double 1), which is +100, and index 0 gives treble 20, which is btnMark20.
  const int n = 20 - index / 3;
  const int ring = index % 3;  // 0 treble, 1 double, 2 single
  if (ring == 2 && n <= 4) return press("btnPlayerSelect(" + std::to_string(n) + ")");
  if (ring == 1 && n <= 6)
    return press(n <= 3 ? (n == 1 ? "btnPlus100" : n == 2 ? "btnPlus10" : "btnPlus1")
                        : (n == 4 ? "btnMinus100" : n == 5 ? "btnMinus10" : "btnMinus1"));
  if (ring == 0 && n >= 15) return press(kMarkNames[static_cast<std::size_t>(20 - n)]);
  return false;
}

// Cancel puts the defaults back into iHandicap and closes the window. It returns false when the
// window was already closed.
bool HandicapWindow::ResetKey() {
  if (closed_) return false;
  ResetResult();
  closed_ = true;
  return true;
}

// Scores for all four players are checked first, then marks. The first bad value raises one host
// question and leaves the window open, and nothing is copied until every value passes.
void HandicapWindow::Ok() {
  if (closed_) return;
  auto refuse = [&](const std::string& what) {
    host_.Question({kError, kRangeHead + what + kRangeTail, {"O K"}, 1});
  };
  const int low = type01_ ? 1 : 0;
  // 01 scores may range from 1 to the default score, and other games allow 0..9999.
  const int high = type01_ ? defScore_ : 9999;
  for (int p = 1; p <= 4; ++p) {
    const int v = Value(txtHandyScore[p]);
    if (v < low || v > high) {
      refuse(std::string("\xE3\x82\xB9\xE3\x82\xB3\xE3\x82\xA2\xE5\x80\xA4\xE3\x81\xAF ") + std::to_string(low) + kWave +
             std::to_string(high));  // スコア値は
      return;
    }
  }
  if (!type01_)
    for (int p = 1; p <= 4; ++p)
      for (const Control& mark : txtHandyMark[p])
        if (Value(mark) < 0 || Value(mark) > 3) {
          refuse(std::string("\xE3\x83\x9E\xE3\x83\xBC\xE3\x82\xAF\xE6\x95\xB0\xE3\x81\xAF 0") + kWave + "3");  // マーク数は
          return;
        }
  for (int p = 1; p <= 4; ++p) {
    // Marks are copied only outside 01 games. In 01 games the mark slots keep the zeros from
    // ResetResult.
    auto& row = iHandicap[static_cast<std::size_t>(p)];
    row[kHandicapScore] = Value(txtHandyScore[p]);
    if (!type01_)
      for (int i = 0; i < 7; ++i) row[static_cast<std::size_t>(i)] = Value(txtHandyMark[p][i]);
  }
  closed_ = true;
}

// The window's ClickCancel is called as soon as it is shown.
void Host::ShowHandicapWindow(HandicapWindow& window) { window.ClickCancel(); }

}  // namespace quiverly
