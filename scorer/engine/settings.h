#pragma once
// The scorer's keys of QUIVERLY.ini: one table with each key's section, type, default and bounds,
// and the values read through it at start-up.

#include <array>
#include <string>
#include <string_view>

#include "common/folder_check.h"

namespace quiverly {

class IniFile;

enum class SettingType {
  kOnIfNonzero,  // on for any non-zero number
  kOnAt1,        // on only when the number is exactly 1
  kOnIfZero,     // on when the number is 0 or the key is absent
  kNumber,       // integer within [min, max]; the default when absent, out of bounds, or 0 unless 0 is allowed
  kReal,         // real within [min, max]; the default otherwise
  kColor,        // a colour number; 0 when absent
  kCheck,        // a stored check-box state: 1 checked, anything else unchecked
  kText,         // text without its double quotes
  kTextTrimmed,  // the same, trimmed of blanks
  kLockState,    // "ON" or "OFF", case and blanks ignored; anything else leaves the lock alone
};

enum class Setting {
  kNoSplash, kDispType, kWindowAllScoreColor, kDefName1, kDefName2, kDefName3, kDefName4,
  kNumLockStart, kNumLockEnd, kBusyTime, kScanTime, kHoldAddChange, kRemoveTime, kJudgeOnKeyDown,
  kScrollLockLed, kDirectSize, kOptionOpe, kDblOpe,
  kViewer, kRemove, kShowAllScores, kStats100,
  kMustSame, kRtcMaxRound,
  kStatsLimit, kStatsThrow, kCloseLine, kRoboType, kRoboSelect,
  kInBullSound, kCricketCuSound, kShanghai, kRoboInterval, kSpeed, kDispBulls, kLastRound, kRoboAwards,
  kAwardsShown, kSoundOn,
  kStatsBust,
  kMaxBull, kMaxMark, kMaxHit,
  kUseUsbIo,
  kLastGame, kPlayers, kDispMaxRound, kInputName,
  kCount
};

enum class LockState { kUntouched, kOn, kOff };

struct SettingSpec {
  Setting id;
  const char* section;
  const char* key;
  SettingType type;
  double defaultValue;
  double min;
  double max;
  const char* defaultText;
};

// Every scalar key of QUIVERLY.ini that the scorer reads, in the order of the settings file.
const std::array<SettingSpec, static_cast<std::size_t>(Setting::kCount)>& SettingTable();
const SettingSpec& SpecOf(Setting id);

// The key families: PNAME01..PNAME20 (WINDOW), and per game the GAMETYPE keys IDX_GAME_x,
// FC_GAME_x, BC_GAME_x and OPTIONkkn (n = 0..7 or X); the game catalogue names x.
inline constexpr int kPresetNameCount = 20;
std::string PresetNameKey(int n);                 // 1..20 -> "PNAME01".."PNAME20"
std::string GameOptionKey(int kind, char slot);   // (1, '3') -> "OPTION013"; slot '0'..'7' or 'X'

struct SettingValue {
  double number = 0;
  int whole = 0;  // the number rounded half to even, as Int() gives it: asked on every key
  bool on = false;
  std::string text;
  LockState lock = LockState::kUntouched;
};

// One value per key of the table, with the type rules applied.
class ScorerSettings {
 public:
  ScorerSettings();  // every key at its default
  static ScorerSettings Load(const IniFile& ini);
  static ScorerSettings LoadFromProgramFolder();

  bool On(Setting id) const { return Get(id).on; }
  int Int(Setting id) const { return Get(id).whole; }
  double Real(Setting id) const { return Get(id).number; }
  const std::string& Text(Setting id) const { return Get(id).text; }
  LockState Lock(Setting id) const { return Get(id).lock; }
  const SettingValue& Get(Setting id) const { return values_[static_cast<std::size_t>(id)]; }

  // Applies the key's rules to a text as read from the file (exposed for tests and reloads).
  static SettingValue Interpret(const SettingSpec& spec, const std::string& raw);
  void Set(Setting id, const std::string& raw);

 private:
  std::array<SettingValue, static_cast<std::size_t>(Setting::kCount)> values_;
};

// The program folder as the scorer needs it: its settings (QUIVERLY.ini, KEYCODE.ini) and the
// resource table (RESOURCE.ini) there and readable.
FolderFindings CheckScorerFolder(const FolderAccess& access = RealFolderAccess());

}  // namespace quiverly
