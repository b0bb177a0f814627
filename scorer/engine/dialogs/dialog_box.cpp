/*
 * Implements the question box model. Each Setup call clears the nine buttons, sets the caption and
 * message and chooses a mode; Click and KeyUp then turn mouse clicks and released board keys into
 * an answer held in iDialogResult_. Click returns true only when the answer is final, so picker
 * steps and an out-of-range OK keep the box open. KeyUp maps keys to button indexes for each mode
 * and passes them through Click, so both inputs follow the same rules. The robo dialogs keep a
 * pointer to the caller's Random, which Click uses while the box is open.
 */
#include "scorer/engine/dialogs/dialog_box.h"

#include <algorithm>
#include <vector>

#include "common/key_codes.h"
#include "common/numbers.h"
#include "common/titles.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/host.h"

namespace quiverly {
namespace {

// Shared top, in twips, of the buttons in a message box.
constexpr int kButtonTop = 720;

// Key-map index of the single ring segment of a board number, used by KeyUp to turn board hits
// into button presses.
int SingleKey(int number) { return SegmentIndex(number, kRingSingle); }

}  // namespace

void DialogBoxModel::SetupDialog(const std::string& caption, const std::string& message, const std::string& button1,
                                 const std::string& button2, const std::string& button3) {
  // Resets all nine buttons to hidden, so buttons left by an earlier setup never stay on screen.
  buttons_ = {};
  caption_ = caption;
  message_ = message;
  // The stuck-key box is told apart only by its caption matching the stack title.
  mode_ = caption == GetStackTitle() ? DialogMode::kStuck : DialogMode::kMessage;
  std::vector<std::string> texts;
  // Empty texts are skipped, so ("OK", "", "Cancel") gives two buttons, laid out as a pair.
  for (const std::string* b : {&button1, &button2, &button3}) {
    if (!b->empty()) texts.push_back(*b);
  }
  // Lefts by the number of buttons: one centred, two apart, three across.
  static constexpr int kLefts[4][3] = {{0, 0, 0}, {1560, 0, 0}, {600, 2400, 0}, {120, 1560, 3000}};
  // Row texts.size() of kLefts applies, e.g. two buttons sit at lefts 600 and 2400 and a single
  // one at 1560; row 0 is never used.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    buttons_[i] = {texts[i], true, kLefts[texts.size()][i], kButtonTop, ""};
  }
}

void DialogBoxModel::SetupRoundDialog(const std::string& caption, const std::string& message, int iDefault, int iMax,
                                      int iMin) {
  buttons_ = {};
  caption_ = caption;
  message_ = message;
  mode_ = DialogMode::kPicker;
  max_ = iMax;
  min_ = iMin;
  // iDefault is shown as given; Click's OK refuses it later if it lies outside iMin..iMax.
  roundText_ = std::to_string(iDefault);
  buttons_[0] = {"O K", true, 1560, 1080, ""};
  // Indexes 1 to 4 are the step buttons Click handles; their captions name the board segments that
  // KeyUp maps to them.
  buttons_[1] = {" +1 (S06)", true, 3000, 1080, ""};
  buttons_[2] = {" -1 (S11)", true, 120, 1080, ""};
  buttons_[3] = {"+10 (S20)", true, 3000, 600, ""};
  buttons_[4] = {"-10 (S03)", true, 120, 600, ""};
}

void DialogBoxModel::SetupRoboDialog(const std::string& caption, int lastChoice, Random& random) {
  buttons_ = {};
  caption_ = caption;
  message_.clear();
  mode_ = DialogMode::kRoboLevel;
  random_ = &random;
  checkVisible_ = false;
  static constexpr int kTops[3] = {120, 600, 1080};
  static constexpr int kLefts[3] = {120, 1560, 3000};
  static constexpr int kOrder[9] = {1, 2, 3, 4, 5, 6, 7, 8, 0};
  for (int slot = 0; slot < 9; ++slot) {
    const int i = kOrder[slot];
    buttons_[static_cast<std::size_t>(i)] = {i == 0 ? "???" : "LEVEL " + std::to_string(i), true, kLefts[slot % 3],
                                             kTops[slot / 3], ""};
  }
  focus_ = lastChoice >= 0 && lastChoice <= 8 ? lastChoice : 0;
}

void DialogBoxModel::SetupRoboTypeDialog(const std::string& caption, const std::array<TypeWeights, 6>& weights,
                                         bool typeRandom, int select, Random& random) {
  buttons_ = {};
  caption_ = caption;
  message_.clear();
  mode_ = DialogMode::kRoboType;
  random_ = &random;
  checkVisible_ = true;
  checkCaption_ = "\xE3\x83\xAD\xE3\x83\x9C\xE3\x81\xAF\xE6\x80\xA7\xE6\xA0\xBC\xE3\x81\xAB\xE5\xBF\xA0\xE5\xAE\x9F"
                  "\xE3\x81\xAA\xE6\x94\xBB\xE3\x82\x81\xE3\x82\x92\xE3\x81\x99\xE3\x82\x8B";
  // A ticked box means the type is not drawn at random.
  checked_ = !typeRandom;
  static constexpr int kLefts[3] = {120, 1560, 3000};
  static constexpr int kOrder[6] = {1, 2, 3, 4, 5, 0};
  for (int slot = 0; slot < 6; ++slot) {
    const int i = kOrder[slot];
    const TypeWeights& w = weights[static_cast<std::size_t>(i)];
    buttons_[static_cast<std::size_t>(i)] = {
        i == 0 ? "???" : "TYPE " + std::to_string(i), true, kLefts[slot % 3], slot < 3 ? 120 : 600,
        "Open:" + std::to_string(w.open) + " Close:" + std::to_string(w.close) + " Push:" + std::to_string(w.push)};
  }
  // A select outside 0..5 falls back to TYPE 1.
  focus_ = select >= 0 && select <= 5 ? select : 1;
}

