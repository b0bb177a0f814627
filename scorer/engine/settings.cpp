/*
 * Turns the scorer's settings file into typed values through one constant table that gives each
 * Setting its section, key, type, default and bounds. Load and the default constructor walk that
 * table, pass each raw text through Interpret and store the result at the index of the Setting.
 * The table order and the enum order must therefore agree, and a static_assert checks this at
 * compile time. Set reruns Interpret for a single key, and the header's accessors read the stored
 * SettingValue. The file also builds the numbered key names and checks the program folder for its
 * settings files.
 */
#include "scorer/engine/settings.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "common/ini_file.h"
#include "common/numbers.h"
#include "common/text_format.h"
#include "common/program_folder.h"
#include "scorer/engine/sounds.h"

namespace quiverly {
namespace {

using T = SettingType;
using S = Setting;
// The largest 32-bit signed integer; using it as a bound keeps any accepted kNumber value, and the
// rounded whole derived from it, inside int range.
constexpr double kBig = 2147483647.0;

// clang-format off
constexpr std::array<SettingSpec, static_cast<std::size_t>(Setting::kCount)> kTable = {{
  {S::kNoSplash,            "WINDOW", "NOSPLASH",    T::kOnIfNonzero, 0, 0, 0, ""},
  {S::kDispType,            "WINDOW", "DISPTYPE",    T::kOnAt1,       0, 0, 0, ""},
  {S::kWindowAllScoreColor, "WINDOW", "DSPALLSCORE", T::kColor,       0, 0, 0, ""},
  {S::kDefName1,            "WINDOW", "DEFNAME1",    T::kTextTrimmed, 0, 0, 0, "PLAYER1"},
  {S::kDefName2,            "WINDOW", "DEFNAME2",    T::kTextTrimmed, 0, 0, 0, "PLAYER2"},
  {S::kDefName3,            "WINDOW", "DEFNAME3",    T::kTextTrimmed, 0, 0, 0, "PLAYER3"},
  {S::kDefName4,            "WINDOW", "DEFNAME4",    T::kTextTrimmed, 0, 0, 0, "PLAYER4"},
  {S::kNumLockStart,        "BUTTON", "NUMLOCK_ST",  T::kLockState,   0, 0, 0, ""},
  {S::kNumLockEnd,          "BUTTON", "NUMLOCK_ED",  T::kLockState,   0, 0, 0, ""},
  {S::kBusyTime,            "BUTTON", "BUSYTIME",    T::kNumber,      4000, 1, kBig, ""},
  {S::kScanTime,            "BUTTON", "SCANTIME",    T::kNumber,      1500, 1, kBig, ""},
  {S::kHoldAddChange,       "BUTTON", "HOLDADDCHG",  T::kOnIfNonzero, 0, 0, 0, ""},
  {S::kRemoveTime,          "BUTTON", "REMOVETIME",  T::kNumber,      7500, 1, kBig, ""},
  {S::kJudgeOnKeyDown,      "BUTTON", "JUDGE_DNEVT", T::kOnIfNonzero, 0, 0, 0, ""},
  {S::kScrollLockLed,       "BUTTON", "SCRLK_LED",   T::kOnAt1,       0, 0, 0, ""},
  {S::kDirectSize,          "BUTTON", "DIRECT_SIZE", T::kNumber,      0, 0, 3, ""},
  {S::kOptionOpe,           "BUTTON", "OPTION_OPE",  T::kOnAt1,       0, 0, 0, ""},
  {S::kDblOpe,              "BUTTON", "DBL_OPE",     T::kOnAt1,       0, 0, 0, ""},
  {S::kViewer,              "SCORE",  "VIEWER",      T::kText,        0, 0, 0, ""},
  {S::kRemove,              "SCORE",  "REMOVE",      T::kOnAt1,       0, 0, 0, ""},
  {S::kShowAllScores,       "SCORE",  "DSPALLSCORE", T::kOnIfNonzero, 0, 0, 0, ""},
  {S::kStats100,            "SCORE",  "STATS100",    T::kOnIfNonzero, 0, 0, 0, ""},
  {S::kMustSame,            "ROUND_THE_CLOCK", "MUSTSAME",  T::kOnAt1,  0, 0, 0, ""},
  // The games clamp the round limit themselves; the raw number is kept.
  {S::kRtcMaxRound,         "ROUND_THE_CLOCK", "MAX_ROUND", T::kNumber, 0, -kBig, kBig, ""},
  {S::kStatsLimit,          "CRICKET", "STATSLIMIT", T::kNumber,      20, 10, 20, ""},
  {S::kStatsThrow,          "CRICKET", "STATSTHROW", T::kOnIfZero,    0, 0, 0, ""},
  {S::kCloseLine,           "CRICKET", "CLOSELINE",  T::kOnAt1,       0, 0, 0, ""},
  {S::kRoboType,            "CRICKET", "ROBOTYPE",   T::kOnAt1,       0, 0, 0, ""},
  {S::kRoboSelect,          "CRICKET", "ROBOSELECT", T::kNumber,      1, 0, 5, ""},
  {S::kInBullSound,         "AWARDS", "INBULLSOUND", T::kOnAt1,       0, 0, 0, ""},
  {S::kCricketCuSound,      "AWARDS", "CRICUSOUND",  T::kOnAt1,       0, 0, 0, ""},
  {S::kShanghai,            "AWARDS", "SHANGHAI",    T::kOnAt1,       0, 0, 0, ""},
  {S::kRoboInterval,        "AWARDS", "ROBOINTVL",   T::kNumber,      2000, 100, 5000, ""},
  {S::kSpeed,               "AWARDS", "SPEED",       T::kReal,        1, 0.1, 1.5, ""},
  {S::kDispBulls,           "AWARDS", "DISPBULLS",   T::kOnIfNonzero, 0, 0, 0, ""},
  {S::kLastRound,           "AWARDS", "LASTROUND",   T::kOnIfNonzero, 0, 0, 0, ""},
  {S::kRoboAwards,          "AWARDS", "ROBOAWARDS",  T::kOnAt1,       0, 0, 0, ""},
  {S::kAwardsShown,         "AWARDS", "DISABLE",     T::kCheck,       0, 0, 0, ""},
  {S::kSoundOn,             "AWARDS", "SOUNDOFF",    T::kCheck,       0, 0, 0, ""},
  {S::kStatsBust,           "01",     "STATSBUST",   T::kOnIfNonzero, 0, 0, 0, ""},
  {S::kMaxBull,             "BULL_SHOOT", "MAXBULL", T::kNumber,      100, 1, kBig, ""},
  {S::kMaxMark,             "BULL_SHOOT", "MAXMARK", T::kNumber,      200, 1, kBig, ""},
  {S::kMaxHit,              "BULL_SHOOT", "MAXHIT",  T::kNumber,      100, 1, kBig, ""},
  {S::kUseUsbIo,            "USBIO",  "USEUSBIO",    T::kOnAt1,       0, 0, 0, ""},
  {S::kLastGame,            "GAMETYPE", "LASTGAME",  T::kNumber,      1, 1, 15, ""},
  {S::kPlayers,             "GAMETYPE", "PLAYERS",   T::kNumber,      1, 1, 4, ""},
  {S::kDispMaxRound,        "GAMETYPE", "MAXROUND",  T::kCheck,       0, 0, 0, ""},
  {S::kInputName,           "GAMETYPE", "INPUTNAME", T::kCheck,       0, 0, 0, ""},
}};
// clang-format on

constexpr bool TableInOrder() {
  // Each entry's id must equal its position; since the array holds exactly kCount entries, this
  // also means every Setting appears once and none is left out.
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<std::size_t>(kTable[i].id) != i) return false;
  }
  return true;
}
// Without this check, values_ and SpecOf could pair a Setting with another key's spec.
static_assert(TableInOrder(), "the setting table must list every Setting in enum order");

