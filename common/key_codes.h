#pragma once
// The key code map of the board: which key code stands for which segment and which board button.
// KEYCODE.ini holds Windows virtual-key codes, one per code name.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiverly {

inline constexpr int kKeyCodeCount = 69;

// Index of a segment in the key code table: 3 * (20 - n) + 0, 1, 2 is treble, double, single n.
constexpr int SegmentIndex(int number, int ringOffset) { return 3 * (20 - number) + ringOffset; }
inline constexpr int kRingTreble = 0;
inline constexpr int kRingDouble = 1;
inline constexpr int kRingSingle = 2;

inline constexpr int kIdxDBL = 60;  // inner bull
inline constexpr int kIdxSBL = 61;  // outer bull
inline constexpr int kIdxCHG = 62;  // START / PLAYER CHANGE
inline constexpr int kIdxCH2 = 63;  // second START / PLAYER CHANGE
inline constexpr int kIdxOUT = 64;  // out-board (miss)
inline constexpr int kIdxGAM = 65;  // game select
inline constexpr int kIdxPLY = 66;  // player
inline constexpr int kIdxRST = 67;  // reset / menu
inline constexpr int kIdxSTK = 68;  // stuck-switch signal

inline constexpr int kDefaultStuckKey = 47;
inline constexpr int kSpaceKey = 32;  // always START / PLAYER CHANGE as well
inline constexpr int kSegmentEnabled = -1;

// "T20", "D20", "S20", "T19", ..., "S01", "DBL", "SBL", "CHG", "CH2", "OUT", "GAM", "PLY", "RST", "STK".
std::string KeyName(int index);
// The segment code of an index: 0..61 the segments, 64 a miss, 68 "STK"; other indexes have none.
std::optional<std::string> SegmentCodeOfIndex(int index);
// The index of a segment code ("T20" -> 0, "DBL" -> 60); -1 when it is not a segment.
int IndexOfSegment(std::string_view code);

struct KeyCodeMap {
  std::array<std::int16_t, kKeyCodeCount> iKeyCode{};
  std::array<std::int16_t, kKeyCodeCount> iSegEnabled{};

  KeyCodeMap();
  // The segment code a key stands for, compared in the order 0..61, STK, OUT; a disabled segment
  // reads as a miss. Nothing when the key is none of these. The text is static.
  std::optional<std::string_view> SegmentForKey(int keyCode) const;
  // True when the key is the code of the given index.
  bool Is(int keyCode, int index) const { return keyCode != 0 && iKeyCode[static_cast<std::size_t>(index)] == keyCode; }
};

// Fills the map from section KEYCODE of the file (a bare name in the program folder) and enables
// every segment. Absent or unreadable values give 0; STK gives 47 when 0 or absent.
void LoadKeyCodes(KeyCodeMap& map, std::string_view file = "KEYCODE.ini");

// What makes a key map unfit to play with: no segment has a key, or one key code stands for
// several names (only the first the judging reaches ever counts, so the others are dead switches).
// Space is always START / PLAYER CHANGE and shares as "START(Space)".
struct KeyMapFindings {
  bool noSegment = false;
  struct Shared {
    int keyCode = 0;
    std::vector<std::string> names;
    bool operator==(const Shared&) const = default;
  };
  std::vector<Shared> shared;  // by key code, names in index order
  bool Any() const { return noSegment || !shared.empty(); }
};
KeyMapFindings CheckKeyCodes(const KeyCodeMap& map);
// The start-up warning, in Japanese and English, naming the keys.
std::string KeyMapWarningMessage(const KeyMapFindings& findings);

class IniFile;
void LoadKeyCodesFrom(KeyCodeMap& map, const IniFile& ini);

}  // namespace quiverly
