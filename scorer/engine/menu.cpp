// The menu between matches: the game table, the game selector and its option boxes, the return
// to the menu, the result screen's idle timer and the name entry.
#include <limits>

#include "common/ini_file.h"
#include "common/numbers.h"
#include "common/program_folder.h"
#include "common/segments.h"
#include "common/titles.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/dialogs/confirmations.h"
#include "scorer/engine/games/game.h"
#include "scorer/engine/options/base_settings.h"
#include "scorer/engine/options/segment_enable.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

// Reads the game's 'X' option key, the key WriteGameOptions writes iRoundCount to.
int StoredRoundCount(const IniFile& ini, int kind, int low, int high) {
  // 0, and anything outside the dialog's range, stands for the game's own round count.
  return SettingInt(LeadingNumber(ReadIniValue(ini, "GAMETYPE", GameOptionKey(kind, 'X'))), low, high, 0);
}

namespace {
bool StoredCheck(const IniFile& ini, int kind, char slot) {
  // A box reads as checked only when its stored value starts with the number 1; a missing or other
  // value leaves it unchecked.
  return LeadingNumber(ReadIniValue(ini, "GAMETYPE", GameOptionKey(kind, slot))) == 1;
}
// Colours are 32-bit numbers; anything else reads as no colour.
std::int32_t ColorSetting(const std::string& text) {
  return SettingInt(LeadingNumber(text), std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::max(), 0);
}
// Boxes that follow the number of players, as the game's menu rules say.
void EnableBoxesForPlayers(Display& d, const MenuRules& rules, int players) {
  // Only boxes whose range has a least above 0 follow the player count; the others keep their
  // enabled state.
  for (int i = 0; i < 6; ++i) {
    const PlayerRange range = rules.boxPlayers[static_cast<std::size_t>(i)];
    if (range.least > 0) d.chkOption[i].SetEnabled(players >= range.least && players <= range.most);
  }
}
}  // namespace

// Positions outside 1..kMenuPositions read as 0, and a game at position 0 appears nowhere on the
// menu.
void Scorer::LoadGameTable() {
  const std::shared_ptr<const IniFile> file = IniFile::Cached(IniPath(kMainIniFile));
  const IniFile& ini = *file;
  std::array<int, 16> position{};
  for (int kind = 1; kind <= kGameKindCount; ++kind) {
    const std::string x(FindGame(kind)->keyName);
    const std::size_t k = static_cast<std::size_t>(kind);
    position[k] = SettingInt(LeadingNumber(ReadIniValue(ini, "GAMETYPE", "IDX_GAME_" + x)), 1, kMenuPositions, 0);
    lGameForeColor[k] = ColorSetting(ReadIniValue(ini, "GAMETYPE", "FC_GAME_" + x));
    lGameBackColor[k] = ColorSetting(ReadIniValue(ini, "GAMETYPE", "BC_GAME_" + x));
  }
  // The table is cleared first, so a position no game claims in this load stays empty.
  iMenuGame.fill(0);
  // When two games claim one position, the one later in GameLoadOrder keeps it.
  for (int kind : GameLoadOrder()) {
    const int p = position[static_cast<std::size_t>(kind)];
    // A position outside the menu puts the game nowhere.
    if (p >= 1 && p <= kMenuPositions) iMenuGame[static_cast<std::size_t>(p)] = kind;
  }
}

// Keys by slot: '0'..'5' the six boxes, 'X' the round count, '7' the round extension and '6' the
// list index. A list with nothing chosen writes 0.
void Scorer::WriteGameOptions(IniFile& ini) const {
  std::vector<std::pair<std::string, std::string>> values;
  for (int i = 0; i < 6; ++i)
    values.emplace_back(GameOptionKey(match_.iGameKind, static_cast<char>('0' + i)), display_.chkOption[i].checked ? "1" : "0");
  values.emplace_back(GameOptionKey(match_.iGameKind, 'X'), std::to_string(match_.iRoundCount));
  values.emplace_back(GameOptionKey(match_.iGameKind, '7'), display_.chkRoundExtend.checked ? "1" : "0");
  values.emplace_back(GameOptionKey(match_.iGameKind, '6'),
                      std::to_string(display_.cboOption.listIndex < 0 ? 0 : display_.cboOption.listIndex));
  WriteIniValues(ini, "GAMETYPE", values);
}

// The file is loaded whole, only this game's GAMETYPE keys are changed, and all of it is saved
// back.
void Scorer::SaveGameOptions() {
  if (!FindGame(match_.iGameKind)) return;
  IniFile ini = IniFile::Load(IniPath(kMainIniFile));
  WriteGameOptions(ini);
  ini.Save(IniPath(kMainIniFile));
}