// Upper-cases ASCII letters only, so matching " on " or "Off" does not depend on the locale.
std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

}  // namespace

const std::array<SettingSpec, static_cast<std::size_t>(Setting::kCount)>& SettingTable() { return kTable; }

// Indexes directly by enum value, relying on the order proved by the static_assert.
const SettingSpec& SpecOf(Setting id) { return kTable[static_cast<std::size_t>(id)]; }

std::string PresetNameKey(int n) {
  char buf[16];
  // Two-digit zero-padded number: 5 gives "PNAME05", 20 gives "PNAME20".
  std::snprintf(buf, sizeof buf, "PNAME%02d", n);
  return buf;
}

std::string GameOptionKey(int kind, char slot) {
  char buf[16];
  // The kind is zero-padded to two digits and the slot character appended: (12, 'X') gives
  // "OPTION12X".
  std::snprintf(buf, sizeof buf, "OPTION%02d%c", kind, slot);
  return buf;
}

SettingValue ScorerSettings::Interpret(const SettingSpec& spec, const std::string& raw) {
  SettingValue v;
  // Every type parses the leading number first; the text and lock types ignore it.
  const double n = LeadingNumber(raw);
  switch (spec.type) {
    // The on/off types also store 1 or 0 as the number, so Int and Real agree with On.
    case T::kOnIfNonzero: v.on = n != 0; v.number = v.on ? 1 : 0; break;
    case T::kOnAt1: v.on = n == 1; v.number = v.on ? 1 : 0; break;
    case T::kOnIfZero: v.on = n == 0; v.number = v.on ? 1 : 0; break;
    // kCheck reads like kOnAt1 here; only its type differs.
    case T::kCheck: v.on = n == 1; v.number = v.on ? 1 : 0; break;
    // Colours are 32-bit numbers; anything beyond reads as no colour.
    case T::kColor:
      v.number = SettingInt(n, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0);
      break;
    case T::kNumber: {
      const double i = static_cast<double>(RoundHalfEven(n));
      // A key whose minimum is above zero treats 0 as unusable: BUSYTIME (min 1) read as "0" falls
      // back to 4000, while DIRECT_SIZE (min 0) keeps 0.
      const bool zeroAllowed = spec.min <= 0;
      // The bounds are checked after rounding half to even: "2.5" for BUSYTIME becomes 2 and is
      // kept, while "25" for STATSLIMIT (10..20) is out of bounds and gives 20. An empty text
      // always yields the default, which is how the default constructor fills numbers.
      const bool usable = i >= spec.min && i <= spec.max && (i != 0 || zeroAllowed) && !raw.empty();
      v.number = usable ? i : spec.defaultValue;
      break;
    }
    // The value is kept unrounded; a SPEED of "2" exceeds 1.5 and gives 1.
    case T::kReal: v.number = (n >= spec.min && n <= spec.max) ? n : spec.defaultValue; break;
    case T::kText: v.text = raw.empty() ? spec.defaultText : raw; break;
    // A text of blanks only counts as empty, so DEFNAME1 set to "   " gives "PLAYER1".
    case T::kTextTrimmed: v.text = TrimBlanks(raw).empty() ? spec.defaultText : TrimBlanks(raw); break;
    case T::kLockState: {
      const std::string word = Upper(TrimBlanks(raw));
      // Any other word, including an empty one, leaves the lock untouched.
      v.lock = word == "ON" ? LockState::kOn : word == "OFF" ? LockState::kOff : LockState::kUntouched;
      break;
    }
  }
  // whole is derived from number for every type, so Int works on any key: a SPEED of 0.5 gives
  // whole 0 and 1.5 gives 2. The text and lock types keep number 0 and therefore whole 0.
  v.whole = static_cast<int>(RoundHalfEven(v.number));
  return v;
}

