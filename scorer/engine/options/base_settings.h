#pragma once
// The base settings frame of the options window: the timings, limits and switches of
// QUIVERLY.ini that a player may change from the scorer. OK checks the numbers in a fixed order
// and writes every control back only when all of them are in range.
#include <array>
#include <filesystem>
#include <string>

#include "scorer/engine/options/options_frame.h"

namespace quiverly {

class IniFile;

enum class BaseFieldKind {
  kNumber,         // a text box with a range
  kCheck,          // "1" checked, "0" not
  kCheckInverted,  // "0" checked, "1" not (the key names the opposite of the caption)
  kNumLock,        // "ON", "OFF" or "NOTHING"
  kDirectSize,     // "0".."3"
};

struct BaseSettingField {
  const char* control;  // "txtBusyTime"
  const char* label;    // the label beside a box or list, or the caption of a check box
  const char* tip;      // "" for none
  const char* section;
  const char* key;
  BaseFieldKind kind;
  int min = 0, max = 0;      // numbers only
  bool takenAtOnce = false;  // the running program takes the new value without a restart
};

inline constexpr std::size_t kBaseFieldCount = 25;
// Every control of the frame in the order OK checks and writes them.
const std::array<BaseSettingField, kBaseFieldCount>& BaseSettingFields();

class BaseSettingsWindow final : public OptionsFrame {
 public:
  BaseSettingsWindow();
  // Fills the controls from the settings file as it stands.
  void SetUpWindow2(const IniFile& ini);
  bool Click(std::string_view name) override;
  // What a field writes for the controls as they stand ("4000", "1", "NOTHING" ...).
  std::string StoredValue(std::size_t field) const;
  // Where OK writes (the program folder's QUIVERLY.ini unless a test says otherwise).
  void SetFile(std::filesystem::path path) { file_ = std::move(path); }

  Control fraBaseSetting;
  std::array<Control, kBaseFieldCount> field;  // by the order of BaseSettingFields()
  std::array<Control, kBaseFieldCount> label;  // the label of a box or list (unused for check boxes)

 private:
  bool SegmentKey(int) override { return false; }
  void Ok() override;
  std::filesystem::path file_;
};

}  // namespace quiverly
