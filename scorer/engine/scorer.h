#pragma once
// The scorer's main window without its pixels: the match record, the turn flow, key judging, the
// menu, awards and records. Every input arrives through a public handler; every output goes to
// the Display, the Host, the files of the program folder or the ResultScreen.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/key_codes.h"
#include "common/stats_schema.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/display.h"
#include "scorer/engine/engine_timer.h"
#include "scorer/engine/host.h"
#include "scorer/engine/settings.h"
#include "scorer/engine/sounds.h"
#include "scorer/engine/games/match_context.h"
#include "scorer/engine/match_record.h"
#include "scorer/engine/robo/robo_driver.h"
#include "scorer/engine/robo/throw_model.h"

namespace quiverly {

class IniFile;

// The widest round range of Round Extend over all games (Round the Clock goes up to 1000); a stored
// count outside it is the game's default.
inline constexpr int kMinExtendedRounds = 4;
inline constexpr int kMaxExtendedRounds = 1000;
// The round count stored for a game's Round Extend within [low, high]; 0 for the default.
int StoredRoundCount(const IniFile& ini, int kind, int low, int high);

class Game;
class CricketGame;
enum class Confirmation;
class IniFile;


// What ClickBtnGameChg does: the two selector buttons are modes 0 and 1, the rest are the calls of
// the rules.
enum SelectorMode : int {
  kSelectPrevious = 0,      // btnGameChg(0)
  kSelectNext = 1,          // btnGameChg(1)
  kSelectStored = 2,        // the game, players and switches stored in QUIVERLY.ini (start-up)
  kSelectMenuBack = 3,      // the menu shows the current game again after a match
  kSelectMatchRunning = 4,  // the game label greyed and the player choice hidden
  kSelectRoboChanged = 5,   // v.s.ROBO switched: the game's stored options again
};

class Scorer final : public MatchContext {
 public:
  // Without a result screen of its own the scorer uses the statistics screen and rankings.
  Scorer(Host& host, Clock& clock, Random& random, ResultScreen* resultScreen = nullptr);
  ~Scorer();
  Scorer(const Scorer&) = delete;
  Scorer& operator=(const Scorer&) = delete;

  // ---- Start-up and shutdown ----
  // Returns false when the program ends at once (another instance runs).
  bool Main();
  void Activate();
  void ClickBtnExit();
  bool Ended() const { return bEnded; }
  // The menu picture shown now: 1 or 2, 0 before the first change.
  int MenuPicture() const { return iMenuPicture; }
  double EffectSpeed() const;

  // ---- Time ----
  // The earliest deadline of a running timer, or -1 when none runs.
  std::int64_t NextDeadline();
  // Runs every timer whose deadline is at or before the clock's now. Not re-entrant: a call made
  // while a tick or a synchronous sound runs returns at once, and the ticks follow afterwards.
  void RunDueTimers();
  // The same, then NextDeadline() as it stands after the ticks, found by the ticks' last look.
  std::int64_t RunDueTimersThenDeadline();
  // Idle key-scan ticks are skipped by default (same behaviour, fewer calls); off runs every tick.
  void SetCoalesceIdleScans(bool on) { coalesceIdleScans_ = on; }
  // True while a sleep or a synchronous sound holds the program: keys and clicks are not taken.
  bool Holding() const { return holdDepth_ > 0; }

  // ---- Window events ----
  void KeyDown(int keyCode, int shift);
  void KeyUp(int keyCode, int shift);
  void InputKeyEvent(int keyCode, int shift);
  bool InputKeyState(int keyCode, int shift, bool bRobo);
  // Click and DblClick handlers by control name; false when the control has no such handler.
  // Like a real window, a control that is hidden or disabled takes no click.
  bool Click(std::string_view name);
  bool DblClick(std::string_view name);

  void ClickBtnStart();
  void ClickBtnMenu();
  void ClickBtnUtil();
  void ClickBtnGameChg(int mode);  // a SelectorMode
  void ClickChkOption(int index);
  void ClickOptPlayers(int index);
  void ClickBtnEffect(int index);
  void DblClickLblPlayerLabel(int index);
  void DblClickLblGameType();
  void ClickBtnSpecial();
  void DblClickLblMessage();
  void ClickBtnDispAnother();

  // ---- State ----
  Display& display() override { return display_; }
  const Display& display() const { return display_; }
  const ScorerSettings& settings() const override { return settings_; }
  ScorerSettings& mutableSettings() { return settings_; }
  const KeyCodeMap& keyCodes() const { return keyCodes_; }
  Host& host() override { return host_; }
  Random& random() override { return random_; }
  std::int64_t NowMs() const override { return clock_.NowMs(); }
  LocalDateTime LocalNow() const { return clock_.LocalNow(); }

