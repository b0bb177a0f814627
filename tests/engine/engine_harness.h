#pragma once
// A scorer on a virtual clock with a scripted outside world, for tests.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/ini_file.h"
#include "scorer/engine/dialogs/dialog_box.h"
#include "scorer/engine/options/base_settings.h"
#include "scorer/engine/options/handicap.h"
#include "scorer/engine/options/segment_enable.h"
#include "scorer/engine/options/zero_one_rules.h"
#include "scorer/engine/scorer.h"
#include "tests/support/temp_folder.h"

namespace quiverly::test {

class RecordingHost final : public Host {
 public:
  explicit RecordingHost(VirtualClock& clock) : clock_(clock) {}
  std::deque<int> answers;                // question box and number picker
  std::vector<QuestionRequest> questions;
  std::vector<std::string> messages;
  std::vector<std::array<int, 3>> awards;  // player, sound, effect kind
  std::vector<std::string> posted;         // "title:key"
  std::vector<std::string> sounds;
  std::function<void(int)> onPump;         // sees the program wait
  NameEntryResult nameAnswer;
  bool nameAnswered = false;
  int beeps = 0;
  int soundLength = 0;

  int Question(const QuestionRequest& r) override {
    questions.push_back(r);
    return Next(r.defaultResult);
  }
  int NumberPicker(const NumberRequest&) override { return Next(0); }
  std::vector<NameEntryRequest> nameRequests;
  NameEntryResult NameEntry(const NameEntryRequest& r) override {
    nameRequests.push_back(r);
    if (nameAnswered) return nameAnswer;
    NameEntryResult same;
    same.names = r.names;
    return same;
  }
  // The options frames: a test plays them; without one they close as a host without a window does.
  std::function<void(ZeroOneRulesWindow&)> onRules;
  std::function<void(HandicapWindow&)> onHandicap;
  int rulesShown = 0;
  void ShowRulesWindow(ZeroOneRulesWindow& w) override {
    ++rulesShown;
    if (onRules) onRules(w);
    else Host::ShowRulesWindow(w);
  }
  void ShowHandicapWindow(HandicapWindow& w) override {
    if (onHandicap) onHandicap(w);
    else Host::ShowHandicapWindow(w);
  }
  std::function<void(BaseSettingsWindow&)> onBaseSettings;
  std::function<void(SegmentEnableWindow&)> onSegments;
  int baseSettingsShown = 0;
  int segmentsShown = 0;
  void ShowBaseSettingsWindow(BaseSettingsWindow& w) override {
    ++baseSettingsShown;
    if (onBaseSettings) onBaseSettings(w);
  }
  void ShowSegmentWindow(SegmentEnableWindow& w) override {
    ++segmentsShown;
    if (onSegments) onSegments(w);
  }
  void MessageBox(const std::string& title, const std::string& text) override { messages.push_back(title + ": " + text); }
  void Beep() override { ++beeps; }
  int PlaySoundFile(const std::string& path, bool) override {
    sounds.push_back(path);
    return soundLength;
  }
  void StopSound() override {}
  void PlayAward(int player, int sound, int kind) override { awards.push_back({player, sound, kind}); }
  // The computer opponent's level and type dialogs: the button to click (none: closed).
  std::deque<int> roboButtons;
  void ShowRoboDialog(DialogBoxModel& box) override {
    if (roboButtons.empty()) return;
    box.Click(roboButtons.front());
    roboButtons.pop_front();
  }
  bool WindowExists(const std::string&) override { return false; }
  void PostKey(const std::string& title, int key) override { posted.push_back(title + ":" + std::string(1, static_cast<char>(key))); }
  void PostClose(const std::string&) override {}
  bool StartProgram(const std::string&, const std::vector<std::string>&) override { return true; }
  void OpenDocument(const std::string&) override {}
  bool AnotherInstanceRuns() override { return false; }
  void ShowSplash(bool) override {}
  bool IsLockKeyOn(LockKey) override { return false; }
  void PressLockKey(LockKey) override {}
  void Pump(int ms) override {
    if (onPump) onPump(ms);
    clock_.Advance(ms);
  }

 private:
  int Next(int fallback) {
    if (answers.empty()) return fallback;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  VirtualClock& clock_;
};

// A started scorer in a fresh program folder holding the default settings and key codes.
class Harness {
 public:
  explicit Harness(const std::vector<std::array<std::string, 3>>& settings = {});
  Scorer& s() { return scorer; }
  Display& d() { return scorer.display(); }
  void Wait(std::int64_t ms);
  void Key(int vk);
  void Dart(const std::string& seg);  // the segment's key, then SCANTIME + 200
  void Start();                       // Space, then BUSYTIME + 200
  int KeyOf(const std::string& seg) const;
  void Darts(const std::vector<std::string>& segs);
  // At the menu: the game kind, the players and the checked options.
  void SetUpMatch(int kind, int players, const std::vector<int>& options = {});
  std::string ReadFile(const std::string& name) const { return home.Read(name); }
  bool FileExists(const std::string& name) const;

  TempProgramFolder home;
  VirtualClock clock{{2026, 3, 14, 9, 26, 53}};
  SeededRandom random{7};
  RecordingHost host{clock};
  Scorer scorer{host, clock, random};
};

// The lines of a record text (CR LF between them).
std::vector<std::string> Lines(const std::string& text);
// The fields of a log line (", " between them).
std::vector<std::string> Fields(const std::string& line);

}  // namespace quiverly::test