// The list index is not read here; ClickBtnGameChg restores it in the stored and computer-change
// modes.
void Scorer::LoadGameOptions() {
  if (!FindGame(match_.iGameKind)) return;
  const std::shared_ptr<const IniFile> file = IniFile::Cached(IniPath(kMainIniFile));
  const IniFile& ini = *file;
  for (int i = 0; i < 6; ++i) display_.chkOption[i].SetChecked(StoredCheck(ini, match_.iGameKind, static_cast<char>('0' + i)));
  display_.chkRoundExtend.SetChecked(StoredCheck(ini, match_.iGameKind, '7'));
  match_.iRoundCount = StoredRoundCount(ini, match_.iGameKind, kMinExtendedRounds, kMaxExtendedRounds);
}

void Scorer::ClickBtnGameChg(int mode) {
  if (mode < kSelectPrevious || mode > kSelectRoboChanged) return;
  Display& d = display_;
  // Stepping games while a result shows closes it first: the result ticks reset, the hold box is
  // unchecked and hidden, and the menu blink restarts.
  if ((mode == kSelectPrevious || mode == kSelectNext) && (match_.bResultShown || iResultTicks != 0)) {
    iResultTicks = 0;
    d.chkStatsHold.SetChecked(false);
    d.chkStatsHold.SetVisible(false);
    d.btnDispAnother.SetVisible(false);
    match_.bResultShown = false;
    match_.iTurnDone = 0;
    tmrBlink.SetEnabled(true, NowMs());
    d.picBackFrame.SetVisible(false);
    d.lblRanking.SetVisible(false);
    d.btnStart.SetEnabled(true);
  }
  if (mode == kSelectPrevious || mode == kSelectNext) {
    // With ROBO checked the boxes may hold values forced by the computer rules, and those are not
    // saved.
    if (!d.chkRobo.checked) SaveGameOptions();
    // At most one round of the selector: with no game on the menu the current game stays.
    int pos = iMenuPos;
    for (int step = 0; step < kGameKindCount; ++step) {
      // Empty positions are skipped and the search wraps around. Example: only positions 3 and 7
      // filled and the selector at 7. Next tries 8 onward, wraps to 1, and settles on 3.
      pos = mode == kSelectNext ? (pos >= kGameKindCount ? 1 : pos + 1) : (pos <= 1 ? kGameKindCount : pos - 1);
      if (iMenuGame[static_cast<std::size_t>(pos)] != 0) {
        iMenuPos = pos;
        match_.iGameKind = iMenuGame[static_cast<std::size_t>(pos)];
        break;
      }
    }
    LoadGameOptions();
  }
  // If the stored game sits on no menu position, iMenuPos keeps its old value.
  if (mode == kSelectStored) {
    match_.iGameKind = settings_.Int(Setting::kLastGame);
    for (int p = 1; p <= kGameKindCount; ++p)
      if (iMenuGame[static_cast<std::size_t>(p)] == match_.iGameKind) {
        iMenuPos = p;
        break;
      }
    const int players = settings_.Int(Setting::kPlayers);
    for (int i = 1; i <= 4; ++i) d.optPlayers[i].SetChecked(i == players);
    d.chkAwards.SetChecked(settings_.On(Setting::kAwardsShown));
    d.chkSound.SetChecked(settings_.On(Setting::kSoundOn));
    bSoundOn = d.chkSound.checked;
    d.chkDispTotal.SetChecked(settings_.On(Setting::kDispMaxRound));
    d.chkInputName.SetChecked(settings_.On(Setting::kInputName));
  }
  std::array<bool, 6> stored{};
  bool storedExtend = false;
  // The loaded box values are kept aside because ApplyOptionCaptions below can clear or force
  // boxes; they are put back after it.
  if (mode == kSelectStored || mode == kSelectRoboChanged) {
    LoadGameOptions();
    const std::shared_ptr<const IniFile> ini = IniFile::Cached(IniPath(kMainIniFile));
    // The stored list index is clamped to 0..5, with 0 when unreadable, and applied only to games
    // that have a list.
    const int list = SettingInt(LeadingNumber(ReadIniValue(*ini, "GAMETYPE", GameOptionKey(match_.iGameKind, '6'))), 0, 5, 0);
    if (!GameMenuRules(match_.iGameKind).optionList.empty()) d.cboOption.SetListIndex(list);
    for (int i = 0; i < 6; ++i) stored[static_cast<std::size_t>(i)] = d.chkOption[i].checked;
    storedExtend = d.chkRoundExtend.checked;
  }
  // While a match runs only the label colours change and the players frame hides; the rest of the
  // menu is left as it is.
  if (mode == kSelectMatchRunning) {
    d.lblGameType.SetForeColor(kColorAppWorkspace);
    d.lblGameType.SetBackColor(kColorButtonFace);
    d.fraPlayers.SetVisible(false);
    return;
  }
  d.fraPlayers.SetVisible(true);
  if (FindGame(match_.iGameKind)) {
    d.lblGameType.SetForeColor(lGameForeColor[static_cast<std::size_t>(match_.iGameKind)]);
    d.lblGameType.SetBackColor(lGameBackColor[static_cast<std::size_t>(match_.iGameKind)]);
  }
  UpdateRoboChoice();
  ApplyOptionCaptions(mode);
  // The restored values come first, and then the computer rules override them. Boxes that are not
  // free take the computer's checked value, and the round extension is switched off.
  if (mode == kSelectStored || mode == kSelectRoboChanged) {
    for (int i = 0; i < 6; ++i) d.chkOption[i].SetChecked(stored[static_cast<std::size_t>(i)]);
    d.chkRoundExtend.SetChecked(storedExtend);
    int players = 1;
    for (int i = 1; i <= 4; ++i)
      if (d.optPlayers[i].checked) players = i;
    // A computer opponent counts only with one or two players.
    const bool robo = d.chkRobo.checked && players <= 2;
    const ComputerOptions& computer = GameMenuRules(match_.iGameKind).computer;
    if (robo && computer.allowed) {
      for (int i = 0; i < 6; ++i) {
        d.chkOption[i].SetEnabled(computer.free.Has(i));
        if (!computer.free.Has(i)) d.chkOption[i].SetChecked(computer.checked.Has(i));
      }
      d.chkRoundExtend.SetChecked(false);
      d.chkRoundExtend.SetEnabled(false);
    }
  }
}

