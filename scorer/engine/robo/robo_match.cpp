// Setting up a match against the computer opponent: its tables, its seat, a second computer
// player named in the other seat, and the level and type dialogs.
#include <cctype>

#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/titles.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/dialogs/dialog_box.h"
#include "scorer/engine/robo/robo_settings.h"
#include "scorer/engine/scorer.h"

namespace quiverly {
namespace {

constexpr const char* kRoboIni = "ROBO.ini";
constexpr std::string_view kSecondRoboName = "*ROBO LV";
constexpr int kTypeDialogPauseMs = 500;

}  // namespace

bool Scorer::SetUpComputerOpponent() {
  Display& d = display_;
  // An edit takes effect at the next match. The same file as last time gives the same tables and
  // messages, so its tables are kept.
  const std::shared_ptr<const IniFile> ini = CurrentRoboIni();
  if (ini != roboIni_) {
    roboIni_ = ini;
    roboIniErrors_ = LoadRoboLevels(*ini, random_, roboState.settings);
    roboLevels_ = roboState.settings;
  } else {
    const RoboSettings kept = roboLevels_;
    roboState.settings.dLevelZeroOne = kept.dLevelZeroOne;
    roboState.settings.dLevelCricket = kept.dLevelCricket;
    roboState.settings.dBlurZeroOne = kept.dBlurZeroOne;
    roboState.settings.dBlurCricket = kept.dBlurCricket;
    roboState.settings.dServiceZeroOne = kept.dServiceZeroOne;
    roboState.settings.dServiceCricket = kept.dServiceCricket;
    roboState.settings.bLevel7TStyle = DrawLevel7Style(random_);
  }
  for (const RoboIniError& e : roboIniErrors_) host_.MessageBox(e.title, e.text);
  match_.iPlayerMax = 2;
  iRoboPlayer = d.optPlayers[1].checked ? 2 : 1;
  const int human = 3 - iRoboPlayer;
  std::string name = settings_.Text(Setting::kDefName1);
  if (name.empty()) name = "PLAYER1";
  match_.strPlayerName[static_cast<std::size_t>(human)] = name;
  d.lblPlayerLabel[human].SetText(name);
  if (d.chkInputName.checked) DblClickLblPlayerLabel(10 + human);
  name = match_.strPlayerName[static_cast<std::size_t>(human)];
  if (name.starts_with(kSecondRoboName)) {
    // The other seat is thrown by a second computer player: the computer's options alone, with
    // no choice left to a person (in Cricket that keeps Cut Throat off).
    const ComputerOptions& computer = GameMenuRules(match_.iGameKind).computer;
    for (int i = 0; i < 6; ++i) d.chkOption[i].SetChecked(computer.checked.Has(i));
    d.chkRoundExtend.SetChecked(false);
    iRoboPlayer2 = human;
    const unsigned char last = static_cast<unsigned char>(name.back());
    int level = std::isdigit(last) ? last - '0' : 0;
    if (level == 0) level = 1;
    if (level > 8) level = 8;  // the tables end at level 8
    iRoboLevel2 = level;
    roboState.Seat(human).bRoboLevel8 = level == 8;
  }
  tmrRoboTurn.SetEnabled(false, NowMs());
  tmrRoboTurn.SetInterval(1000, NowMs());

  const int choice = RunRoboDialog(false);
  if (choice == 0) return false;
  std::string label;
  iRoboLevel = choice > 100 ? choice - 100 : choice;
  roboState.Seat(iRoboPlayer).bRoboLevel8 = false;
  if (choice > 100) {
    label = "ROBO LV?";
  } else if (choice == 8) {
    iRoboLevel = 7;
    roboState.Seat(iRoboPlayer).bRoboLevel8 = true;
    label = "ROBO LV8";
  } else {
    label = "ROBO LV" + std::to_string(iRoboLevel);
  }
  d.lblPlayerLabel[iRoboPlayer].SetText(label);
  match_.strPlayerName[static_cast<std::size_t>(iRoboPlayer)] = label;

  int type = 0;
  if (match_.iGameKind == kCricket && settings_.On(Setting::kRoboType)) {
    Pump(0);
    Pump(kTypeDialogPauseMs);
    type = RunRoboDialog(true);
    if (type == 0) return false;
    if (type > 100) type -= 100;
  }
  iRoboType = type;
  roboTypes_.Load(ini, type, roboState.settings);
  d.lblDebugValue.SetText(std::to_string(type));
  tmrRoboTurn.SetEnabled(false, NowMs());
  tmrRoboTurn.SetInterval(1000, NowMs());
  return true;
}

// ROBO.ini as it stands at a person's match, so an edit counts from the next match. A simulation
// reads it once, at its start: its thousands of matches a second need not look at a file that
// nobody edits meanwhile.
std::shared_ptr<const IniFile> Scorer::CurrentRoboIni() {
  if (!roboIniSeen_ || !simulation_) roboIniSeen_ = IniFile::Cached(ProgramFile(kRoboIni));
  return roboIniSeen_;
}

int Scorer::RunRoboDialog(bool typeDialog) {
  iDialogResult = 0;
  DialogBoxModel box(0);
  random_.SeedFromClock();
  std::shared_ptr<const IniFile> ini;
  if (typeDialog) {
    ini = CurrentRoboIni();
    std::array<DialogBoxModel::TypeWeights, 6> weights{};
    for (int t = 0; t <= kRoboTypes; ++t) {
      const RoboTypeWeights w = ReadRoboTypeWeights(*ini, t);
      weights[static_cast<std::size_t>(t)] = {w.open, w.close, w.push};
    }
    if (iRoboSelect < 0) iRoboSelect = settings_.Int(Setting::kRoboSelect);
    box.SetupRoboTypeDialog(GetSelectTitle(), weights, ReadTypeRandom(*ini), iRoboSelect, random_);
  } else {
    box.SetupRoboDialog(GetSelectTitle(), iLastRoboLevel, random_);
  }
  host_.ShowRoboDialog(box);
  iDialogResult = box.Result();
  iPendingKey = 0;
  dLastKeyTime = NowMs();
  if (iDialogResult == 0) return 0;
  const int index = iDialogResult > 100 ? 0 : iDialogResult;
  if (typeDialog) {
    iRoboSelect = index;
    IniFile edited = *ini;
    edited.Set("ROBOTYPE", "TYPE_RANDOM", box.Checked() ? "0" : "1");
    edited.Save(ProgramFile(kRoboIni));
    roboIniSeen_ = nullptr;  // the next reading sees the file just written
  } else {
    iLastRoboLevel = index;
  }
  return iDialogResult;
}

}  // namespace quiverly