ScorerSettings::ScorerSettings() {
  // Defaults are produced by interpreting an empty text rather than copied from the table, so they
  // pass through the same rules as values read from the file.
  for (const SettingSpec& spec : kTable) values_[static_cast<std::size_t>(spec.id)] = Interpret(spec, "");
}

ScorerSettings ScorerSettings::Load(const IniFile& ini) {
  ScorerSettings s;
  // Overwrites every entry of the default object with the value read at the spec's section and
  // key.
  for (const SettingSpec& spec : kTable) s.values_[static_cast<std::size_t>(spec.id)] = Interpret(spec, ReadIniValue(ini, spec.section, spec.key));
  return s;
}

// Same as Load, using the cached IniFile for IniPath.
ScorerSettings ScorerSettings::LoadFromProgramFolder() { return Load(*IniFile::Cached(IniPath(""))); }

// Replaces one key by the same rules as Load; the other keys keep their values.
void ScorerSettings::Set(Setting id, const std::string& raw) { values_[static_cast<std::size_t>(id)] = Interpret(SpecOf(id), raw); }

FolderFindings CheckScorerFolder(const FolderAccess& access) {
  // Asks CheckProgramFolder for the main settings file, KEYCODE.ini and the resource file, passing
  // the access object through unchanged.
  return CheckProgramFolder(ProgramFolder(),
                            {std::string(kMainIniFile), "KEYCODE.ini", std::string(kResourceIniFile)}, access);
}

}  // namespace quiverly
