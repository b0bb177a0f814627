// Keys from the board, the keyboard, the companion programs and the on-screen buttons: the latch,
// the quiet time, START keys, judging and the stuck switch.
#include <algorithm>
#include <charconv>

#include "common/segments.h"
#include "common/text_format.h"
#include "common/titles.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

namespace {
// Ends both forms of the message that StuckDialog builds, after a leading line break.
const char* const kStuckTail = "\n\xE8\xA7\xA3\xE6\xB1\xBA\xE3\x81\x97\xE3\x81\xA6\xE3\x81\x8B\xE3\x82\x89OK"
                               "\xE3\x82\x92\xE6\x8A\xBC\xE3\x81\x97\xE3\x81\xA6\xE4\xB8\x8B\xE3\x81\x95\xE3\x81\x84";
// Follows the segment name when the last judged key was a board segment other than a miss.
const char* const kStuckSegment = " \xE3\x81\x8C\xE6\x8A\xBC\xE3\x81\x97\xE3\x81\xA3\xE3\x81\xB1\xE3\x81\xAA\xE3\x81\x97"
                                  "\xE3\x81\xAB\xE3\x81\xAA\xE3\x81\xA3\xE3\x81\xA6\xE3\x81\x84\xE3\x81\xBE\xE3\x81\x99";
// Opens the message when no segment, or only a miss, was judged before the stuck signal.
const char* const kStuckButton = "\xE6\x93\x8D\xE4\xBD\x9C\xE3\x83\x9C\xE3\x82\xBF\xE3\x83\xB3\xE3\x81\x8C\xE6\x8A\xBC"
                                 "\xE3\x81\x97\xE3\x81\xA3\xE3\x81\xB1\xE3\x81\xAA\xE3\x81\x97\xE3\x81\xAB\xE3\x81\xAA"
                                 "\xE3\x81\xA3\xE3\x81\xA6\xE3\x81\x84\xE3\x81\xBE\xE3\x81\x99";
}  // namespace

// Space always counts as START, alongside whatever key codes the key table maps to the CHG and CH2
// slots.
bool Scorer::IsStartKey(int keyCode) const {
  return keyCode == kSpaceKey || keyCodes_.Is(keyCode, kIdxCHG) || keyCodes_.Is(keyCode, kIdxCH2);
}

// Only one of KeyDown and KeyUp judges a press, chosen by kJudgeOnKeyDown, so a press never counts
// twice. The exception is the stuck state (iDialogResult -1): there both pass every key to
// LatchKey, which only restarts its clocks.
void Scorer::KeyDown(int keyCode, int /*shift*/) {
  if (bEnded || Holding()) return;
  if (iDialogResult == -1) {
    LatchKey(keyCode, true, false);
    return;
  }
  if (settings_.On(Setting::kJudgeOnKeyDown)) LatchKey(keyCode, true, false);
}

void Scorer::KeyUp(int keyCode, int /*shift*/) {
  if (bEnded || Holding()) return;
  if (iDialogResult == -1) {
    LatchKey(keyCode, false, false);
    return;
  }
  if (!settings_.On(Setting::kJudgeOnKeyDown)) LatchKey(keyCode, false, false);
}

// Keys from events take the fromEvent path, so LatchKey skips the in-match button mapping and the
// filter for codes 240..242.
void Scorer::InputKeyEvent(int keyCode, int /*shift*/) {
  if (bEnded || Holding()) return;
  LatchKey(keyCode, false, true);
}

// START is disabled and pending events run before the click, so keys judged in between find START
// disabled and InputKeyState answers BUSY3.
void Scorer::RunStartKey() {
  PostLamp('6');
  display_.btnStart.SetEnabled(false);
  Pump(0);
  ClickBtnStart();
}