int DialogBoxModel::RoundValue() const {
  // Reads the number at the start of the typed text, rounds it and clamps it to -32768..32767, so
  // very large typed input cannot overflow the int.
  return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(LeadingNumber(roundText_)), -32768, 32767));
}

void DialogBoxModel::ShowRound(int value) {
  roundText_ = std::to_string(value);
  iDialogResult_ = value;  // the close box keeps the last value shown
}

bool DialogBoxModel::Click(int index) {
  // A hidden button or an index outside 0..8 is ignored and leaves the box open.
  if (index < 0 || index >= kButtonCount || !buttons_[static_cast<std::size_t>(index)].visible) return false;
  if (mode_ == DialogMode::kRoboLevel || mode_ == DialogMode::kRoboType) {
    iDialogResult_ = index;
    if (index == 0 && random_ != nullptr) {
      // "???": a level 1..7 or a type 1..4 that the scoreboard keeps hidden.
      const int range = mode_ == DialogMode::kRoboLevel ? 7 : 4;
      // The +100 marks a random pick; for example, if Next gives 0.5 in the level dialog, 7 * 0.5
      // + 1 = 4.5 truncates to 4 and the answer is 104.
      iDialogResult_ = static_cast<int>(range * random_->Next() + 1) + 100;
    }
    return true;
  }
  // In the message and stuck boxes the index of the button pressed is itself the answer.
  if (mode_ != DialogMode::kPicker) {
    iDialogResult_ = index;
    return true;
  }
  // The current text is read each time, so typed edits and step buttons combine.
  const int value = RoundValue();
  switch (index) {
    case 0:
      // An OK with a value outside min_..max_ leaves the box open with no answer.
      if (value < min_ || value > max_) return false;
      iDialogResult_ = value;
      return true;
    // Steps clamp to the limits, e.g. with max_ 20 and 15 shown, +10 shows 20; a step never closes
    // the box.
    case 1: ShowRound(std::min(value + 1, max_)); break;
    case 3: ShowRound(std::min(value + 10, max_)); break;
    case 2: ShowRound(std::max(value - 1, min_)); break;
    case 4: ShowRound(std::max(value - 10, min_)); break;
    default: break;
  }
  return false;
}

bool DialogBoxModel::KeyUp(int keyCode, const KeyCodeMap& keys) {
  // Either of the two CHG keys acts as start.
  const bool start = keys.Is(keyCode, kIdxCHG) || keys.Is(keyCode, kIdxCH2);
  switch (mode_) {
    case DialogMode::kStuck:
      // The stuck box closes only on a start key, answering 0.
      return start ? Click(0) : false;
    case DialogMode::kPicker:
      if (start) return Click(0);
      // S6 steps +1, S11 steps -1, S20 steps +10 and S3 steps -10, matching the button captions.
      if (keys.Is(keyCode, SingleKey(6))) return Click(1);
      if (keys.Is(keyCode, SingleKey(11))) return Click(2);
      if (keys.Is(keyCode, SingleKey(20))) return Click(3);
      if (keys.Is(keyCode, SingleKey(3))) return Click(4);
      return false;
    case DialogMode::kRoboLevel:
    case DialogMode::kRoboType:
      // The first matching single 1..8 ends the search; in the type dialog buttons 6..8 are
      // hidden, so S6 toggles the check box and S7 or S8 do nothing.
      for (int n = 1; n <= 8; ++n) {
        if (!keys.Is(keyCode, SingleKey(n))) continue;
        if (buttons_[static_cast<std::size_t>(n)].visible) return Click(n);
        if (n == 6 && mode_ == DialogMode::kRoboType) checked_ = !checked_;
        return false;
      }
      if (keys.Is(keyCode, SingleKey(9)) || keys.Is(keyCode, SingleKey(10))) return Click(0);
      if (start) return Click(focus_);
      if (keys.Is(keyCode, kIdxRST)) return Click(1);
      return false;
    case DialogMode::kMessage:
      // Click ignores hidden buttons, so only singles that match a shown button (1 or 2 for a
      // second or third button) give an answer.
      for (int n : {1, 2, 3, 4, 5, 7, 8}) {
        if (keys.Is(keyCode, SingleKey(n))) return Click(n);
      }
      if (keys.Is(keyCode, SingleKey(6))) return Click(6);
      // S9, S10 or a start key answer with the first button.
      if (keys.Is(keyCode, SingleKey(9)) || keys.Is(keyCode, SingleKey(10)) || start) return Click(0);
      if (keys.Is(keyCode, kIdxRST)) return Click(1);
      return false;
  }
  return false;
}

}  // namespace quiverly

namespace quiverly {
// A host without the box closes it unanswered.
void Host::ShowRoboDialog(DialogBoxModel&) {}
}  // namespace quiverly
