/*
 * Builds a frame of 62 check boxes, one per segment, laid out in twips, with buttons that switch
 * all boxes or one ring at once. Box maps a key code table index to its box, so clicks, board
 * keys, the ring buttons and ApplyTo all work on the same 62 controls. The window opens with every
 * box checked. Ok will not close it while none is checked, and once it is closed ApplyTo copies
 * the boxes into iSegEnabled.
 */
#include "scorer/engine/options/segment_enable.h"

#include "scorer/engine/host.h"

namespace quiverly {

namespace {

// Places in twips: three ring blocks side by side (numbers 1..10 and 11..20 in two columns each),
// the ring buttons under their block, then the bulls, the buttons for all, and OK.
constexpr int kMargin = 240;
constexpr int kBoxTop = 960;
constexpr int kBoxWidth = 1200;
constexpr int kBoxHeight = 300;
constexpr int kColumnStep = 1260;
constexpr int kBlockStep = 2640;
constexpr int kButtonHeight = 450;
// The ring buttons sit 120 below the tenth row of boxes: 960 + 10 × 300 + 120 = 4080; the bull row
// then starts at 4080 + 450 + 180 = 4710.
constexpr int kButtonTop = kBoxTop + 10 * kBoxHeight + 120;
constexpr int kBullTop = kButtonTop + kButtonHeight + 180;
// Two blocks and two columns to the right of the first box, less 60, plus both margins: 240 + 5280
// + 2520 − 60 + 240 = 8220.
constexpr int kWidth = kMargin + 2 * kBlockStep + 2 * kColumnStep - 60 + kMargin;

void Place(Control& c, int left, int top, int width, int height) {
  c.left = left, c.top = top, c.width = width, c.height = height;
}

}  // namespace

SegmentEnableWindow::SegmentEnableWindow(Host& host) : host_(host) {
  Register(frmOptions, "frmOptions");
  Register(fraSegment, "fraSegment");
  Register(lblTitle, "lblTitle");
  Register(lblNote, "lblNote");
  lblTitle.text = "セグメント有効・無効設定";
  lblNote.text = "無効設定したセグメントはアウトボード扱いになります。";
  Place(lblTitle, kMargin, 120, kWidth - 2 * kMargin, 420);
  Place(lblNote, kMargin, 540, kWidth - 2 * kMargin, 330);
  struct Ring {
    std::array<Control, 20>* boxes;
    const char* name;
    const char* caption;
    const char* enable;
    const char* disable;
  };
  const std::array<Ring, 3> rings = {{{&chkSingle, "chkSingle", "SINGLE ", "SINGLE有効", "SINGLE無効"},
                                      {&chkDouble, "chkDouble", "DOUBLE ", "DOUBLE有効", "DOUBLE無効"},
                                      {&chkTriple, "chkTriple", "TRIPLE ", "TRIPLE有効", "TRIPLE無効"}}};
  for (int r = 0; r < 3; ++r) {
    const Ring& ring = rings[static_cast<std::size_t>(r)];
    const int left = kMargin + r * kBlockStep;
    for (int i = 0; i < 20; ++i) {
      Control& box = (*ring.boxes)[static_cast<std::size_t>(i)];
      Register(box, std::string(ring.name) + "(" + std::to_string(i) + ")");
      box.text = ring.caption + std::to_string(i + 1);
      box.parent = &fraSegment;
      // Numbers 1..10 run down the first column and 11..20 down the second: i = 13 (number 14)
      // goes to column 1, row 3, that is left + 1260 and top 960 + 900 = 1860.
      Place(box, left + (i / 10) * kColumnStep, kBoxTop + (i % 10) * kBoxHeight, kBoxWidth, kBoxHeight);
    }
  }
  const std::array<const char*, 2> bulls = {"S-BULL", "D-BULL"};
  for (std::size_t b = 0; b < 2; ++b) {
    Register(chkBull[b], "chkBull(" + std::to_string(b) + ")");
    chkBull[b].text = bulls[b];
    chkBull[b].parent = &fraSegment;
    Place(chkBull[b], kMargin + static_cast<int>(b) * kColumnStep, kBullTop + (kButtonHeight - kBoxHeight) / 2,
          kBoxWidth, kBoxHeight);
  }
  const std::array<const char*, 4> enable = {"全て有効", rings[0].enable, rings[1].enable, rings[2].enable};
  const std::array<const char*, 4> disable = {"全て無効", rings[0].disable, rings[1].disable, rings[2].disable};
  for (std::size_t i = 0; i < 4; ++i) {
    Register(btnAllEnable[i], "btnAllEnable(" + std::to_string(i) + ")");
    Register(btnAllDisable[i], "btnAllDisable(" + std::to_string(i) + ")");
    btnAllEnable[i].text = enable[i];
    btnAllDisable[i].text = disable[i];
    btnAllEnable[i].parent = btnAllDisable[i].parent = &fraSegment;
    // The ring buttons under their block; the buttons for all beside the bulls.
    const int left = i == 0 ? kMargin + kBlockStep : kMargin + static_cast<int>(i - 1) * kBlockStep;
    const int top = i == 0 ? kBullTop : kButtonTop;
    Place(btnAllEnable[i], left, top, kBoxWidth, kButtonHeight);
    // Each disable button sits one column right of its enable button; for i = 0 that is 2880 and
    // 4140, right of the bulls at 240 and 1500.
    Place(btnAllDisable[i], left + kColumnStep, top, kBoxWidth, kButtonHeight);
  }
  Register(btnOK, "btnOK");
  btnOK.text = "OK";
  Place(btnOK, kWidth - kMargin - 1500, kBullTop + kButtonHeight + 240, 1500, 480);
  frmOptions.width = kWidth;
  // The frame ends 180 below OK, whose top is 4710 + 450 + 240 = 5400: 5400 + 480 + 180 = 6060.
  frmOptions.height = btnOK.top + btnOK.height + 180;
  // Calling it here starts the frame with every box checked and closed_ cleared.
  SetUpWindow();
}

// One body serves both Box overloads. Index 0 gives number 20's treble (chkTriple[19]); index 5
// gives 19 − 1 = 18, that is number 19, and 5 % 3 = 2 picks its single.
template <class Window>
auto& BoxOf(Window& w, int index) {
  if (index == kIdxDBL) return w.chkBull[1];
  if (index == kIdxSBL) return w.chkBull[0];
  const std::size_t n = static_cast<std::size_t>(19 - index / 3);  // number - 1
  return index % 3 == 0 ? w.chkTriple.at(n) : index % 3 == 1 ? w.chkDouble.at(n) : w.chkSingle.at(n);
}

Control& SegmentEnableWindow::Box(int index) { return BoxOf(*this, index); }
const Control& SegmentEnableWindow::Box(int index) const { return BoxOf(*this, index); }

void SegmentEnableWindow::SetUpWindow() {
  for (int i = 0; i < kSegmentBoxCount; ++i) Box(i).SetChecked(true);
  closed_ = false;
}

void SegmentEnableWindow::SetRing(int ring, bool on) {
  // ring 0: every box, the bulls included; 1, 2, 3: the singles, doubles or trebles.
  for (int i = 0; i < kSegmentBoxCount; ++i) {
    // For the ring buttons the test on kIdxDBL leaves both bull boxes out, so only ring 0 switches
    // them.
    const bool inRing = ring == 0 || (i < kIdxDBL && i % 3 == (ring == 1 ? kRingSingle : ring == 2 ? kRingDouble : kRingTreble));
    if (inRing) Box(i).SetChecked(on);
  }
}

bool SegmentEnableWindow::Click(std::string_view name) {
  Control* c = Find(name);
  if (!c) return false;
  // A known name is taken (true) even when the frame is closed or the control hidden or disabled;
  // it then changes nothing.
  if (closed_ || !c->Live()) return true;
  if (c == &btnOK) {
    Ok();
    return true;
  }
  for (int i = 0; i < 4; ++i) {
    if (c == &btnAllEnable[static_cast<std::size_t>(i)]) SetRing(i, true);
    if (c == &btnAllDisable[static_cast<std::size_t>(i)]) SetRing(i, false);
  }
  // Only boxes toggle here; the ring buttons were handled above, and labels or the frame do
  // nothing.
  if (name.starts_with("chk")) c->SetChecked(!c->checked);
  return true;
}

bool SegmentEnableWindow::SegmentKey(int index) {
  Control& box = Box(index);
  // The key counts as used even when its box cannot change.
  if (box.Live()) box.SetChecked(!box.checked);
  return true;
}

int SegmentEnableWindow::CheckedCount() const {
  int count = 0;
  for (int i = 0; i < kSegmentBoxCount; ++i) count += Box(i).checked ? 1 : 0;
  return count;
}

void SegmentEnableWindow::Ok() {
  if (closed_) return;
  const int count = CheckedCount();
  if (count == 0) {
    // Whatever the answer, a board without a single target is not taken.
    host_.Question({"まじ？", "何処もヒット対象じゃないけど\n本当にこれで満足するんですか？", {"N O", "Cancel", "いいえ"}, 1});
    return;
  }
  // The notice is given whenever any box is off, and the window closes whatever the answer.
  if (count < kSegmentBoxCount)
    host_.Question({"確認", "ヒット対象から外れたセグメントは\n再度この画面に来るまで無効です。", {"O K", "YES", "はい"}, 1});
  closed_ = true;
}

void SegmentEnableWindow::ApplyTo(KeyCodeMap& keys) const {
  for (int i = 0; i < kSegmentBoxCount; ++i)
    keys.iSegEnabled[static_cast<std::size_t>(i)] = Box(i).checked ? kSegmentEnabled : 0;
}

// Shows nothing and leaves the frame open as it is.
void Host::ShowSegmentWindow(SegmentEnableWindow&) {}

}  // namespace quiverly
