#pragma once
// The segment enable frame of the options window: one box per segment of the board. A segment
// switched off scores as the out-board until the options window is opened again; nothing of it
// is stored in a file.
#include <array>

#include "scorer/engine/options/options_frame.h"

namespace quiverly {

class Host;

inline constexpr int kSegmentBoxCount = 62;  // the indexes 0..61 of the key code table

class SegmentEnableWindow final : public OptionsFrame {
 public:
  explicit SegmentEnableWindow(Host& host);
  // Every box checked, as at each opening of the window.
  void SetUpWindow();
  bool Click(std::string_view name) override;
  // The box of a key code table index (0..61: 3 × (20 − n) + 0, 1, 2 treble, double, single of
  // n; 60 the inner bull, 61 the outer bull).
  Control& Box(int index);
  const Control& Box(int index) const;
  // Once closed: sets iSegEnabled 0..61 from the boxes (True = counts).
  void ApplyTo(KeyCodeMap& keys) const;

  Control fraSegment;
  std::array<Control, 20> chkSingle, chkDouble, chkTriple;  // numbers 1..20 at 0..19
  std::array<Control, 2> chkBull;                           // 0 "S-BULL", 1 "D-BULL"
  std::array<Control, 4> btnAllEnable, btnAllDisable;       // 0 all, 1 singles, 2 doubles, 3 trebles

 private:
  bool SegmentKey(int index) override;
  void Ok() override;
  void SetRing(int ring, bool on);
  int CheckedCount() const;
  Host& host_;
};

}  // namespace quiverly
