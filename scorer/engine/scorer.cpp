/*
 * Runs the scorer's main window without its pixels. Main and then Activate bring it up once, and
 * ClickBtnExit hands over to Unload to take it down. Six EngineTimers are driven from outside
 * through NextDeadline and RunDueTimers, earliest first; idle key-scan ticks are skipped while
 * nothing on screen would change. START goes through PrepareMatch to the current Game's
 * PrepareBoard and StartTurn, and the games call back into the turn-hold, blink and end-of-match
 * helpers here. The outside world is reached through lamp keys posted to the USB I/O window, lock
 * keys and sounds resolved to files ahead of time.
 */
#include "scorer/engine/scorer.h"

#include <filesystem>

#include "common/ini_file.h"
#include "common/message_folder.h"
#include "common/numbers.h"
#include "common/program_folder.h"
#include "common/titles.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/dialogs/confirmations.h"
#include "scorer/engine/games/arrange_hints.h"
#include "scorer/engine/games/cricket.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/games/game.h"
#include "scorer/engine/records/result_screen.h"

namespace quiverly {

// With no result screen passed in, the scorer makes a MatchResultScreen that it owns, and
// resultScreen_ points at it either way.
Scorer::Scorer(Host& host, Clock& clock, Random& random, ResultScreen* resultScreen)
    : host_(host), clock_(clock), random_(random), resultScreen_(resultScreen) {
  if (resultScreen_ == nullptr) {
    ownResultScreen_ = std::make_unique<MatchResultScreen>(*this);
    resultScreen_ = ownResultScreen_.get();
  }
  // There is one slot for each kind from 0 to kGameKindCount inclusive, so GameFor indexes by kind
  // with no offset and a kind without rules keeps an empty slot.
  games_.resize(kGameKindCount + 1);
  for (int k = 0; k <= kGameKindCount; ++k) games_[static_cast<std::size_t>(k)] = MakeGame(k, *this);
}

Scorer::~Scorer() = default;

// ---------------------------------------------------------------- start-up and shutdown

bool Scorer::Main() {
  // bEnded makes Ended() true and NextDeadline return -1, so the host runs no timers for this
  // second instance.
  if (host_.AnotherInstanceRuns()) {
    bEnded = true;
    return false;
  }
  // This runs before anything else touches the records, and only once no other instance is known
  // to run.
  RecoverRecords();
  Pump(0);
  settings_ = ScorerSettings::LoadFromProgramFolder();
  bSplashUp = !settings_.On(Setting::kNoSplash);
  if (bSplashUp) {
    host_.ShowSplash(true);
    Pump(0);
  }
  // Settings come first so that the splash decision above and the game table both see them.
  LoadGameTable();
  // Load handler of the main window.
  bFirstActivate = true;
  bSoundOn = true;
  display_.frmMainWindow.SetText(kMainTitleAtLoad);
  Pump(0);
  // The sound table is read once here, and FindSoundFiles turns it into paths, so PlaySoundById
  // only looks at soundFiles_.
  soundTable_ = LoadSoundTable(*IniFile::Cached(ProgramFile(kResourceIniFile)));
  FindSoundFiles();
  LoadSettings();
  // Slots 1 to 4 hold default names and slots 5 onwards hold the presets; for example, preset n =
  // 1 goes into strPlayerName[5].
  for (int j = 1; j <= 4; ++j) match_.strPlayerName[static_cast<std::size_t>(j)] = "PLAYER" + std::to_string(j);
  for (int n = 1; n <= kPresetNameCount; ++n)
    match_.strPlayerName[static_cast<std::size_t>(n + 4)] = ReadIni("WINDOW", PresetNameKey(n));
  return true;
}

void Scorer::LoadSettings() {
  // The START busy lock lasts the configured busy time from now.
  tmrStartBusy.SetInterval(settings_.Int(Setting::kBusyTime), NowMs());
}

void Scorer::Activate() {
  // Only the first activation does the set-up; later activations, or any after the program ended,
  // do nothing.
  if (!bFirstActivate || bEnded) return;
  dtLastStuck = NowMs();
  if (settings_.On(Setting::kUseUsbIo)) host_.StartProgram(CompanionProgram("boardwire").string(), {});
  random_.SeedFromClock();
  bFirstActivate = false;
  bFirstMenuPicture = true;
  display_.chkRobo.SetChecked(false);
  display_.chkRobo.SetEnabled(false);
  display_.chkRobo.SetVisible(false);
  LoadKeyCodes(keyCodes_);
  ApplyNumLockPlay();
  tmrKeyJudge.SetInterval(500, NowMs());
  SetJudgeHold(false);
  // iGameKind is reset so that kSelectStored below picks the game stored in the settings file.
  match_.iGameKind = 0;
  ClickBtnGameChg(kSelectStored);
  ShowMainMenu();
  // These files are told once and then cleared, so a later activation cannot repeat the message.
  TellRecordsNotKept(recordsLostAtStart_, true);
  recordsLostAtStart_.clear();
  // Without its private folder the scorer runs alone: the player must know why.
  if (const std::string problem = MessageFolderProblem(); !problem.empty()) host_.MessageBox("QUIVERLY", problem);
  bLastRound = settings_.On(Setting::kLastRound);
  if (settings_.Int(Setting::kWindowAllScoreColor) > 0)
    display_.lblScoreAll.SetForeColor(settings_.Int(Setting::kWindowAllScoreColor));
  display_.fraDirectInput.SetLeft(0);
  // For example, n = 20 gives "TRIPLE 20 (60)", "DOUBLE 20 (40)" and "SINGLE 20 (20)". tabStop
  // false keeps the 62 segment buttons out of keyboard focus.
  for (int n = 1; n <= 20; ++n) {
    const std::string num = std::to_string(n);
    display_.btnSegmentT[n].toolTip = "TRIPLE " + num + " (" + std::to_string(3 * n) + ")";
    display_.btnSegmentD[n].toolTip = "DOUBLE " + num + " (" + std::to_string(2 * n) + ")";
    display_.btnSegmentS[n].toolTip = "SINGLE " + num + " (" + num + ")";
    for (Control* c : {&display_.btnSegmentT[n], &display_.btnSegmentD[n], &display_.btnSegmentS[n]}) c->tabStop = false;
  }
  display_.btnSegmentBULL[0].toolTip = "S-BULL (25 or 50)";
  display_.btnSegmentBULL[1].toolTip = "D-BULL (50)";
  display_.btnSegmentOUT.toolTip = "OUT (0)";
  for (Control* c : {&display_.btnSegmentBULL[0], &display_.btnSegmentBULL[1], &display_.btnSegmentOUT}) c->tabStop = false;
  if (settings_.On(Setting::kOptionOpe)) {
    display_.chkCenter.SetVisible(false);
    display_.chkEnableSingleOpe.SetVisible(false);
  }
  // The title companions find the window by: at once, not on the first key-scan tick.
  if (mainTitle_.empty()) mainTitle_ = GetMainTitle();
  display_.frmMainWindow.SetText(mainTitle_);
  Pump(0);
  // The key scan starts last, once every control it reads is set up.
  tmrKeyScan.SetEnabled(true, NowMs());
}

bool Scorer::Confirm(Confirmation which) {
  // The raw answer stays in iDialogResult for callers that need more than OK or Cancel.
  iDialogResult = host_.Question(ConfirmationRequest(which));
  return Confirmed(iDialogResult);
}

void Scorer::ClickBtnExit() {
  if (bEnded) return;
  display_.btnExit.SetEnabled(false);
  display_.btnMenu.SetEnabled(false);
  Pump(0);
  // The exit question is asked only during a match that is past its very first moment and while
  // iRoboPlayer2 is still 4, the value PrepareMatch gives it before any computer opponent is set
  // up.
  if (match_.iPlayerNum != 0 && MatchPastFirstMoment() && iRoboPlayer2 == 4) {
    const bool exit = Confirm(Confirmation::kExit);
    // The key state starts afresh after the dialog, whatever the answer was.
    iPendingKey = 0;
    dLastKeyTime = NowMs();
    if (!exit) {
      display_.btnExit.SetEnabled(true);
      display_.btnMenu.SetEnabled(true);
      return;
    }
  }
  bExiting = true;
  if (!settings_.On(Setting::kNoSplash)) {
    host_.ShowSplash(true);
    Pump(0);
  }
  display_.frmMainWindow.SetEnabled(false);
  // One write of the whole settings file, so an interrupted exit leaves the old file or the new one.
  IniFile ini = IniFile::Load(IniPath(kMainIniFile));
  // Two-digit padding: 5 becomes "05", and 12 stays "12".
  auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  int players = 1;
  // The highest checked option wins, and the count is 1 when none is checked.
  for (int i = 1; i <= 4; ++i)
    if (display_.optPlayers[i].checked) players = i;
  WriteIniValues(ini, "GAMETYPE", {{"LASTGAME", two(match_.iGameKind)}, {"PLAYERS", std::to_string(players)}});
  // The game options are written only for a game with rules and while v.s.ROBO is off.
  if (!display_.chkRobo.checked && FindGame(match_.iGameKind)) WriteGameOptions(ini);
  WriteIniValues(ini, "AWARDS", {{"DISABLE", display_.chkAwards.checked ? "1" : "0"},
                                 {"SOUNDOFF", display_.chkSound.checked ? "1" : "0"}});
  WriteIniValues(ini, "GAMETYPE", {{"MAXROUND", display_.chkDispTotal.checked ? "1" : "0"},
                                   {"INPUTNAME", display_.chkInputName.checked ? "1" : "0"}});
  ini.Save(IniPath(kMainIniFile));
  // The timers stop before Unload so that no tick runs during the splash and the window-closing
  // waits.
  tmrRoboTurn.SetEnabled(false, NowMs());
  tmrBlink.SetEnabled(false, NowMs());
  tmrKeyScan.SetEnabled(false, NowMs());
  SetJudgeHold(false);
  Unload();
}

void Scorer::Unload() {
  display_.frmMainWindow.SetEnabled(false);
  for (EngineTimer* t : {&tmrBlink, &tmrKeyJudge, &tmrKeyScan, &tmrMainMenuRefresh, &tmrRoboTurn, &tmrStartBusy})
    t->SetInterval(0, NowMs());
  host_.StopSound();
  ApplyNumLockEdit();
  SetScrollLock(false);
  const std::string pad = GetInputPadTitle();
  const std::string usb = GetUsbIoTitle();
  if (host_.WindowExists(pad)) host_.PostClose(pad);
  if (host_.WindowExists(usb)) host_.PostClose(usb);
  if (!settings_.On(Setting::kNoSplash)) {
    // Sleep raises holdDepth_, so RunTicks refuses to run and no input is taken during the splash
    // time.
    Sleep(1000);
    Sleep(1000);
    host_.ShowSplash(false);
    Pump(0);
  }
  // The program retries for at most 11 rounds a second apart, posting close again to each
  // companion window that is still up, and stops early once both are gone.
  for (int i = 0; i < 11; ++i) {
    const bool padUp = host_.WindowExists(pad);
    const bool usbUp = host_.WindowExists(usb);
    if (padUp) host_.PostClose(pad);
    if (usbUp) host_.PostClose(usb);
    if (!padUp && !usbUp) break;
    Pump(0);
    Sleep(1000);
  }
  bEnded = true;
}

// ---------------------------------------------------------------- time

// Key-scan ticks that would find nothing to do are not run one by one: while the scan is idle
// (no key pending, "READY" shown, the time line current) its deadline stays behind as the anchor
// of its 100 ms grid, and the next tick that matters is put back on that grid. The ticks run at
// the same times as without this, with far fewer calls.
bool Scorer::ScanStateIdle() const {
  // The revisions tell that neither line changed since the last tick left them.
  return iPendingKey == 0 && display_.lblMessage.revision == readyRevision_ &&
         display_.frmMainWindow.revision == titleRevision_;
}

// This is called before every deadline look. Coalescing ends if the key scan was switched off. If
// the state stopped being idle, the scan's deadline moves to its next grid point after now, so the
// skipped ticks up to now count as having run with nothing to do.
void Scorer::UpdateScanCoalescing(std::int64_t now) {
  if (!scanCoalesced_) return;
  if (!tmrKeyScan.Enabled()) {
    scanCoalesced_ = false;
  } else if (!ScanStateIdle()) {
    // Something happened now; the idle tick of this instant came before it.
    tmrKeyScan.SetDue(tmrKeyScan.GridAfter(now));
    scanCoalesced_ = false;
  }
}

std::int64_t Scorer::ScanDue() const {
  // While ticks are being skipped, the next scan tick that matters is the first grid point at or
  // after the time text's next change.
  return scanCoalesced_ ? tmrKeyScan.GridAtOrAfter(timeTextDue_) : tmrKeyScan.Due();
}

// The running timer due first, the key scan first among equals, then in the order of the list.
EngineTimer* Scorer::EarliestTimer(std::int64_t& due) {
  EngineTimer* next = nullptr;
  if (tmrKeyScan.Enabled()) {
    next = &tmrKeyScan;
    due = ScanDue();
  }
  const auto consider = [&](EngineTimer& t) {
    // The strict < keeps the earlier timer on a tie, so the key scan and then the order of the
    // list win equal deadlines.
    if (t.Enabled() && (!next || t.Due() < due)) {
      next = &t;
      due = t.Due();
    }
  };
  consider(tmrKeyJudge);
  consider(tmrStartBusy);
  consider(tmrBlink);
  consider(tmrMainMenuRefresh);
  consider(tmrRoboTurn);
  return next;
}

std::int64_t Scorer::NextDeadline() {
  // An ended scorer has no deadline, which ends AdvanceTime's loop.
  if (bEnded) return -1;
  UpdateScanCoalescing(NowMs());
  std::int64_t due = -1;
  EarliestTimer(due);
  return due;
}

void Scorer::RunDueTimers() {
  std::int64_t following = -1;
  RunTicks(following);
}

std::int64_t Scorer::RunDueTimersThenDeadline() {
  std::int64_t following = -1;
  // If RunTicks refused because a tick or hold was under way, the deadline is looked up afresh.
  return RunTicks(following) ? following : NextDeadline();
}

bool Scorer::RunTicks(std::int64_t& following) {
  // Ticks run one at a time, earliest deadline first, never inside another handler.
  if (runningTimers_ || holdDepth_ > 0) return false;
  runningTimers_ = true;
  following = -1;
  while (!bEnded) {
    // The clock is read again on each pass because a handler can take time, for example through a
    // synchronous sound.
    const std::int64_t now = NowMs();
    UpdateScanCoalescing(now);
    std::int64_t nextDue = 0;
    EngineTimer* next = EarliestTimer(nextDue);
    if (!next || nextDue > now) {
      // What NextDeadline would find now: nothing changes before it is asked.
      if (next) following = nextDue;
      break;
    }
    if (next == &tmrKeyScan) {
      // A tick is skipped only before timeTextDue_. From then on ScanDue points at the time-text
      // grid point, so the loop moves on to the other timers.
      if (coalesceIdleScans_ && !scanCoalesced_ && ScanStateIdle() && now < timeTextDue_) {
        scanCoalesced_ = true;  // an idle tick: keep the grid, run nothing
        continue;
      }
      if (scanCoalesced_) {
        // The scan's deadline is pinned to the grid point being run, so that Rearm continues the
        // 100 ms grid from there.
        tmrKeyScan.SetDue(nextDue);
        scanCoalesced_ = false;
      }
    }
    RunTimer(*next);
  }
  runningTimers_ = false;
  return true;
}

void Scorer::RunTimer(EngineTimer& timer) {
  // The timer is rearmed before its handler runs, so a handler that switches its own timer off or
  // changes it has the last word; TimerBlink and TimerStartBusy do this.
  timer.Rearm(NowMs());
  if (&timer == &tmrKeyScan) TimerKeyScan();
  else if (&timer == &tmrKeyJudge) TimerKeyJudge();
  else if (&timer == &tmrStartBusy) TimerStartBusy();
  else if (&timer == &tmrBlink) TimerBlink();
  else if (&timer == &tmrMainMenuRefresh) TimerMainMenuRefresh();
  else if (&timer == &tmrRoboTurn) roboDriver_.Tick();
}

// A person's match looks at the file at its start, so an edit counts from the next match. A
// simulation plays thousands of matches a second: it looks at most once a second of its clock.
std::shared_ptr<const ArrangeHints> Scorer::MatchArrangeHints() {
  if (!simulation_) return CurrentArrangeHints();
  // In a simulation the file is looked at again only when nothing is cached or 1000 ms of the
  // scorer's clock have passed since the last look.
  if (!hintsSeen_ || NowMs() - hintsSeenAt_ >= 1000) {
    hintsSeen_ = CurrentArrangeHints();
    hintsSeenAt_ = NowMs();
  }
  return hintsSeen_;
}

// A negative wait counts as zero.
void Scorer::Pump(int ms) { host_.Pump(ms < 0 ? 0 : ms); }
// A sleep blocks the program: unlike Pump it lets no input or tick in.
void Scorer::Sleep(int ms) {
  // holdDepth_ counts nested holds; while it is above zero, RunTicks runs nothing and Holding()
  // reports true.
  ++holdDepth_;
  Pump(ms);
  --holdDepth_;
}

// ---------------------------------------------------------------- turn flow

void Scorer::SetJudgeHold(bool on) {
  tmrKeyJudge.SetEnabled(on, NowMs());
  if (on) {
    display_.lblMessage.SetText("HOLD");
    // The pump lets the "HOLD" text show before whatever comes next.
    Pump(0);
  }
}

void Scorer::TimerKeyJudge() {
  SetJudgeHold(false);
  display_.lblMessage.SetText("OK");
  // This also runs directly, without its timer, from BeginTurnHold and TimerStartBusy to end the
  // hold at once.
  bBusy = false;
}

void Scorer::TimerStartBusy() {
  SetJudgeHold(false);
  TimerKeyJudge();
  // The start-busy timer fires only once: it switches itself off after lifting the busy lock.
  tmrStartBusy.SetEnabled(false, NowMs());
  display_.btnStart.SetEnabled(true);
  display_.lblMessage.SetText("OK");
  bBusy = false;
  PostLamp('0');
}

void Scorer::TimerBlink() {
  Control& start = display_.btnStart;
  // iTurnDone 1 is the red phase and 2 the plain phase, and each tick flips between them. For
  // example, at 1 the button turns red, lamp '1' is posted and the state becomes 2.
  if (match_.iTurnDone == 1 || match_.iTurnDone == 2) {
    const bool red = match_.iTurnDone == 1;
    start.SetBackColor(red ? kColorRed : kColorButtonFace);
    match_.iTurnDone = red ? 2 : 1;
    if (!match_.bResultShown) display_.lblFooter.SetText("PRESS PLAYER CHANGE");
    PostLamp(red ? '1' : '0');
    if (settings_.On(Setting::kScrollLockLed)) SetScrollLock(red);
    return;
  }
  // Any other iTurnDone, such as the 0 that OpenTurnControls sets, ends blinking and turns the
  // lamp and the Scroll Lock light off.
  start.SetBackColor(kColorButtonFace);
  tmrBlink.SetEnabled(false, NowMs());
  PostLamp('0');
  if (settings_.On(Setting::kScrollLockLed)) SetScrollLock(false);
}

// The first moment is player 1, round 1, with no dart thrown yet.
bool Scorer::MatchPastFirstMoment() const { return !(match_.iPlayerNum == 1 && match_.iRound == 1 && match_.iDartCount == 0); }

void Scorer::CloseResultScreen(bool enableStart) {
  iResultTicks = 0;
  display_.chkStatsHold.SetChecked(false);
  display_.chkStatsHold.SetVisible(false);
  display_.btnDispAnother.SetVisible(false);
  display_.picBackFrame.SetVisible(false);
  match_.bResultShown = false;
  if (resultScreen_) resultScreen_->UpdateRankings(false, true);
  if (enableStart) display_.btnStart.SetEnabled(true);
}

void Scorer::ClickBtnStart() {
  if (bEnded || bBusy || tmrStartBusy.Enabled() || bRoboTurnA || bRoboTurnB || bNameEntryOpen) return;
  // While a result shows, START only closes it.
  if (match_.bResultShown || iResultTicks != 0) {
    CloseResultScreen(true);
    return;
  }
  PostLamp('6');
  display_.btnStart.SetEnabled(false);
  display_.fraEffect.SetVisible(false);
  Pump(0);
  bBusy = true;
  tmrStartBusy.SetEnabled(true, NowMs());
  display_.lblMarkEffect.SetVisible(false);
  match_.bAwardThisTurn.fill(false);
  // iPlayerNum 0 means no match has been prepared yet. If preparation fails, the busy timer set
  // above later clears bBusy and enables START again.
  if (match_.iPlayerNum == 0 && !PrepareMatch()) return;

  const int kind = match_.iGameKind;
  display_.lblHeader[1].SetText(
      "  ROUND                                 ROUND SCORE                                   DART");
  display_.lblRoundScore.SetWidth(1095);
  display_.lblRoundScore.SetLeft(6360);
  PlaceShootAt(display_, 1800, false);

  Game* game = GameFor(kind);
  // A kind without rules leaves START locked until tmrStartBusy fires.
  if (!game) {
    host_.MessageBox("GAME TYPE", "Sorry! " + std::string(GameLabel(kind)) + " is not ready.");
    return;
  }
  game->PrepareBoard();
  game->StartTurn(false);
}

bool Scorer::PrepareMatch() {
  Display& d = display_;
  // Sound files are looked up again at each real match start, so files added since are picked up.
  if (!simulation_) FindSoundFiles();  // a simulated match plays no sound
  bSplashUp = false;
  d.lblTime.SetText("");
  d.chkCenter.SetChecked(false);
  ClickChkCenter();
  d.chkEnableSingleOpe.SetChecked(false);
  if (!d.btnExit.enabled) {
    d.btnExit.SetEnabled(true);
    tmrMainMenuRefresh.SetInterval(30000, NowMs());
  }
  // The key scan is off while the match is being set up and comes back on at the end.
  tmrKeyScan.SetEnabled(false, NowMs());
  iPendingKey = 0;
  // Seat value 4 and level 0 mean no computer player, which is what BeginTurnHold tests with up !=
  // 4.
  iRoboPlayer = 4;
  iRoboPlayer2 = 4;
  iRoboLevel = 0;
  iRoboLevel2 = 0;
  for (RoboSeat& seat : roboState.seats) seat.bRoboLevel8 = false;
  match_.bLowScore = match_.bMultiple = match_.bMultiple2 = false;
  d.lblScoreAll.SetText("");
  // The cricket marks stand outside the cricket frames: only a cricket match shows them.
  for (int k = 0; k < 7; ++k) {
    d.lineClosed[k].SetVisible(false);
    for (int j = 1; j <= 4; ++j) d.picMarks[j][k].SetVisible(false);
  }
  for (int j = 1; j <= 4; ++j) {
    // The names come from the four consecutive settings starting at kDefName1, and an empty one
    // falls back to PLAYERj.
    std::string name = settings_.Text(static_cast<Setting>(static_cast<int>(Setting::kDefName1) + j - 1));
    if (name.empty()) name = "PLAYER" + std::to_string(j);
    d.lblPlayerLabel[j].SetText(name);
    match_.strPlayerName[static_cast<std::size_t>(j)] = name;
  }
  match_.iPlayerMax = 1;
  for (int i = 1; i <= 4; ++i)
    if (d.optPlayers[i].checked) match_.iPlayerMax = i;
  if (d.chkRobo.checked) {
    if (!SetUpComputerOpponent()) return false;
  } else if (d.chkInputName.checked) {
    DblClickLblPlayerLabel(11);
  }
  match_.dtGameStart = LocalNow();
  // With timeTextDue_ at 0, RunTicks skips no key-scan tick until the time text sets a new due
  // time.
  timeTextDue_ = 0;
  timeTextMinute_ = -1;
  match_.bResultShown = false;
  iResultTicks = 0;
  bAbortMatch = false;
  match_.bNonStdRounds = false;
  match_.bHandicap = false;
  tmrMainMenuRefresh.SetEnabled(false, NowMs());
  d.fraVsStats.SetVisible(false);
  d.lblRanking.SetVisible(false);
  d.lblHeader[4].SetVisible(false);
  for (int j = 1; j <= 4; ++j) d.lblCuAverage[j].SetVisible(false);
  d.lblHeader[3].SetText("");
  for (int j = 0; j <= 4; ++j) d.lblCuAwards[j].SetVisible(false);
  for (int j = 1; j <= 3; ++j) d.picEffect[j].SetVisible(false);
  host_.StopSound();
  d.lblFooter.SetText(iRoboPlayer != 4 ? "v.s.ROBO START" : "START");
  for (int j = 1; j <= 4; ++j) {
    match_.iScore[j] = 0;
    match_.iRoundStartScore[j] = 0;
    match_.iPlayerRound[j] = 0;
    match_.iAwardCount[j].fill(0);
    match_.iMarkTotal[j].fill(0);
    d.lblPlayerCount[j].SetFontSize(64);
  }
  match_.stats = MatchStatistics{};
  match_.ResetMatchHistory(32);
  ApplyNumLockPlay();
  Pump(0);
  tmrKeyScan.SetEnabled(true, NowMs());
  return true;
}

void Scorer::OpenTurnControls(bool utilEnabled) {
  Display& d = display_;
  d.btnMenu.SetEnabled(true);
  d.btnUtil.SetEnabled(utilEnabled);
  d.fraOptions.SetEnabled(false);
  // An iTurnDone of 0 makes the next blink tick stop blinking.
  match_.iTurnDone = 0;
  d.btnStart.SetBackColor(kColorButtonFace);
  SetScrollLock(false);
  d.lblDart.SetText("1");
  d.lblRoundScore.SetText("0");
}

void Scorer::BeginTurnHold(bool bRetry, bool firstTurn) {
  SetJudgeHold(true);
  // The judge hold lasts the configured remove time.
  tmrKeyJudge.SetInterval(settings_.Int(Setting::kRemoveTime), NowMs());
  if (!bRetry) PlaySoundById(firstTurn ? kSndStart : kSndChange);
  display_.lblFooter.SetText(PlayerLabel(match_.iPlayerNum) + ": THROW DARTS");
  const int up = match_.iPlayerNum;
  if (up != 4 && (up == iRoboPlayer || up == iRoboPlayer2)) {
    // The computer player throws: its driver waits for the judging and takes the turn.
    (up == iRoboPlayer ? bRoboTurnA : bRoboTurnB) = true;
    tmrRoboTurn.SetInterval(simulation_ ? 1 : 1000, NowMs());
    tmrRoboTurn.SetEnabled(true, NowMs());
    return;
  }
  if (settings_.On(Setting::kHoldAddChange)) {
    // With kHoldAddChange set, the program blocks for the scan time; otherwise the hold ends at
    // once.
    Sleep(settings_.Int(Setting::kScanTime));
  } else {
    TimerKeyJudge();
  }
  // The last key time is dated one scan time in the past.
  dLastKeyTime = NowMs() - settings_.Int(Setting::kScanTime);
  display_.btnStart.SetEnabled(true);
}

int Scorer::RunRoundExtend(int defaultRounds, int low, int high, const std::string& text) {
  ApplyNumLockEdit();
  const int stored = StoredRoundCount(*IniFile::Cached(IniPath(kMainIniFile)), match_.iGameKind, low, high);
  // A stored count of 0 means none was stored, so the default is offered.
  match_.iRoundCount = stored == 0 ? defaultRounds : stored;
  iDialogResult = host_.NumberPicker({GetSelectTitle(), text, low, high, match_.iRoundCount});
  int rounds = defaultRounds;
  // Only an answer within [low, high] is taken. For example, with a default of 10, bounds of 4 and
  // 1000, and an answer of 15, rounds becomes 15 and bNonStdRounds is set.
  if (iDialogResult >= low && iDialogResult <= high) {
    rounds = iDialogResult;
    match_.iRoundCount = iDialogResult;
  }
  if (rounds != defaultRounds) match_.bNonStdRounds = true;
  iPendingKey = 0;
  dLastKeyTime = NowMs();
  ApplyNumLockPlay();
  return rounds;
}

void Scorer::FinishEndGame(bool writeStats) {
  Display& d = display_;
  d.btnGameChg[0].SetVisible(true);
  d.btnGameChg[1].SetVisible(true);
  if (!settings_.On(Setting::kOptionOpe)) {
    d.chkCenter.SetVisible(true);
    d.chkEnableSingleOpe.SetVisible(true);
  }
  d.chkInputName.SetVisible(true);
  ClickBtnGameChg(kSelectMenuBack);
  bBusy = false;
  d.btnStart.SetEnabled(true);
  PostLamp('0');
  d.fraOptions.SetEnabled(true);
  // No record file is written while recordsKept_ is off, as in simulations.
  if (recordsKept_) WriteResults(writeStats);
  d.btnUtil.SetEnabled(false);
  match_.bResultShown = true;
  // The menu refresh timer starts again so that the result and menu views take turns.
  tmrMainMenuRefresh.SetEnabled(true, NowMs());
  d.picBackFrame.SetBackColor(kColorBlack);
}

// This is null when the cricket slot is empty or holds a game of another class.
CricketGame* Scorer::cricket() { return dynamic_cast<CricketGame*>(GameFor(kCricket)); }

Game* Scorer::GameFor(int kind) {
  // Kinds outside 0 to kGameKindCount give null instead of indexing out of range.
  if (kind < 0 || kind > kGameKindCount) return nullptr;
  return games_[static_cast<std::size_t>(kind)].get();
}

void Scorer::DispatchDart(const std::string& seg, int player, int round, int dart) {
  if (Game* g = GameFor(match_.iGameKind)) g->ScoreDart(seg, player, round, dart);
}

std::string Scorer::PlayerLabel(int player) const {
  // An out-of-range seat falls back to player 1's label.
  if (player < 1 || player > 4) player = 1;
  return display_.lblPlayerLabel[player].text;
}

// ---------------------------------------------------------------- outside world

void Scorer::PostLamp(int key) {
  // The USB I/O window title is looked up on the first lamp and reused after that.
  if (usbIoTitle_.empty()) usbIoTitle_ = GetUsbIoTitle();
  host_.PostKey(usbIoTitle_, key);
}

namespace {
void ApplyLock(Host& host, LockState state) {
  // The key is pressed only when the light differs from the wanted state; any other LockState
  // leaves Num Lock as it is.
  if (state == LockState::kOn && !host.IsLockKeyOn(LockKey::kNumLock)) host.PressLockKey(LockKey::kNumLock);
  if (state == LockState::kOff && host.IsLockKeyOn(LockKey::kNumLock)) host.PressLockKey(LockKey::kNumLock);
}
}  // namespace

void Scorer::ApplyNumLockPlay() { ApplyLock(host_, settings_.Lock(Setting::kNumLockStart)); }
void Scorer::ApplyNumLockEdit() { ApplyLock(host_, settings_.Lock(Setting::kNumLockEnd)); }

void Scorer::SetScrollLock(bool on) {
  if (host_.IsLockKeyOn(LockKey::kScrollLock) != on) host_.PressLockKey(LockKey::kScrollLock);
}

void Scorer::FindSoundFiles() {
  for (int i = 0; i < kSoundCount; ++i) {
    std::string& found = soundFiles_[static_cast<std::size_t>(i)];
    // Each entry is cleared first, so a sound whose file has gone reads as missing.
    found.clear();
    if (!IsSoundConfigured(soundTable_, i)) continue;
    const std::filesystem::path file = ProgramFile(SoundRelativePath(soundTable_[static_cast<std::size_t>(i)]));
    std::error_code ec;
    // The error_code overload makes a missing or unreadable file leave an empty path instead of
    // throwing.
    if (std::filesystem::is_regular_file(file, ec)) found = file.string();
  }
}

void Scorer::PlaySoundById(int soundNo) {
  // Sound switched off, an id out of range or a file not found all play nothing and post no lamp.
  if (!bSoundOn || soundNo < 0 || soundNo >= kSoundCount) return;
  const std::string& file = soundFiles_[static_cast<std::size_t>(soundNo)];
  if (file.empty()) return;
  // A nonzero lamp key for this sound is posted before it plays.
  if (const int lamp = LampKeyBeforeSound(soundNo)) PostLamp(lamp);
  const bool sync = !IsAsynchronousSound(soundNo);
  const int length = host_.PlaySoundFile(file, sync);
  // A synchronous sound holds the program for its length: input meanwhile is not seen.
  if (sync && length > 0) Sleep(length);
  // Sound ids from 3 upwards turn the lamp off after playing.
  if (soundNo >= 3) PostLamp('0');
}

}  // namespace quiverly

namespace quiverly {

double Scorer::EffectSpeed() const { return settings_.Real(Setting::kSpeed); }

void AdvanceTime(Scorer& scorer, VirtualClock& clock, std::int64_t ms) {
  // A negative ms counts as zero.
  const std::int64_t target = clock.NowMs() + (ms < 0 ? 0 : ms);
  // The clock steps to each deadline up to target and runs the ticks due there. For example, from
  // 0 with ms = 250 and only the 100 ms key scan running, the clock visits 100 and 200 and then
  // rests at 250.
  for (std::int64_t due = scorer.NextDeadline(); due >= 0 && due <= target;) {
    clock.SetMs(due);
    due = scorer.RunDueTimersThenDeadline();
  }
  clock.SetMs(target);
}

}  // namespace quiverly