  // The match record, which the games write through their MatchContext.
  MatchRecord& match() override { return match_; }
  const MatchRecord& match() const override { return match_; }
  int iResultTicks = 0;
  bool bBusy = false;
  int iPendingKey = 0;
  std::int64_t dLastKeyTime = -(std::int64_t{1} << 40);  // steady milliseconds; long ago at start-up
  int iRoboPlayer = 4;
  int iRoboPlayer2 = 4;
  int iRoboLevel = 0;
  int iRoboLevel2 = 0;
  bool bRoboTurnA = false;
  bool bRoboTurnB = false;
  int iRoboType = 0;
  // The computer opponent's tables and seats, and the dialog choices remembered for the run.
  RoboState roboState;
  int iLastRoboLevel = 0;
  int iRoboSelect = -1;  // -1: the ROBOSELECT setting
  bool bAbortMatch = false;
  bool bMiddleForDiddle = false;
  bool bAltView = false;    // the statistics screen shows its second view
  int iDialogResult = 0;
  bool bAwardBusy = false;

  // Flags of start-up and key judging.
  bool bSplashUp = false;
  bool bSoundOn = false;
  bool bFirstActivate = true;
  bool bExiting = false;
  bool bNameEntryOpen = false;
  bool bOptionsOpen = false;
  std::string strLastSeg;
  std::int64_t dtLastStuck = 0;

  // Game table.
  std::array<int, 21> iMenuGame{};  // menu position 0..20 -> game kind, 0 = empty
  std::array<std::int32_t, 16> lGameForeColor{};
  std::array<std::int32_t, 16> lGameBackColor{};
  int iMenuPos = 1;

  // Timers.
  EngineTimer tmrKeyScan{100}, tmrKeyJudge{500}, tmrStartBusy{4000}, tmrBlink{500}, tmrMainMenuRefresh{5000},
      tmrRoboTurn{1000};

  // ---- Shared procedures used by the games ----
  void SetJudgeHold(bool on);
  void TimerKeyJudge();
  void ShowShootAt(int player) override;
  void ShowRoundList(int player, int round, int dart, bool newTurn) override;
  std::string FormatRoundLabel(int round, int maxRound) const override;
  void PlaySoundById(int soundNo) override;
  int HitSoundId(int kind, int number) const override { return GetHitSoundId(soundTable_, kind, number); }
  void ShowAward(int player, int soundNo, int effectKind, bool allowed) override;
  void AfterFixScore(const std::string& strScore, int iDart);
  void CheckShanghai() override;
  void ClearStatsRecord() override;
  void FillStatsCommon() override;
  void WriteResults(bool writeStats);
  // Off: a match end writes no record file (simulated matches, unless they ask for them).
  void SetRecordsKept(bool on) { recordsKept_ = on; }
  // A simulated match: the computer players throw without their pauses (the same turn, all at
  // once) and the judging is not waited for; ROBO.ini is read once for the whole run.
  void SetSimulation(bool on) {
    simulation_ = on;
    roboIniSeen_ = nullptr;
    hintsSeen_ = nullptr;
  }
  bool Simulation() const { return simulation_; }
  // The STATS.csv lines of the match (with the header when the file does not exist yet).
  std::string StatsRecordsText(int playerCount) const;
  std::string StatsRecordsText(int playerCount, bool withHeader) const;
  // The rankings as the match leaves HISCORE.ini, written with the match's other records;
  // nothing when the file could not be read (the rankings of the match are then not kept).
  void StageRankings(std::optional<std::string> bytes);
  // Completes the records of a match that a stopped program left half written, and removes the
  // temporary files such a stop leaves. Run by the single instance at start-up.
  void RecoverRecords();
  void ShowMainMenu();
  void PostLamp(int key);
  void ApplyNumLockPlay();
  void ApplyNumLockEdit();
  void SetScrollLock(bool on) override;
  // Lets pending events run (the host may deliver input meanwhile) and waits.
  void Pump(int ms) override;
  // Waits without taking input, as a blocked program does.
  void Sleep(int ms);
  // The common tail of every match end (menu controls back, result screen, records).
  void FinishEndGame(bool writeStats) override;
  // The Round Extend dialog; returns the chosen round count or the default.
  int RunRoundExtend(int defaultRounds, int low, int high, const std::string& text) override;
  // Shows a frame of the options window: a second opening is refused (false) while one is open,
  // and every opening switches every segment on again.
  bool OpenOptionsWindow(const std::function<void()>& show) override;
  // The first duties of every StartTurn: the buttons and counters of an open turn.
  void OpenTurnControls(bool utilEnabled) override;
  // Starts the turn-start hold and the player's footer (end of every StartTurn).
  void BeginTurnHold(bool bRetry, bool firstTurn) override;
  void ShowMatchRunning() override { ClickBtnGameChg(kSelectMatchRunning); }
  void StartBlink() override { tmrBlink.SetEnabled(true, NowMs()); }
  void ForgetPendingKey() override {
    iPendingKey = 0;
    dLastKeyTime = NowMs();
  }
  // Opens the name entry window modally and takes the names it leaves (START is refused meanwhile).
  NameEntryResult RunNameEntry(const NameEntryRequest& request);
  ResultScreen* resultScreen() override { return resultScreen_; }
  std::string PlayerLabel(int player) const override;
  ComputerSeats Computers() const override { return {iRoboPlayer, iRoboLevel, iRoboPlayer2, iRoboLevel2}; }
  std::shared_ptr<const ArrangeHints> MatchArrangeHints() override;
  // The cricket rules while they are loaded (the computer opponent reads their marks).
  CricketGame* cricket();

