/*
 * Runs a computer player's turn as a step machine driven by tmrRoboTurn. Tick picks up a turn
 * flagged in bRoboTurnA or bRoboTurnB, and Run walks step_ through warm-up, set-up and an optional
 * award pause to three darts. Each dart waits for the judging, asks the zero-one or Cricket
 * strategy for a key index, and feeds that key until it is taken or its attempts run out. A pause
 * stores the next step, arms the timer and returns, so the next Tick resumes there; in a
 * simulation pauses are skipped and the loop runs on.
 */
#include "scorer/engine/robo/robo_driver.h"

#include "common/key_codes.h"
#include "common/numbers.h"
#include "common/titles.h"
#include "scorer/engine/games/cricket.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/robo/strategy.h"
#include "scorer/engine/scorer.h"

#include <string_view>

namespace quiverly {
namespace {

constexpr std::int32_t kColorGreen = 0x00FF00;
constexpr std::int32_t kColorBlueButton = 0xFF0000;

// Polls of the judging and attempts at a dart before the driver goes on regardless.
constexpr int kPollsZeroOne = 4, kPollsCricket = 6;
constexpr int kAttemptsZeroOne = 6, kAttemptsCricket = 11;
constexpr int kPollMs = 10;
constexpr int kWarmUpMs = 1000;
constexpr int kChangeDelayMs = 1000;  // the timer's interval before it presses PLAYER CHANGE
// How long a Cricket turn waits after taking down an award effect still on the screen.
constexpr int kAwardWaitMs = 1500, kAwardWaitSecondMs = 1000;

// START's caption while a computer player throws; "strong" after a super-strong first round.
std::string_view ThrowingCaption(bool secondRobo, bool super) {
  if (secondRobo) return super ? "ROBO2 is \xE8\xB6\x85strong..." : "ROBO2 is throwing...";
  return super ? "ROBO is \xE8\xB6\x85strong..." : "ROBO is throwing...";
}

}  // namespace

bool RoboDriver::Cricket() const { return s_.match().iGameKind == kCricket; }

bool RoboDriver::Stopped() const { return s_.match().bResultShown || s_.bExiting || s_.bAbortMatch; }

int RoboDriver::PauseUnit() const {
  const ScorerSettings& st = s_.settings();
  // Half the sum of the robo interval and the scan time, rounded half to even: 300 and 101 give
  // 200.5, which rounds to 200.
  return static_cast<int>(RoundHalfEven((st.Int(Setting::kRoboInterval) + st.Int(Setting::kScanTime)) / 2.0));
}

void RoboDriver::Schedule(int ms) {
  const std::int64_t now = s_.NowMs();
  // Disabling before the new interval restarts the countdown from now; a zero or negative ms
  // becomes 1 so the timer still fires.
  s_.tmrRoboTurn.SetEnabled(false, now);
  s_.tmrRoboTurn.SetInterval(ms < 1 ? 1 : ms, now);
  s_.tmrRoboTurn.SetEnabled(true, now);
}

void RoboDriver::Tick() {
  // Disarmed at once, so it fires again only when a step schedules it.
  s_.tmrRoboTurn.SetEnabled(false, s_.NowMs());
  if (step_ == Step::kIdle) {
    // No turn flagged: this is the tick Finish scheduled after the third dart, so it presses
    // PLAYER CHANGE unless the result is showing.
    if (!s_.bRoboTurnA && !s_.bRoboTurnB && !s_.match().bResultShown) {
      if (s_.Simulation() && (s_.bBusy || s_.tmrStartBusy.Enabled())) {
        // Without its pauses the turn can be over before START may be pressed again.
        Schedule(s_.tmrStartBusy.Enabled() ? static_cast<int>(s_.tmrStartBusy.Due() - s_.NowMs()) + 1 : kPollMs);
        return;
      }
      s_.tmrRoboTurn.SetInterval(kChangeDelayMs, s_.NowMs());
      s_.tmrRoboTurn.SetEnabled(false, s_.NowMs());
      s_.ClickBtnStart();  // the computer player's PLAYER CHANGE
      return;
    }
    const int kind = s_.match().iGameKind;
    // A game whose menu rules forbid a computer player drops both turn flags and starts nothing.
    if (!GameMenuRules(kind).computer.allowed || (!s_.bRoboTurnA && !s_.bRoboTurnB)) {
      s_.bRoboTurnA = s_.bRoboTurnB = false;
      return;
    }
    // Flag A takes precedence: ROBO2 throws only when B alone is set.
    secondRobo_ = !s_.bRoboTurnA;
    dart_ = 0;
    step_ = Cricket() ? Step::kSetUp : Step::kWarmUp;
  }
  Run();
}

bool RoboDriver::Pause(int ms) {
  // False tells Run to go straight on to the step already stored in step_.
  if (s_.Simulation()) return false;
  Schedule(ms);
  return true;
}

void RoboDriver::Run() {
  Display& d = s_.display();
  for (;;) {
    // Each case stores its next step before pausing, so the Tick after the pause resumes exactly
    // there.
    switch (step_) {
      case Step::kIdle:
      case Step::kEnd:
        return;
      case Step::kWarmUp:
        s_.Pump(0);
        if (Stopped()) return Finish(true);
        step_ = Step::kSetUp;
        if (Pause(kWarmUpMs)) return;
        break;
      case Step::kSetUp:
        d.btnStart.SetBackColor(secondRobo_ ? kColorBlueButton : kColorGreen);
        savedCaption_ = d.btnStart.text;
        d.btnStart.SetText(ThrowingCaption(secondRobo_, false));
        // Only the first computer player locks EXIT and MENU and shows the wait pointer; Finish
        // undoes the same for it alone.
        if (!secondRobo_) {
          d.frmMainWindow.SetWaitPointer(true);
          d.btnExit.SetEnabled(false);
          d.btnMenu.SetEnabled(false);
        }
        s_.Pump(0);
        if (Stopped()) return Finish(true);
        step_ = Step::kAfterAward;
        if (Cricket() && s_.bAwardBusy) {
          // The last player's award is still showing: take it down and let it be seen a moment.
          ClearAwardEffect();
          if (Pause(secondRobo_ ? kAwardWaitSecondMs : kAwardWaitMs)) return;
        }
        break;
      case Step::kAfterAward:
        dart_ = 1;
        polls_ = 0;
        step_ = Step::kDart;
        if (Pause(2 * PauseUnit())) return;
        break;
      case Step::kDart:
        if (Stopped()) return Finish(true);
        // False means a poll was scheduled; step_ stays kDart and the next Tick retries.
        if (!WaitForJudging()) return;
        AimAndFeed();
        [[fallthrough]];
      case Step::kFeed:
        if (!Feed() || !AfterDart()) return;
        break;
    }
  }
}

void RoboDriver::ClearAwardEffect() {
  Display& d = s_.display();
  d.fraCricketNumber.SetVisible(true);
  d.fraCriTempMarks.SetVisible(true);
  for (int i = 1; i <= 3; ++i) d.picEffect[i].SetVisible(false);
  d.lblMarkEffect.SetVisible(false);
  d.lblFooter.opaque = true;
  d.lblFooter.Touch();
  d.lblFooter.SetVisible(true);
  d.picBackFrame.SetVisible(true);
  d.lblEffect.SetText("");
  d.lblEffect.SetVisible(false);
}

bool RoboDriver::WaitForJudging() {
  Display& d = s_.display();
  if (d.lblMessage.text == "OK" || d.lblMessage.text == "READY") return true;
  // Outside a simulation it polls up to 4 times (6 in Cricket) at 10 ms each; a simulation forces
  // readiness at once.
  if (!s_.Simulation() && polls_ < (Cricket() ? kPollsCricket : kPollsZeroOne)) {
    ++polls_;
    s_.Pump(0);
    Schedule(kPollMs);
    return false;
  }
  // The judging did not come back: force it ready, as a stuck board would need.
  d.btnStart.SetEnabled(true);
  s_.bBusy = false;
  d.lblMessage.SetText("OK");
  s_.Pump(0);
  s_.PostLamp(48);
  return true;
}

void RoboDriver::AimAndFeed() {
  MatchRecord& m = s_.match();
  const int seat = secondRobo_ ? s_.iRoboPlayer2 : s_.iRoboPlayer;
  // Seats are 1 and 2, so the first computer player's opponent is 3 - seat; ROBO2's opponent is
  // the first computer player's seat.
  const int other = secondRobo_ ? s_.iRoboPlayer : 3 - seat;
  const int level = secondRobo_ ? s_.iRoboLevel2 : s_.iRoboLevel;
  // Dart 1 passes two empty segments, dart 2 the first dart's segment, dart 3 both earlier ones.
  const std::string seg1 = dart_ >= 2 ? m.strDartSeg[1] : std::string();
  const std::string seg2 = dart_ >= 3 ? m.strDartSeg[2] : std::string();
  s_.host().StopSound();
  if (Cricket()) {
    CricketView v;
    v.otherPoints = m.iScore[other];
    v.ownPoints = m.iScore[seat];
    v.level = level;
    v.round = m.iRound;
    v.dartCount = m.iDartCount;
    v.seat = seat;
    if (CricketGame* game = s_.cricket()) {
      // Each Cricket number and the bull is checked for being closed before the mark states are
      // read.
      for (int n : {20, 19, 18, 17, 16, 15, 25}) game->CheckAllClosed(n, true);
      const CricketState& c = game->state();
      v.otherMarks = c.iMarkState[static_cast<std::size_t>(other)];
      v.ownMarks = c.iMarkState[static_cast<std::size_t>(seat)];
    }
    v.seg1 = seg1;
    v.seg2 = seg2;
    index_ = RoboAimCricket(s_.roboState, s_.random(), v);
  } else {
    ZeroOneView v{m.iScore[other], m.iScore[seat], level, m.iRound, m.iDartCount, seat, seg1, seg2};
    index_ = RoboAimZeroOne(s_.roboState, s_.random(), v);
  }
  attempts_ = 0;
  step_ = Step::kFeed;
}

// True when the dart is done with (taken, or lost after its last attempt).
bool RoboDriver::Feed() {
  const int key = s_.keyCodes().iKeyCode[static_cast<std::size_t>(index_)];
  while (!s_.InputKeyState(key, 0, true)) {
    // Refused every time: the dart is lost and the turn goes on.
    if (++attempts_ >= (Cricket() ? kAttemptsCricket : kAttemptsZeroOne)) return true;
    s_.Pump(0);
    if (Stopped()) {
      Finish(true);
      return false;
    }
    // The pause leaves step_ at kFeed, so the next Tick re-enters this loop with attempts_ kept.
    if (Pause(s_.settings().Int(Setting::kScanTime))) return false;
  }
  return true;
}

// True when the next dart follows at once.
bool RoboDriver::AfterDart() {
  Display& d = s_.display();
  const int seat = secondRobo_ ? s_.iRoboPlayer2 : s_.iRoboPlayer;
  // The strong caption appears only in round 1, once this seat was marked super-strong.
  const bool super = s_.match().iRound == 1 && s_.roboState.Seat(seat).bRoboSuperShown;
  d.btnStart.SetText(ThrowingCaption(secondRobo_, super));
  if (dart_ < 3) {
    s_.Pump(0);
    if (Stopped()) {
      Finish(true);
      return false;
    }
    ++dart_;
    polls_ = 0;
    step_ = Step::kDart;
    // True only when no pause was scheduled, letting Run's loop throw the next dart at once.
    return !Pause(2 * PauseUnit());
  }
  Finish(Stopped());
  return false;
}

void RoboDriver::Finish(bool stopped) {
  Display& d = s_.display();
  (secondRobo_ ? s_.bRoboTurnB : s_.bRoboTurnA) = false;
  d.btnStart.SetBackColor(kColorButtonFace);
  // An empty saved caption means set-up never ran, so the caption stays as it is.
  if (!savedCaption_.empty()) d.btnStart.SetText(savedCaption_);
  savedCaption_.clear();
  if (!secondRobo_) {
    d.frmMainWindow.SetWaitPointer(false);
    d.btnExit.SetEnabled(true);
    d.btnMenu.SetEnabled(true);
  }
  step_ = Step::kIdle;
  // Tick then finds no flag and presses PLAYER CHANGE: after 1 ms in a simulation, else after one
  // pause unit plus one second.
  if (!stopped) Schedule(s_.Simulation() ? 1 : PauseUnit() + kChangeDelayMs);
}

void RoboDriver::Abort() {
  // Finish(true) restores the buttons without scheduling; the timer is then disarmed and both
  // flags cleared so no turn restarts.
  if (step_ != Step::kIdle) {
    const bool wasSecond = secondRobo_;
    Finish(true);
    secondRobo_ = wasSecond;
  }
  s_.tmrRoboTurn.SetEnabled(false, s_.NowMs());
  s_.bRoboTurnA = s_.bRoboTurnB = false;
}

}  // namespace quiverly