// A "---" caption marks an unused box, which is disabled and unchecked unless keptWhenDisabled
// keeps its check. The steps run in a fixed order: captions, player ranges, always-checked boxes,
// round extension, option list, and last the computer rules, whose settings therefore win.
void Scorer::ApplyOptionCaptions(int /*index*/) {
  Display& d = display_;
  const GameInfo* game = FindGame(match_.iGameKind);
  const MenuRules& rules = GameMenuRules(match_.iGameKind);
  d.lblGameType.SetText(game ? std::string(game->label) : std::string());
  int players = 1;
  for (int i = 1; i <= 4; ++i)
    if (d.optPlayers[i].checked) players = i;
  for (int i = 0; i < 6; ++i) {
    Control& box = d.chkOption[i];
    const std::string_view caption = game ? game->optionCaptions[static_cast<std::size_t>(i)] : "---";
    box.SetText(caption);
    const bool none = caption == "---";
    box.SetEnabled(!none);
    if (none && !rules.keptWhenDisabled.Has(i)) box.SetChecked(false);
  }
  EnableBoxesForPlayers(d, rules, players);
  for (int i = 0; i < 6; ++i)
    if (rules.alwaysChecked.Has(i)) d.chkOption[i].SetChecked(true);
  const bool extend = game && game->roundExtendEnabled;
  d.chkRoundExtend.SetEnabled(extend);
  if (!extend) d.chkRoundExtend.SetChecked(false);
  if (!rules.optionList.empty()) {
    d.cboOption.items.assign(rules.optionList.begin(), rules.optionList.end());
    // A list index outside 0..5 falls back to the first item.
    if (d.cboOption.listIndex < 0 || d.cboOption.listIndex > 5) d.cboOption.SetListIndex(0);
    d.cboOption.SetVisible(true);
    d.cboOption.Touch();
  } else {
    d.cboOption.SetVisible(false);
  }
  if (d.chkRobo.checked && rules.computer.allowed) {
    for (int i = 0; i < 6; ++i) {
      if (rules.computer.free.Has(i)) continue;
      d.chkOption[i].SetEnabled(false);
      d.chkOption[i].SetChecked(rules.computer.checked.Has(i));
    }
    d.chkRoundExtend.SetChecked(false);
    d.chkRoundExtend.SetEnabled(false);
  }
}

// Every call resets iRoboPlayer to 4 and iRoboLevel to 0, whatever the ROBO box shows.
void Scorer::UpdateRoboChoice() {
  int players = 1;
  for (int i = 1; i <= 4; ++i)
    if (display_.optPlayers[i].checked) players = i;
  const bool allowed = GameMenuRules(match_.iGameKind).computer.allowed && players <= 2;
  display_.chkRobo.SetVisible(allowed);
  display_.chkRobo.SetEnabled(allowed);
  if (!allowed) display_.chkRobo.SetChecked(false);
  iRoboPlayer = 4;
  iRoboLevel = 0;
}

