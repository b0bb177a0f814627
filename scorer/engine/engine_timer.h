#pragma once
// A window timer kept as a deadline: the engine runs it when the host's time reaches it.
#include <cstdint>

namespace quiverly {

class EngineTimer {
 public:
  explicit EngineTimer(int interval = 0) : interval_(interval) {}
  bool Enabled() const { return enabled_ && interval_ > 0; }
  int Interval() const { return interval_; }
  // Enabling a stopped timer starts a new countdown; enabling a running one changes nothing.
  void SetEnabled(bool on, std::int64_t now) {
    if (on && !enabled_) due_ = now + interval_;
    enabled_ = on;
  }
  // A new interval restarts the countdown; 0 stops the timer.
  void SetInterval(int interval, std::int64_t now) {
    interval_ = interval < 0 ? 0 : interval;
    due_ = now + interval_;
  }
  std::int64_t Due() const { return due_; }
  bool IsDue(std::int64_t now) const { return Enabled() && due_ <= now; }
  // Called when the tick runs: the next tick is one interval from now (missed ticks are not repeated).
  void Rearm(std::int64_t now) { due_ = now + interval_; }

 private:
  bool enabled_ = false;
  int interval_;
  std::int64_t due_ = 0;
};

}  // namespace quiverly