// Returns true when the key was latched.
bool Scorer::LatchKey(int keyCode, bool keyDown, bool fromEvent) {
  // At most one key waits in iPendingKey; TimerKeyScan acts on it. Returns true only when this
  // call stored it.
  const std::int64_t now = NowMs();
  // While the stuck dialog is open, each key clears the pending key and restarts both the quiet
  // time and the stuck clock, and is otherwise dropped.
  if (iDialogResult == -1) {
    display_.lblMessage.SetText("IN-STACK");
    iPendingKey = 0;
    dLastKeyTime = now;
    dtLastStuck = now;
    return false;
  }
  if (!fromEvent) {
    const bool inMatch = display_.btnMenu.enabled && !display_.fraPlayers.visible;
    auto buttons = [&]() -> bool {
      if (!inMatch) return false;
      if (keyCodes_.Is(keyCode, kIdxRST)) {
        // This covers RST at the very start of a match of two or more players with no computer
        // player. There it goes to ClickBtnUtil, which at that moment may open the handicap
        // set-up; otherwise RST returns to the menu.
        if (MatchPastFirstMoment() || match_.iPlayerMax == 1 || iRoboPlayer != 4) ClickBtnMenu();
        else ClickBtnUtil();
        return true;
      }
      if (keyCodes_.Is(keyCode, kIdxPLY)) {
        // A key down passes 101 and a key up passes 1; DblClickLblPlayerLabel takes 100 off, so
        // both open player 1's name entry.
        DblClickLblPlayerLabel(keyDown ? 101 : 1);
        return true;
      }
      // Before the first dart of the match (player 1, round 1, no dart, player 1 below two
      // rounds), CHG or CH2 returns to the menu instead of acting as START.
      if ((keyCodes_.Is(keyCode, kIdxCHG) || keyCodes_.Is(keyCode, kIdxCH2)) && match_.iPlayerNum == 1 && match_.iRound == 1 &&
          match_.iDartCount == 0 && match_.iPlayerRound[1] < 2) {
        ClickBtnMenu();
        return true;
      }
      return false;
    };
    const bool ignored = keyCode == 240 || keyCode == 241 || keyCode == 242;
    // On a key down the button mapping is tried before codes 240..242 are dropped; on a key up
    // they are dropped first. So such a code that is also mapped to a button acts only when
    // pressed.
    if (keyDown) {
      if (buttons()) return false;
      if (ignored) return false;
    } else {
      if (ignored) return false;
      if (buttons()) return false;
    }
  }
  // START keys skip the quiet time. They run at once unless a dart is being judged (turn not done,
  // judge timer on), and the LOCK text then tells which path refused them.
  if (IsStartKey(keyCode)) {
    if (match_.iTurnDone != 0 || !tmrKeyJudge.Enabled()) RunStartKey();
    else display_.lblMessage.SetText(fromEvent ? "LOCK4" : keyDown ? "LOCK2" : "LOCK3");
    return false;
  }
  // A second key is dropped until TimerKeyScan clears the first. The quiet time is measured from
  // the last refused key, not the latched one. Example: kScanTime 100 and a key at 1000 ms. A key
  // at 1050 restarts the time and is lost, while one at 1200 is latched.
  if (iPendingKey != 0) return false;
  if (now - dLastKeyTime > settings_.Int(Setting::kScanTime)) {
    iPendingKey = keyCode;
    Pump(0);
    return true;
  }
  dLastKeyTime = now;  // a key inside the quiet time starts it again
  return false;
}

// The timer stops itself while it works and is re-armed at the end only if the scorer has not
// ended, so ticks never overlap.
void Scorer::TimerKeyScan() {
  tmrKeyScan.SetEnabled(false, NowMs());
  if (mainTitle_.empty()) mainTitle_ = GetMainTitle();
  // Untouched since a tick last set it, the title is still the main title.
  if (display_.frmMainWindow.revision != mainTitleRevision_) {
    display_.frmMainWindow.SetText(mainTitle_);
    mainTitleRevision_ = display_.frmMainWindow.revision;
  }
  // The time line shows minutes: it is rebuilt when a new minute may have begun, not every tick.
  if (NowMs() >= timeTextDue_) {
    const LocalDateTime t = LocalNow();
    const int minute = t.hour * 60 + t.minute;
    if (minute != timeTextMinute_) {
      display_.lblTime.SetText("Start[" + match_.dtGameStart.HourMinuteText() + "]- Now[" + t.HourMinuteText() + "]");
      timeTextMinute_ = minute;
    }
    // The next rebuild is due at second 59 of the current minute. Example: at 10:15:42 it is due
    // 17 s later, and from :59 each tick checks until the minute turns.
    timeTextDue_ = NowMs() + std::max(0, 59 - t.second) * 1000;
  }
  Pump(0);
  const int key = iPendingKey;
  if (key != 0 && IsStartKey(key)) {
    // While a dart is judged the START key stays pending, and a later tick runs it.
    if (match_.iTurnDone == 0 && tmrKeyJudge.Enabled()) {
      display_.lblMessage.SetText("LOCK1");
    } else {
      RunStartKey();
      iPendingKey = 0;
    }
  } else if (key != 0 && display_.btnGameChg[0].visible) {
    MenuCommand(key);
    iPendingKey = 0;
  } else if (key != 0) {
    // Other keys are judged only once the quiet time since the last key has passed; until then
    // they stay pending for a later tick.
    if (NowMs() - dLastKeyTime > settings_.Int(Setting::kScanTime)) {
      // A single call: with one thread a refused key would be refused again at once.
      InputKeyState(key, 0, false);
      iPendingKey = 0;
      dLastKeyTime = NowMs();
    }
    display_.lblMessage.SetText("READY");
  } else {
    display_.lblMessage.SetText("READY");
  }
  readyRevision_ = display_.lblMessage.revision;
  titleRevision_ = display_.frmMainWindow.revision;
  if (!bEnded) tmrKeyScan.SetEnabled(true, NowMs());
}