// The four player buttons act as one choice: only the given count stays checked.
void Scorer::ClickOptPlayers(int index) {
  if (index < 1 || index > 4) return;
  for (int i = 1; i <= 4; ++i) display_.optPlayers[i].SetChecked(i == index);
  display_.fraOptions.SetEnabled(true);
  UpdateRoboChoice();
  EnableBoxesForPlayers(display_, GameMenuRules(match_.iGameKind), index);
}

// The options frame stays disabled while the group rules are applied.
void Scorer::ClickChkOption(int index) {
  if (index < 0 || index > 5) return;
  Display& d = display_;
  d.fraOptions.SetEnabled(false);
  for (const OptionGroup& group : GameMenuRules(match_.iGameKind).groups) {
    if (!group.boxes.Has(index)) continue;
    bool any = false;
    for (int g = 0; g < 6; ++g) {
      if (!group.boxes.Has(g)) continue;
      // Inside a group, checking one box unchecks the others in that group.
      if (g != index && d.chkOption[index].checked) d.chkOption[g].SetChecked(false);
      any = any || d.chkOption[g].checked;
    }
    // In a keepOne group, unchecking the last checked box checks it again. Example: group {0,1},
    // only box 0 checked; unchecking 0 leaves none, so 0 is checked again.
    if (group.keepOne && !any) d.chkOption[index].SetChecked(true);
  }
  d.fraOptions.SetEnabled(true);
}

void Scorer::ShowMainMenu() {
  Display& d = display_;
  // iPlayerNum 0 marks that no match is running, which InputKeyState and TimerMainMenuRefresh
  // read.
  match_.iPlayerMax = 2;
  match_.iPlayerNum = 0;
  ChangeMenuPicture();
  d.picBackFrame.SetVisible(false);
  d.picBackFrame.SetBackColor(kColorBlack);
  tmrMainMenuRefresh.SetEnabled(true, NowMs());
  d.btnDispAnother.SetVisible(false);
  d.imgEffect[0].SetBackColor(kColorBlack);
  d.imgEffect[0].SetVisible(false);
  for (int i = 0; i <= 3; ++i) d.lblHeader[i].SetVisible(false);
  for (int i = 1; i <= 3; ++i) d.lblCount[i].SetVisible(false);
  for (Control* c : {&d.lblFooter, &d.lblScore, &d.lblRoundScore, &d.lblRound, &d.lblDart, &d.lblShootAt})
    c->SetVisible(false);
  for (int i = 1; i <= 4; ++i) {
    d.lblPlayerCount[i].SetVisible(false);
    d.lblPlayerLabel[i].SetVisible(false);
  }
  d.lblPrediction[0].SetVisible(false);
  d.lblPrediction[1].SetVisible(false);
  d.btnGameChg[0].SetVisible(true);
  d.btnGameChg[1].SetVisible(true);
  if (!settings_.On(Setting::kOptionOpe)) {
    d.chkCenter.SetVisible(true);
    d.chkEnableSingleOpe.SetVisible(true);
  }
  d.chkInputName.SetVisible(true);
  d.fraOptions.SetEnabled(true);
  // kSelectMenuBack runs only the common part of ClickBtnGameChg: the players frame is shown, and
  // the colours, computer choice and captions are set again.
  ClickBtnGameChg(kSelectMenuBack);
  d.btnStart.SetEnabled(true);
  PostLamp('0');
  d.btnMenu.SetEnabled(false);
  d.btnUtil.SetEnabled(false);
}

// The two menu pictures alternate; the very first change after start-up is silent.
void Scorer::ChangeMenuPicture() {
  iMenuPicture = iMenuPicture == 1 ? 2 : 1;
  if (bFirstMenuPicture) {
    bFirstMenuPicture = false;
    return;
  }
  PlaySoundById(iMenuPicture == 1 ? kSndEnterCoin : kSndSelect);
}

// The first tick only enables EXIT and stretches the interval to 30 s.
void Scorer::TimerMainMenuRefresh() {
  Display& d = display_;
  if (!d.btnExit.enabled) {
    d.btnExit.SetEnabled(true);
    tmrMainMenuRefresh.SetInterval(30000, NowMs());
    return;
  }
  const bool resultUp = match_.bResultShown || iResultTicks != 0;
  if (!resultUp && d.picBackFrame.visible) return;  // a match runs
  if (!resultUp && match_.iPlayerNum != 0) return;
  // The result closes on the tick that finds iResultTicks at 2. With 30 s ticks it stays about 60
  // to 90 s, and with the hold box checked it stays, the counter resting at 3.
  if (resultUp) {
    const int before = iResultTicks;
    iResultTicks = std::min(before + 1, 3);
    if (before < 2 || d.chkStatsHold.checked) return;
  }
  iResultTicks = 0;
  d.chkStatsHold.SetChecked(false);
  d.chkStatsHold.SetVisible(false);
  d.btnDispAnother.SetVisible(false);
  d.picBackFrame.SetVisible(false);
  match_.bResultShown = false;
  if (d.lblRanking.visible && resultScreen_) resultScreen_->UpdateRankings(false, true);
  // With no match and no result, each tick changes the menu picture and plays its sound.
  ChangeMenuPicture();
  match_.iTurnDone = 0;
  tmrBlink.SetEnabled(true, NowMs());
}

