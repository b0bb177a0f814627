#pragma once
// Everything outside the rules: windows of their own, sounds and effects, other programs, the
// keyboard's lock keys and the passing of time while the program waits.
#include <array>
#include <string>
#include <vector>

namespace quiverly {

struct QuestionRequest {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // 1..3 captions
  int defaultResult = 0;             // the answer of the close box
  // Answers are button indexes: 0 the first button, 1 the second ...
};

struct NumberRequest {
  std::string title;
  std::string text;  // "4 ～ 20 ROUND"
  int low = 0, high = 0, start = 0;
};

struct NameEntryRequest {
  int focusRow = 1;
  int playerMax = 1;
  bool swapButton = false;                   // "1P ←→ 2P [BULL]" shown
  bool offerRoboNames = false;               // the lists end with "*ROBO LV1".."*ROBO LV8"
  std::array<bool, 5> rowEnabled{};          // rows 1..4
  std::array<std::string, 25> names{};       // strPlayerName 1..24 as the window starts
  std::string message;                       // red line over the rows ("" = hidden)
};

struct NameEntryResult {
  std::array<std::string, 25> names{};  // strPlayerName 1..24 as the window leaves them
  bool swapNames = false;
};

enum class LockKey { kNumLock, kScrollLock };

class ZeroOneRulesWindow;
class HandicapWindow;
class BaseSettingsWindow;
class SegmentEnableWindow;
class DialogBoxModel;

class Host {
 public:
  virtual ~Host() = default;

  // Modal windows. Each returns what the window leaves in iDialogResult.
  virtual int Question(const QuestionRequest& request) = 0;
  virtual int NumberPicker(const NumberRequest& request) = 0;
  virtual NameEntryResult NameEntry(const NameEntryRequest& request) = 0;
  // The options window showing one of its frames, modal until the frame closes itself; the host
  // forwards clicks, typing, list choices and keys to it. A host without such a window presses
  // OK on the rules as they stand and CANCEL on the handicap, and leaves the base settings and
  // the segment frame unclosed: nothing is written and every segment counts.
  virtual void ShowRulesWindow(ZeroOneRulesWindow& window);
  virtual void ShowHandicapWindow(HandicapWindow& window);
  virtual void ShowBaseSettingsWindow(BaseSettingsWindow& window);
  virtual void ShowSegmentWindow(SegmentEnableWindow& window);
  // The computer opponent's level or type dialog, modal until a button (or a board key standing
  // for one) answers or the box is closed; the answer stays in the model.
  virtual void ShowRoboDialog(DialogBoxModel& box);
  virtual void MessageBox(const std::string& title, const std::string& text) = 0;
  virtual void Beep() = 0;

  // Plays a sound file. A synchronous sound is waited for: the return value is its length in
  // milliseconds, for which the engine then holds (asynchronous sounds return 0).
  virtual int PlaySoundFile(const std::string& path, bool synchronous) = 0;
  virtual void StopSound() = 0;
  // The picture sequence or movie of an award (effect kind 10..70) or the marks effect (80).
  virtual void PlayAward(int player, int soundNo, int effectKind) = 0;

  // Other programs, found by window title.
  virtual bool WindowExists(const std::string& title) = 0;
  virtual void PostKey(const std::string& title, int keyCode) = 0;
  virtual void PostClose(const std::string& title) = 0;
  virtual bool StartProgram(const std::string& path, const std::vector<std::string>& args) = 0;
  virtual void OpenDocument(const std::string& path) = 0;
  virtual bool AnotherInstanceRuns() = 0;
  virtual void ShowSplash(bool shown) = 0;

  virtual bool IsLockKeyOn(LockKey key) = 0;
  virtual void PressLockKey(LockKey key) = 0;

  // Lets pending events run and waits ms milliseconds (0: only the pending events).
  virtual void Pump(int ms) = 0;
};

// The end-of-match screen and the rankings, called where a match ends or the result screen
// closes. Implemented by the statistics screen and the ranking store.
class ResultScreen {
 public:
  virtual ~ResultScreen() = default;
  virtual void ShowStatsScreen(bool altView) = 0;
  // Text appended to a player's result text (ends in a line break when not empty).
  virtual std::string AwardSummary(int player, bool forScreen) = 0;
  virtual void UpdateRankings(bool record, bool show) = 0;
  // Whether the rankings staged by UpdateRankings reached HISCORE.ini with the match's records.
  virtual void RankingsSaved(bool /*kept*/) {}
};

}  // namespace quiverly
