#pragma once
// Throws the computer player's turn: waits until the judging is ready, asks the strategy for a
// dart, feeds its key through the judging like a board key, pauses, and after the third dart
// presses PLAYER CHANGE itself. Every pause is a tick of tmrRoboTurn; nothing sleeps.
#include <string>

namespace quiverly {

class Scorer;

class RoboDriver {
 public:
  explicit RoboDriver(Scorer& scorer) : s_(scorer) {}

  // The Timer event of tmrRoboTurn.
  void Tick();
  // The user left the match or the program: the button as it was, no further dart, no restart.
  void Abort();
  bool Throwing() const { return step_ != Step::kIdle; }

 private:
  enum class Step { kIdle, kWarmUp, kSetUp, kAfterAward, kDart, kFeed, kEnd };

  void Run();
  bool Stopped() const;
  // Waits ms before the next step; false when the step follows at once (a simulated pause).
  bool Pause(int ms);
  void Schedule(int ms);
  int PauseUnit() const;
  bool WaitForJudging();
  void ClearAwardEffect();
  void AimAndFeed();
  bool Feed();
  bool AfterDart();
  void Finish(bool stopped);
  bool Cricket() const;
  bool SecondRobo() const { return secondRobo_; }

  Scorer& s_;
  Step step_ = Step::kIdle;
  bool secondRobo_ = false;  // ROBO2 throws this turn
  int dart_ = 0;             // 1..3, the dart being thrown
  int polls_ = 0;
  int attempts_ = 0;
  int index_ = 64;
  std::string savedCaption_;
};

}  // namespace quiverly