void Scorer::ClickBtnMenu() {
  Display& d = display_;
  // EXIT and MENU stay disabled while the click is handled, and every path enables them again.
  d.btnExit.SetEnabled(false);
  d.btnMenu.SetEnabled(false);
  Pump(0);
  if (match_.bResultShown || iResultTicks != 0) CloseResultScreen(false);
  // An enabled options frame means the menu is up, and then the button opens tmp.txt, in the
  // configured viewer or else as a document.
  if (d.fraOptions.enabled) {
    const std::string path = ProgramFile("tmp.txt").string();
    const std::string viewer = settings_.Text(Setting::kViewer);
    if (!viewer.empty()) host_.StartProgram(viewer, {path});
    else host_.OpenDocument(path);
  } else {
    // The return is confirmed only past the first moment of a match and with iRoboPlayer2 at 4.
    // Refusing keeps the match and drops the pending key.
    if (MatchPastFirstMoment() && iRoboPlayer2 == 4) {
      if (!Confirm(Confirmation::kMenuReturn)) {
        iPendingKey = 0;
        dLastKeyTime = NowMs();
        d.btnExit.SetEnabled(true);
        d.btnMenu.SetEnabled(true);
        return;
      }
    }
    // The abort flag and the computer driver's abort come before the menu is rebuilt.
    bAbortMatch = true;
    roboDriver_.Abort();
    ShowMainMenu();
    d.btnStart.SetBackColor(kColorButtonFace);
    match_.iTurnDone = 0;
    tmrBlink.SetEnabled(true, NowMs());
  }
  d.btnExit.SetEnabled(true);
  d.btnMenu.SetEnabled(true);
  Pump(0);
}

void Scorer::ClickBtnUtil() {
  // The round reset belongs to the games that can take a turn back (Zero-One and Cricket);
  // every other game ignores the button.
  if (bRoboTurnA || bRoboTurnB) return;
  Game* game = GameFor(match_.iGameKind);
  if (!game || !game->HasRoundReset() || match_.iPlayerNum == 0) return;
  const bool veryStart = match_.iPlayerNum == 1 && match_.iRound == 1 && match_.iDartCount == 0;
  // At the very start of a match of two or more players without a computer, the button opens the
  // handicap set-up instead of a round reset. A true result from SetUpHandicap swaps the names of
  // players 1 and 2.
  if (veryStart && match_.iPlayerMax > 1 && iRoboPlayer == 4 && iRoboPlayer2 == 4) {
    if (bOptionsOpen) return;
    ApplyNumLockEdit();
    iPendingKey = 0;
    dLastKeyTime = NowMs();
    bool swap = false;
    OpenOptionsWindow([&] { swap = game->SetUpHandicap(); });
    if (swap) {
      std::swap(match_.strPlayerName[1], match_.strPlayerName[2]);
      display_.lblPlayerLabel[1].SetText(match_.strPlayerName[1]);
      display_.lblPlayerLabel[2].SetText(match_.strPlayerName[2]);
      // The footer is rewritten only while it shows the throw prompt, so it names the new player
      // 1.
      if (display_.lblFooter.text.ends_with(": THROW DARTS"))
        display_.lblFooter.SetText(PlayerLabel(match_.iPlayerNum) + ": THROW DARTS");
    }
    iPendingKey = 0;
    dLastKeyTime = NowMs();
    ApplyNumLockPlay();
    return;
  }
  const bool reset = Confirm(Confirmation::kRoundReset);
  iPendingKey = 0;
  dLastKeyTime = NowMs();
  if (!reset) return;
  // The player is taken before the reset, and that player's count label is refreshed after
  // StartTurn and AfterFixScore.
  const int player = match_.iPlayerNum;
  game->ResetRound();
  game->StartTurn(true);
  AfterFixScore("", 0);
  display_.lblPlayerCount[player].SetText(std::to_string(match_.iScore[player]));
}

void Scorer::DblClickLblMessage() {
  if (display_.fraPlayers.visible) display_.fraEffect.SetVisible(!display_.fraEffect.visible);
  else display_.fraEffect.SetVisible(false);
}

