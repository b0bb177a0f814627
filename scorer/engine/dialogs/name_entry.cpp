/*
 * Builds the four name rows of the name entry window from the current player names and the preset
 * names kept in the ini file's WINDOW section, and applies the window's actions. FillNameLists
 * rereads the ini, copies the presets into names_ from slot 5 on, and rebuilds each row's list,
 * selection and default box. Add writes a new preset into the first free slot, then refills the
 * lists and restores what each row showed. Ok copies each row's choice into names_, writes
 * DEFNAMEi unless the players were only exchanged, and sets closed_, after which KeyUp always
 * reports the window closed.
 */
#include "scorer/engine/dialogs/name_entry.h"

#include <algorithm>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "common/text_format.h"
#include "scorer/engine/settings.h"

namespace quiverly {
namespace {

// Computer names offered in each list run from "*ROBO LV1" to "*ROBO LV8".
constexpr int kRoboLevels = 8;

// rfind from position 0 can only match at the start of s.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string DefNameKey(int i) { return "DEFNAME" + std::to_string(i); }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

// Matches computer names with and without the leading asterisk.
bool IsComputerName(const std::string& name) { return StartsWith(name, "ROBO LV") || StartsWith(name, "*ROBO LV"); }

std::string NameRow::Text() const {
  // A selection of -1 or one past the list gives an empty name.
  return selected >= 0 && selected < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(selected)] : "";
}

NameEntryModel::NameEntryModel(const PlayerNames& names, bool swapVisible, bool swapNames, bool offerRoboNames)
    : names_(names), swapVisible_(swapVisible), swapNames_(swapNames), offerRoboNames_(offerRoboNames) {
  FillNameLists();
}

void NameEntryModel::FillNameLists() {
  // The shared_ptr keeps the cached file alive while ini refers to it.
  const std::shared_ptr<const IniFile> file = IniFile::Cached(IniPath(""));
  const IniFile& ini = *file;
  std::array<std::string, kNameEntryRows + 1> defaults;
  for (int i = 1; i <= kNameEntryRows; ++i) {
    defaults[static_cast<std::size_t>(i)] = ReadIniValue(ini, "WINDOW", DefNameKey(i));
    // A row's default box starts ticked when its stored DEFNAMEi equals its current name.
    rows_[static_cast<std::size_t>(i)].defaultChecked = defaults[static_cast<std::size_t>(i)] == names_[static_cast<std::size_t>(i)];
  }
  // When players 1 and 2 hold each other's stored defaults, both boxes are ticked too.
  if (defaults[2] == names_[1] && defaults[1] == names_[2]) rows_[1].defaultChecked = rows_[2].defaultChecked = true;
  // Preset n goes into names_ slot n + 4.
  for (int n = 1; n <= kPresetNameCount; ++n) names_[static_cast<std::size_t>(n + 4)] = ReadIniValue(ini, "WINDOW", PresetNameKey(n));

  for (int i = 1; i <= kNameEntryRows; ++i) {
    NameRow& row = rows_[static_cast<std::size_t>(i)];
    const std::string& current = names_[static_cast<std::size_t>(i)];
    row.items = {"PLAYER" + std::to_string(i)};
    // While a swap is offered or requested, row 1 can also offer PLAYER2 and row 2 PLAYER1, so
    // crossed default names stay selectable.
    if (swapVisible_ || swapNames_) {
      if (i == 1 && names_[1] == "PLAYER2") row.items.push_back("PLAYER2");
      if (i == 2 && names_[2] == "PLAYER1") row.items.push_back("PLAYER1");
    }
    // Empty preset slots are not offered.
    for (int n = 5; n < kNameCount; ++n) {
      if (!names_[static_cast<std::size_t>(n)].empty()) row.items.push_back(names_[static_cast<std::size_t>(n)]);
    }
    if (offerRoboNames_) {
      for (int level = 1; level <= kRoboLevels; ++level) row.items.push_back("*ROBO LV" + std::to_string(level));
    }
    auto found = std::find(row.items.begin(), row.items.end(), current);
    // A player's name that is no preset (a default name typed into the settings, a computer
    // label) is offered too, so that opening the window never blanks a name.
    if (found == row.items.end() && !current.empty()) {
      row.items.push_back(current);
      found = row.items.end() - 1;
    }
    // None of the offered names is empty, so an empty current name is left with no selection (-1),
    // which Text reads as "".
    row.selected = found == row.items.end() ? -1 : static_cast<int>(found - row.items.begin());
  }
}

std::optional<std::string> NameEntryModel::Add(const std::string& typed) {
  // The typed text is cut to kMaxNameBytes and then trimmed, so blanks alone count as empty and
  // are ignored.
  const std::string text = TrimBlanks(FixWidth(typed, kMaxNameBytes));
  if (text.empty()) return std::nullopt;
  // A name already in the presets is ignored without a message, as if it had been added.
  for (int n = 5; n < kNameCount; ++n) {
    if (names_[static_cast<std::size_t>(n)] == text) return std::nullopt;
  }
  // Reserved PLAYER names, computer names and texts holding a comma or a double quote are refused,
  // each with its own message.
  if (StartsWith(text, "PLAYER") || IsComputerName(text)) return text + "は追加出来ません";
  if (text.find(',') != std::string::npos) return "「,」は使用出来ません";
  if (text.find('"') != std::string::npos) return "「\"」は使用出来ません";

  const std::shared_ptr<const IniFile> file = IniFile::Cached(IniPath(""));
  const IniFile& ini = *file;
  // The name is stored, quoted, in the first preset slot that is empty after trimming.
  for (int n = 1; n <= kPresetNameCount; ++n) {
    if (!TrimBlanks(ReadIniValue(ini, "WINDOW", PresetNameKey(n))).empty()) continue;
    WriteIni("WINDOW", PresetNameKey(n), Quoted(text));
    // FillNameLists reselects each row from names_, which Add leaves unchanged, so the names shown
    // before the refill are kept here and chosen again afterwards.
    std::array<std::string, kNameEntryRows + 1> shown;
    for (int i = 1; i <= kNameEntryRows; ++i) shown[static_cast<std::size_t>(i)] = Row(i).Text();
    FillNameLists();
    for (int i = 1; i <= kNameEntryRows; ++i) {
      NameRow& row = Row(i);
      auto it = std::find(row.items.begin(), row.items.end(), shown[static_cast<std::size_t>(i)]);
      // A row whose shown name is not found keeps the selection FillNameLists gave it.
      if (it != row.items.end()) row.selected = static_cast<int>(it - row.items.begin());
    }
    return std::nullopt;
  }
  // Every preset slot is taken, so the name is refused.
  return "保存空きスペースがありません。\n"
         "不要定義を手動でQUIVERLY.iniから削除して下さい。";
}

void NameEntryModel::Ok() {
  // An exchange is detected when row 1 shows the old name 2 and row 2 the old name 1; e.g. names A
  // and B shown as B and A.
  if (Row(1).Text() == names_[2] && Row(2).Text() == names_[1]) {
    // The two names were exchanged: take them, store no defaults.
    names_[1] = Row(1).Text();
    names_[2] = Row(2).Text();
  } else {
    for (int i = 1; i <= kNameEntryRows; ++i) {
      const NameRow& row = Row(i);
      names_[static_cast<std::size_t>(i)] = row.Text();
      // A default is written only where its box is enabled and no computer name is involved; on
      // the first row names_[2] still holds its old value here.
      if (!row.defaultEnabled || IsComputerName(names_[1]) || IsComputerName(names_[2])) continue;
      // An unticked box writes an empty quoted value, which clears that default.
      WriteIni("WINDOW", DefNameKey(i), row.defaultChecked ? Quoted(row.Text()) : "\"\"");
    }
  }
  closed_ = true;
}

void NameEntryModel::Swap() {
  // Marks the swap as requested, then confirms as OK does.
  swapNames_ = true;
  Ok();
}

bool NameEntryModel::KeyUp(int keyCode, const KeyCodeMap& keys, bool focusInInput) {
  if (closed_) return true;
  // Space confirms only while the typing box lacks the focus, so a space can still be typed; a CHG
  // key confirms under the same condition.
  if (!focusInInput && (keyCode == kSpaceKey || keys.Is(keyCode, kIdxCHG) || keys.Is(keyCode, kIdxCH2))) {
    Ok();
    return true;
  }
  for (int i = 1; i <= kNameEntryRows; ++i) {
    NameRow& row = Row(i);
    if (keys.Is(keyCode, SegmentIndex(i, kRingSingle)) && row.enabled && !row.items.empty()) {
      // The row's single segment cycles its list and wraps, e.g. with three names selection 2 goes
      // to 0; with no selection (-1) it goes to 0.
      row.selected = (row.selected + 1) % static_cast<int>(row.items.size());
    } else if (keys.Is(keyCode, SegmentIndex(i, kRingDouble)) && row.enabled) {
      // The row's double segment toggles its default box.
      row.defaultChecked = !row.defaultChecked;
    }
  }
  // SBL or DBL swap the players only when the swap button is offered.
  if ((keys.Is(keyCode, kIdxSBL) || keys.Is(keyCode, kIdxDBL)) && swapVisible_) {
    Swap();
    return true;
  }
  return false;
}

}  // namespace quiverly