// Returns true when the key ran START or was taken as a dart key, even one that adds no dart.
bool Scorer::InputKeyState(int keyCode, int /*shift*/, bool bRobo) {
  if (bEnded) return false;
  {
    // Every key shows its code.
    char line[32] = "KeyCode:";
    // The 32-byte buffer holds "KeyCode:" (8 characters) plus any int; key 65 shows "KeyCode:65".
    const char* end = std::to_chars(line + 8, line + sizeof line, keyCode).ptr;
    display_.lblDebug.SetText(std::string_view(line, static_cast<std::size_t>(end - line)));
  }
  // While the computer throws, only its own keys (bRobo) are judged.
  if ((bRoboTurnA || bRoboTurnB) && !bRobo) return false;
  if (IsStartKey(keyCode)) {
    if (match_.iTurnDone != 0 || !tmrKeyJudge.Enabled()) {
      RunStartKey();
      return true;
    }
    display_.lblMessage.SetText("LOCK5");
    return false;
  }
  if (bBusy && !bRobo) {
    display_.lblMessage.SetText("BUSY2");
    return false;
  }
  if (!display_.btnStart.enabled && !bRobo) {
    display_.lblMessage.SetText("BUSY3");
    return false;
  }
  display_.lblMessage.SetText("BUSY1");
  // Every key judged past this point holds judging and restarts the judge timer at 500 ms.
  SetJudgeHold(true);
  tmrKeyJudge.SetInterval(500, NowMs());
  // A key with no segment maps to the empty code, which counts no dart below.
  const std::string code(keyCodes_.SegmentForKey(keyCode).value_or(""));
  // The stuck code never replaces strLastSeg, so the stuck message names the last real segment.
  if (code != kSegStuck) strLastSeg = code;
  if (code != kSegStuck || iDialogResult == -1) {
    // Darts only count inside a running match, and never beyond the third of a turn.
    if (match_.iPlayerNum == 0 || code.empty() || code == kSegStuck) return true;
    // A fourth dart in a turn only beeps; the counter stays at 3.
    if (match_.iDartCount < 3) {
      ++match_.iDartCount;
      display_.lblDart.SetNumber(match_.iDartCount);
      DispatchDart(code, match_.iPlayerNum, match_.iRound, match_.iDartCount);
    } else {
      host_.Beep();
    }
    return true;
  }
  const std::int64_t now = NowMs();
  // A second stuck signal within 5 s of the last only frees START and the busy flag again, without
  // another dialog.
  if (now - dtLastStuck < 5000) {
    display_.lblMessage.SetText("+STACK+");
    iPendingKey = 0;
    bBusy = false;
    display_.btnStart.SetEnabled(true);
    dtLastStuck = now;
    return false;
  }
  StuckDialog();
  return false;
}

// iDialogResult -1 while the box is open makes KeyDown, KeyUp and LatchKey drop every key.
void Scorer::StuckDialog() {
  display_.lblMessage.SetText("STACK");
  iDialogResult = -1;
  iPendingKey = 0;
  bBusy = true;
  display_.btnStart.SetEnabled(false);
  dLastKeyTime = NowMs();
  dtLastStuck = NowMs();
  const std::string message = strLastSeg.empty() || strLastSeg == kSegMiss
                                  ? std::string(kStuckButton) + kStuckTail
                                  : strLastSeg + kStuckSegment + kStuckTail;
  const int answer = host_.Question({GetStackTitle(), message, {"O K"}, -1});
  // Closed by its close box the box leaves -1, which would keep the scorer deaf to every key
  // for good; however it closed, the stuck state ends with it.
  iDialogResult = answer == -1 ? 0 : answer;
  // The stuck clock restarts when the box closes, so a stuck signal in the next 5 s only shows
  // +STACK+.
  dtLastStuck = NowMs();
  bBusy = false;
  display_.btnStart.SetEnabled(true);
}

}  // namespace quiverly