// Refuses to nest: returns false without showing anything when a window is already open. While one
// is open every segment is enabled.
bool Scorer::OpenOptionsWindow(const std::function<void()>& show) {
  if (bOptionsOpen) return false;
  bOptionsOpen = true;
  keyCodes_.iSegEnabled.fill(kSegmentEnabled);
  show();
  bOptionsOpen = false;
  return true;
}

void Scorer::DblClickLblGameType() {
  if (bOptionsOpen) return;
  iPendingKey = 0;
  dLastKeyTime = NowMs();
  ApplyNumLockEdit();
  BaseSettingsWindow window;
  window.SetUpWindow2(IniFile::Load(IniPath(kMainIniFile)));
  OpenOptionsWindow([&] { host_.ShowBaseSettingsWindow(window); });
  if (window.Closed()) {
    // The window wrote QUIVERLY.ini; the values marked so are taken now, the rest at the next start.
    const auto& fields = BaseSettingFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!fields[i].takenAtOnce) continue;
      // Each field marked takenAtOnce is matched to its setting by section and key; a field with
      // no matching setting is skipped.
      for (const SettingSpec& spec : SettingTable())
        if (std::string_view(spec.section) == fields[i].section && std::string_view(spec.key) == fields[i].key)
          settings_.Set(spec.id, window.StoredValue(i));
    }
    LoadSettings();
    bLastRound = settings_.On(Setting::kLastRound);
  }
  if (!settings_.On(Setting::kOptionOpe)) {
    display_.chkCenter.SetVisible(true);
    display_.chkEnableSingleOpe.SetVisible(true);
  }
  iPendingKey = 0;
  dLastKeyTime = NowMs();
  ApplyNumLockPlay();
}

void Scorer::ClickBtnSetting() { DblClickLblGameType(); }

void Scorer::ClickBtnSpecial() {
  if (bOptionsOpen) return;
  iPendingKey = 0;
  dLastKeyTime = NowMs();
  SegmentEnableWindow window(host_);
  OpenOptionsWindow([&] {
    host_.ShowSegmentWindow(window);
    // The segment choices are applied inside the call, after OpenOptionsWindow has enabled every
    // segment; applied earlier, that fill would overwrite them.
    if (window.Closed()) window.ApplyTo(keyCodes_);
  });
  iPendingKey = 0;
  dLastKeyTime = NowMs();
}

void Scorer::DblClickLblPlayerLabel(int index) {
  // The index carries flags: +100 from a key down, as LatchKey passes 101, and +10 to allow the
  // second computer seat. So 111 means player 1 with the second computer seat allowed.
  if (index > 100) index -= 100;
  bool allowSecondRobo = false;
  if (index > 10) {
    index -= 10;
    allowSecondRobo = true;
  }
  if (index < 1 || index > 4 || bNameEntryOpen) return;
  // With fewer than four players, the computer's seat cannot be renamed, nor can the second
  // computer seat without the +10 flag.
  if (match_.iPlayerMax < 4) {
    if (index == iRoboPlayer) return;
    if (index == iRoboPlayer2 && !allowSecondRobo) return;
  }
  ApplyNumLockEdit();
  iPendingKey = 0;
  dLastKeyTime = NowMs();
  NameEntryRequest request;
  request.focusRow = index;
  request.playerMax = match_.iPlayerMax;
  request.swapButton = match_.iPlayerMax == 2 && iRoboPlayer == 4;
  // Against ROBO the other seat may be a second computer player.
  request.offerRoboNames = allowSecondRobo && iRoboPlayer != 4;
  for (int r = 1; r <= 4; ++r) request.rowEnabled[static_cast<std::size_t>(r)] = r <= match_.iPlayerMax && r != iRoboPlayer;
  request.names = match_.strPlayerName;
  // The computer's label is kept aside because the loop after the window writes the names over
  // every label; it is then put back.
  const std::string roboLabel = iRoboPlayer >= 1 && iRoboPlayer <= 2 ? display_.lblPlayerLabel[iRoboPlayer].text : "";
  const NameEntryResult result = RunNameEntry(request);
  for (int p = 1; p <= match_.iPlayerMax; ++p) display_.lblPlayerLabel[p].SetText(match_.strPlayerName[static_cast<std::size_t>(p)]);
  if (iRoboPlayer >= 1 && iRoboPlayer <= 2) display_.lblPlayerLabel[iRoboPlayer].SetText(roboLabel);
  if (result.swapNames) {
    std::swap(match_.strPlayerName[1], match_.strPlayerName[2]);
    display_.lblPlayerLabel[1].SetText(match_.strPlayerName[1]);
    display_.lblPlayerLabel[2].SetText(match_.strPlayerName[2]);
    if (display_.lblFooter.visible)
      display_.lblFooter.SetText(PlayerLabel(match_.iPlayerNum == 0 ? 1 : match_.iPlayerNum) + ": THROW DARTS");
  }
  ApplyNumLockPlay();
}