 private:
  void LoadGameTable();
  void LoadSettings();
  void Unload();
  void RunTimer(EngineTimer& timer);
  void TimerKeyScan();
  void TimerStartBusy();
  void TimerBlink();
  void TimerMainMenuRefresh();
  bool IsStartKey(int keyCode) const;
  bool MatchPastFirstMoment() const;
  // Asks one of the OK / Cancel questions; the answer stays in iDialogResult. True on OK.
  bool Confirm(Confirmation which);
  bool LatchKey(int keyCode, bool keyDown, bool fromEvent);
  void RunStartKey();
  void MenuCommand(int keyCode);
  void ToggleCheck(Control& box, void (Scorer::*handler)());
  void SelectMenuPosition(int position);
  void SaveGameOptions();
  void WriteGameOptions(IniFile& ini) const;
  void LoadGameOptions();
  void ApplyOptionCaptions(int index);
  void UpdateRoboChoice();
  void CloseResultScreen(bool enableStart);
  void ChangeMenuPicture();
  void ClickChkSound();
  void ClickChkCenter();
  void ClickChkRobo();
  void ClickBtnSetting();
  void ClickBtnStats();
  void ClickBtnHelp();
  void DblClickMainWindow();
  void FocusBtnStart();
  void ClickSegmentButton(int index, bool pumpAround);
  void StuckDialog();
  // False when the match does not start (a computer opponent's dialog closed without a choice).
  bool PrepareMatch();
  bool SetUpComputerOpponent();
  int RunRoboDialog(bool typeDialog);
  std::shared_ptr<const IniFile> CurrentRoboIni();
  Game* GameFor(int kind);
  void DispatchDart(const std::string& seg, int player, int round, int dart);
  // A player's STATS.csv line with its line end, appended to text.
  void AppendStatsLine(std::string& text, int player) const;
  // Tells the player which records of a match could not be written.
  void TellRecordsNotKept(const std::vector<std::string>& files, bool lastMatch = false);

  Host& host_;
  Clock& clock_;
  Random& random_;
  ResultScreen* resultScreen_;
  std::unique_ptr<ResultScreen> ownResultScreen_;
  Display display_;
  ScorerSettings settings_;
  KeyCodeMap keyCodes_;
  SoundTable soundTable_{};
  // The files of the configured sounds that are there (empty path: not there), looked up when the
  // program starts and at each match start, so that a dart touches no file.
  std::array<std::string, kSoundCount> soundFiles_{};
  void FindSoundFiles();
  bool bEnded = false;
  std::optional<std::string> pendingRankings_;
  bool rankingsLost_ = false;
  std::vector<std::string> recordsLostAtStart_;  // told once the window is up
  bool bLastRound = false;
  bool bFirstMenuPicture = true;
  int iMenuPicture = 0;
  std::vector<std::unique_ptr<Game>> games_;  // by kind 0..15; empty for a kind without rules
  MatchRecord match_;
  std::string mainTitle_;
  int holdDepth_ = 0;  // inside a sleep or a synchronous sound: the program takes no input
  bool runningTimers_ = false;
  bool scanCoalesced_ = false;  // idle key-scan ticks are being skipped
  bool coalesceIdleScans_ = true;
  bool ScanStateIdle() const;
  void UpdateScanCoalescing(std::int64_t now);
  std::int64_t ScanDue() const;
  EngineTimer* EarliestTimer(std::int64_t& due);
  // RunDueTimers; false when a tick or a hold under way let nothing run, following then unknown.
  bool RunTicks(std::int64_t& following);
  std::int64_t timeTextDue_ = 0;
  int timeTextMinute_ = -1;
  std::uint64_t readyRevision_ = ~std::uint64_t{0};  // lblMessage as the last key-scan tick left it
  std::uint64_t titleRevision_ = ~std::uint64_t{0};
  std::uint64_t mainTitleRevision_ = ~std::uint64_t{0};  // the title as a tick last set it to mainTitle_
  std::string usbIoTitle_;
  RoboDriver roboDriver_{*this};
  bool recordsKept_ = true;
  // ROBO.ini as last read, and the level tables and messages it gave.
  std::shared_ptr<const IniFile> roboIni_;
  RoboSettings roboLevels_;
  std::vector<RoboIniError> roboIniErrors_;
  RoboTypeCache roboTypes_;
  // ROBO.ini as last looked at (null: look again).
  std::shared_ptr<const IniFile> roboIniSeen_;
  bool simulation_ = false;
  // ARRANGE.ini as a simulation last looked at it, and when (null: look again).
  std::shared_ptr<const ArrangeHints> hintsSeen_;
  std::int64_t hintsSeenAt_ = 0;
};

// Moves a virtual clock on by ms, running every timer of the scorer that falls due on the way,
// each at its own deadline: how the script runner, tests and benchmarks let time pass.
void AdvanceTime(Scorer& scorer, VirtualClock& clock, std::int64_t ms);

}  // namespace quiverly
