#pragma once
// A host with no outside world: every window closes as its close box would, nothing is played,
// no other program is there, and waiting moves a virtual clock when one is given. Benchmarks,
// the script runner and tests start from it and override what they need.
#include "scorer/engine/clock.h"
#include "scorer/engine/host.h"

namespace quiverly {

class QuietHost : public Host {
 public:
  explicit QuietHost(VirtualClock* clock = nullptr) : clock_(clock) {}

  int Question(const QuestionRequest& r) override { return r.defaultResult; }
  int NumberPicker(const NumberRequest& r) override { return r.start; }
  NameEntryResult NameEntry(const NameEntryRequest& r) override { return {r.names, false}; }
  void MessageBox(const std::string&, const std::string&) override {}
  void Beep() override {}
  int PlaySoundFile(const std::string&, bool) override { return 0; }
  void StopSound() override {}
  void PlayAward(int, int, int) override {}
  bool WindowExists(const std::string&) override { return false; }
  void PostKey(const std::string&, int) override {}
  void PostClose(const std::string&) override {}
  bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
  void OpenDocument(const std::string&) override {}
  bool AnotherInstanceRuns() override { return false; }
  void ShowSplash(bool) override {}
  bool IsLockKeyOn(LockKey key) override { return locks_[key == LockKey::kNumLock ? 0 : 1]; }
  void PressLockKey(LockKey key) override { locks_[key == LockKey::kNumLock ? 0 : 1] ^= true; }
  void Pump(int ms) override {
    if (clock_ != nullptr) clock_->Advance(ms);
  }

 private:
  VirtualClock* clock_;
  bool locks_[2] = {false, false};
};

}  // namespace quiverly