NameEntryResult Scorer::RunNameEntry(const NameEntryRequest& request) {
  bNameEntryOpen = true;
  const NameEntryResult result = host_.NameEntry(request);
  bNameEntryOpen = false;
  iPendingKey = 0;
  dLastKeyTime = NowMs();
  for (int i = 1; i <= 24; ++i) {
    std::string name = result.names[static_cast<std::size_t>(i)];
    // Names go into a comma-separated log: a comma or a quote cannot be part of one.
    std::erase_if(name, [](char c) { return c == ',' || c == '"'; });
    // An empty name leaves players 1..4 with their old names, while entries 5..24 take even an
    // empty one.
    if (!name.empty() || i > 4) match_.strPlayerName[static_cast<std::size_t>(i)] = name;
  }
  return result;
}

// ---------------------------------------------------------------- segment keys as menu commands

void Scorer::ToggleCheck(Control& box, void (Scorer::*handler)()) {
  if (!box.enabled) return;
  box.SetChecked(!box.checked);
  if (handler) (this->*handler)();
}

void Scorer::SelectMenuPosition(int position) {
  if (position < 1 || position > kMenuPositions || iMenuGame[static_cast<std::size_t>(position)] == 0) return;
  // Steps forward one game at a time, at most kGameKindCount steps. Each step saves and loads
  // options as a NEXT click does.
  for (int step = 0; step < kGameKindCount && iMenuPos != position; ++step) ClickBtnGameChg(kSelectNext);
}

void Scorer::MenuCommand(int keyCode) {
  Display& d = display_;
  // PLY, RST and GAM work in every state and switch the centre box off; the other segment keys act
  // only while it is off and kOptionOpe is off.
  auto diddleOff = [&] {
    d.chkCenter.SetChecked(false);
    ClickChkCenter();
  };
  auto nextPlayers = [&] {
    int players = 1;
    for (int i = 1; i <= 4; ++i)
      if (d.optPlayers[i].checked) players = i;
    // The player count cycles 1→2→3→4→1.
    ClickOptPlayers(players % 4 + 1);
  };
  if (keyCodes_.Is(keyCode, kIdxPLY)) {
    nextPlayers();
    diddleOff();
    return;
  }
  if (keyCodes_.Is(keyCode, kIdxRST)) {
    if (d.chkRobo.visible) ToggleCheck(d.chkRobo, &Scorer::ClickChkRobo);
    diddleOff();
    return;
  }
  if (keyCodes_.Is(keyCode, kIdxGAM)) {
    ClickBtnGameChg(kSelectNext);
    diddleOff();
    return;
  }
  if (bMiddleForDiddle || settings_.On(Setting::kOptionOpe)) return;
  const std::string code(keyCodes_.SegmentForKey(keyCode).value_or(""));
  const char ring = SegmentRing(code);
  const int n = SegmentNumber(code);
  auto press = [&](Control& button, void (Scorer::*handler)()) {
    if (button.enabled && button.visible) (this->*handler)();
  };
  // The inner bull only switches the centre box on, and only with kDblOpe.
  if (code == kSegInnerBull) {
    if (settings_.On(Setting::kDblOpe)) {
      d.chkCenter.SetChecked(true);
      ClickChkCenter();
    }
    return;
  }
  if (ring == 'D') {
    switch (n) {
      case 1: case 2: case 3: case 4: ClickOptPlayers(n); break;
      case 5: if (d.fraPlayers.visible) nextPlayers(); break;
      case 6: ClickBtnGameChg(kSelectNext); break;
      case 11: ClickBtnGameChg(kSelectPrevious); break;
      case 7: press(d.btnSetting, &Scorer::ClickBtnSetting); break;
      case 8: press(d.btnDirectInput, &Scorer::DblClickMainWindow); break;
      case 9: press(d.btnStats, &Scorer::ClickBtnStats); break;
      case 10: press(d.btnHelp, &Scorer::ClickBtnHelp); break;
      case 12: ToggleCheck(d.chkStatsHold, nullptr); break;
      case 14: if (d.chkRobo.visible) ToggleCheck(d.chkRobo, &Scorer::ClickChkRobo); break;
      case 20: ToggleCheck(d.chkEnableSingleOpe, nullptr); break;
      default: break;
    }
    return;
  }
  // A treble selects the menu position of its number; an empty or out-of-range position does
  // nothing.
  if (ring == 'T') {
    SelectMenuPosition(n);
    return;
  }
  if (ring == 'S' && d.chkEnableSingleOpe.checked) {
    auto option = [&](int i) {
      if (!d.chkOption[i].enabled) return;
      d.chkOption[i].SetChecked(!d.chkOption[i].checked);
      ClickChkOption(i);
    };
    // Singles map to boxes out of order: S1→0, S2→1, S6→2, S3→3, S7→4, S5→5.
    switch (n) {
      case 1: option(0); break;
      case 2: option(1); break;
      case 3: option(3); break;
      case 5: option(5); break;
      case 6: option(2); break;
      case 7: option(4); break;
      case 4: ToggleCheck(d.chkRoundExtend, nullptr); break;
      case 8:
        // The list cycles: with 3 items, index 2 goes back to 0.
        if (d.cboOption.enabled && d.cboOption.visible && !d.cboOption.items.empty())
          d.cboOption.SetListIndex((d.cboOption.listIndex + 1) % static_cast<int>(d.cboOption.items.size()));
        break;
      case 10: ToggleCheck(d.chkDispTotal, nullptr); break;
      case 11: ToggleCheck(d.chkAwards, nullptr); break;
      case 12: ToggleCheck(d.chkSound, &Scorer::ClickChkSound); break;
      case 13: ToggleCheck(d.chkInputName, nullptr); break;
      case 14: ToggleCheck(d.chkCenter, &Scorer::ClickChkCenter); break;
      case 9: if (d.btnSpecial.enabled) ClickBtnSpecial(); break;
      default: break;
    }
  }
}

