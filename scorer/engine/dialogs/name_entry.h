#pragma once
// The rules of the name entry window: four player rows choosing from the preset names kept in
// QUIVERLY.ini, the "default" boxes that store DEFNAMEi, adding presets, and the board's keys.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quiverly {

struct KeyCodeMap;

inline constexpr int kNameEntryRows = 4;
inline constexpr int kNameCount = 25;  // strPlayerName 1..24; slot 0 unused
using PlayerNames = std::array<std::string, kNameCount>;

struct NameRow {
  std::vector<std::string> items;
  int selected = -1;
  bool enabled = true;
  bool defaultChecked = false;
  bool defaultEnabled = true;

  std::string Text() const;
};

class NameEntryModel {
 public:
  static constexpr int kMaxNameBytes = 14;

  // names: strPlayerName as the window opens. swapVisible: the "1P <-> 2P" button is offered.
  // swapNames: the swap request is set while the window loads (the lists then offer the crossed
  // default names). offerRoboNames: the lists end with the second-opponent names.
  NameEntryModel(const PlayerNames& names, bool swapVisible, bool swapNames, bool offerRoboNames);

  NameRow& Row(int i) { return rows_[static_cast<std::size_t>(i)]; }
  const NameRow& Row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
  bool SwapVisible() const { return swapVisible_; }

  // Adds the typed name to the presets. Returns the text of the message box that refuses it,
  // or nothing when it was added or silently ignored.
  std::optional<std::string> Add(const std::string& typed);
  void Ok();
  void Swap();
  // A key released in the window; focusInInput: the typing box has the focus.
  // Returns true when the window closes.
  bool KeyUp(int keyCode, const KeyCodeMap& keys, bool focusInInput);

  const PlayerNames& Names() const { return names_; }
  bool SwapNames() const { return swapNames_; }
  bool Closed() const { return closed_; }

 private:
  void FillNameLists();

  PlayerNames names_;
  std::array<NameRow, kNameEntryRows + 1> rows_{};
  bool swapVisible_;
  bool swapNames_;
  bool offerRoboNames_;
  bool closed_ = false;
};

bool IsComputerName(const std::string& name);  // "ROBO LV..." or "*ROBO LV..."

}  // namespace quiverly