// ---------------------------------------------------------------- small handlers

void Scorer::ClickChkSound() { bSoundOn = display_.chkSound.checked; }
void Scorer::ClickChkCenter() { bMiddleForDiddle = display_.chkCenter.checked; }
void Scorer::ClickChkRobo() { ClickBtnGameChg(kSelectRoboChanged); }

void Scorer::ClickBtnStats() {
  // The tool is installed beside the scorer; it finds the log in the shared program folder itself.
  host_.StartProgram(CompanionProgram("tallybook").string(), {display_.lblPlayerLabel[1].text});
}

void Scorer::ClickBtnDispAnother() {
  // The statistics screen switches to the view opposite the current one, and focus then returns to
  // START if it is enabled.
  if (resultScreen_) resultScreen_->ShowStatsScreen(!bAltView);
  if (display_.btnStart.enabled) {
    display_.btnDispAnother.focused = false;
    display_.btnDispAnother.Touch();
    display_.btnStart.focused = true;
    display_.btnStart.Touch();
  }
}

void Scorer::ClickBtnHelp() { host_.OpenDocument((ProgramFolder() / "HELP" / "QUIVHELP.html").string()); }

void Scorer::DblClickMainWindow() {
  // On the menu this shows the rankings when the effect frame is hidden. In a match, direct size 0
  // toggles the on-screen pad, and any other size opens or closes the external pad program.
  if (display_.fraPlayers.visible) {
    if (!display_.fraEffect.visible) {
      display_.lblRanking.opaque = false;
      display_.lblRanking.Touch();
      if (resultScreen_) resultScreen_->UpdateRankings(false, true);
    }
  } else if (match_.iPlayerNum != 0 && settings_.Int(Setting::kDirectSize) == 0) {
    display_.fraDirectInput.SetVisible(!display_.fraDirectInput.visible);
  } else if (match_.iPlayerNum != 0) {
    display_.fraDirectInput.SetVisible(false);
    const std::string pad = GetInputPadTitle();
    if (host_.WindowExists(pad)) host_.PostClose(pad);
    else host_.StartProgram(CompanionProgram("padlink").string(), {});
  }
  // START stays the button that the board's keys and the Enter key press.
  FocusBtnStart();
}

void Scorer::FocusBtnStart() {
  if (!display_.btnStart.enabled) return;
  display_.btnStart.focused = true;
  display_.btnStart.Touch();
}

}  // namespace quiverly

namespace quiverly {

void Scorer::ClickSegmentButton(int index, bool pumpAround) {
  if (index < 0 || index >= kKeyCodeCount) return;
  // The direct-input frame stays disabled while the key is judged. pumpAround lets pending events
  // run before and after it.
  display_.fraDirectInput.SetEnabled(false);
  if (pumpAround) Pump(0);
  InputKeyEvent(keyCodes_.iKeyCode[static_cast<std::size_t>(index)], 0);
  if (pumpAround) Pump(0);
  display_.fraDirectInput.SetEnabled(true);
}

}  // namespace quiverly
