/*
 * Turns key-code table indexes into names and segment codes and back, fills a KeyCodeMap from
 * section KEYCODE of an INI document, tells which segment or board signal a key stands for, and
 * finds maps unfit to play with. LoadKeyCodes reads through IniFile::Cached, so loading an
 * unchanged file again does not parse it again. CheckKeyCodes gives the findings that
 * KeyMapWarningMessage then turns into the start-up text.
 */
#include "common/key_codes.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/ini_file.h"
#include "common/numbers.h"
#include "common/segments.h"

#include <map>

namespace quiverly {
namespace {

constexpr const char* kCommandNames[] = {"DBL", "SBL", "CHG", "CH2", "OUT", "GAM", "PLY", "RST", "STK"};

std::int16_t ToKeyCode(double value) {
  std::int64_t v = RoundHalfEven(value);
  // Virtual-key codes are small; anything outside 16 bits cannot be a key and reads as unset.
  return (v < -32768 || v > 32767) ? 0 : static_cast<std::int16_t>(v);
}

}  // namespace

// Indexes 0..59 take the ring from index % 3 and the number from 20 - index / 3: index 7 is ring
// 'D' and number 20 - 2 = 18. Indexes 60..68 take kCommandNames in order, and any other index
// gives an empty name.
std::string KeyName(int index) {
  if (index < 0 || index >= kKeyCodeCount) return {};
  if (index < 60) {
    static constexpr char kRings[] = {'T', 'D', 'S'};
    return MakeSegment(kRings[index % 3], 20 - index / 3);
  }
  return kCommandNames[index - 60];
}

// The board buttons CHG, CH2, GAM, PLY and RST (62, 63, 65..67) have no segment code.
std::optional<std::string> SegmentCodeOfIndex(int index) {
  if (index >= 0 && index <= kIdxSBL) return KeyName(index);
  if (index == kIdxOUT) return std::string(kSegMiss);
  if (index == kIdxSTK) return std::string(kSegStuck);
  return std::nullopt;
}

// A code whose first letter is neither T nor D counts as single. When SegmentNumber gives 18 for
// "D18", the index is 3 * (20 - 18) + 1 = 7, the reverse of KeyName.
int IndexOfSegment(std::string_view code) {
  if (code == kSegInnerBull) return kIdxDBL;
  if (code == kSegOuterBull) return kIdxSBL;
  int n = SegmentNumber(code);
  if (n == 0) return -1;
  return SegmentIndex(n, code[0] == 'T' ? kRingTreble : code[0] == 'D' ? kRingDouble : kRingSingle);
}

// Every other key code starts at 0, which means unset.
KeyCodeMap::KeyCodeMap() {
  iKeyCode[kIdxSTK] = kDefaultStuckKey;
  iSegEnabled.fill(kSegmentEnabled);
}

namespace {
// The first segment index (0..kIdxSBL) whose code is the key's, or -1. Every dart asks: with SSE2
// the 62 codes are compared eight at a time, in index order, so the first match still wins.
int FirstSegmentIndex(const std::array<std::int16_t, kKeyCodeCount>& codes, int keyCode) {
  // The codes are 16 bits: a wider key code is none of them.
  if (keyCode < INT16_MIN || keyCode > INT16_MAX) return -1;
#if defined(__SSE2__)
  // Eight blocks of eight read all 64 codes, and each segment index falls inside them.
  static_assert(kKeyCodeCount >= 64 && kIdxSBL < 64, "the blocks of eight read indexes 0..63");
  const __m128i key = _mm_set1_epi16(static_cast<short>(keyCode));
  for (int block = 0; block < 64; block += 8) {
    const __m128i codesOfBlock = _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes.data() + block));
    // Two mask bits per 16-bit code.
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(codesOfBlock, key)));
    // The last block covers 56..63 but only 56..61 are segments, so the mask keeps 2 * (62 - 56) =
    // 12 bits; a match on CHG or CH2 is dropped.
    if (block + 8 > kIdxSBL + 1) mask &= (1u << (2 * (kIdxSBL + 1 - block))) - 1;
    // ctz gives the lowest matching byte, and halving it gives the code's place in the block.
    if (mask != 0) return block + __builtin_ctz(mask) / 2;
  }
  return -1;
#else
  const auto end = codes.begin() + kIdxSBL + 1;
  const auto found = std::find(codes.begin(), end, keyCode);
  return found == end ? -1 : static_cast<int>(found - codes.begin());
#endif
}
}  // namespace

std::optional<std::string_view> KeyCodeMap::SegmentForKey(int keyCode) const {
  // Every dart asks: the names are made once, not per key.
  static const std::array<std::string, kIdxSBL + 1> kSegmentNames = [] {
    std::array<std::string, kIdxSBL + 1> names;
    for (int i = 0; i <= kIdxSBL; ++i) names[static_cast<std::size_t>(i)] = KeyName(i);
    return names;
  }();
  // A disabled segment reads as a miss even when the same key is also STK or OUT.
  if (const int found = FirstSegmentIndex(iKeyCode, keyCode); found >= 0) {
    const auto i = static_cast<std::size_t>(found);
    if (iSegEnabled[i] != kSegmentEnabled) return kSegMiss;
    return kSegmentNames[i];
  }
  // STK is checked before OUT, so a key set for both reads as stuck.
  if (iKeyCode[kIdxSTK] == keyCode) return kSegStuck;
  if (iKeyCode[kIdxOUT] == keyCode) return kSegMiss;
  return std::nullopt;
}

// noSegment holds only when all 62 segment codes are 0. Codes of 0 are skipped as unset. Space is
// seeded first, so any name on code 32 is reported with "START(Space)". std::map orders the
// findings by code, and the ascending loop keeps the names in index order.
KeyMapFindings CheckKeyCodes(const KeyCodeMap& map) {
  KeyMapFindings f;
  f.noSegment = true;
  for (int i = 0; i <= kIdxSBL; ++i)
    if (map.iKeyCode[static_cast<std::size_t>(i)] != 0) f.noSegment = false;
  std::map<int, std::vector<std::string>> byCode;
  byCode[kSpaceKey].push_back("START(Space)");
  for (int i = 0; i < kKeyCodeCount; ++i) {
    const int code = map.iKeyCode[static_cast<std::size_t>(i)];
    if (code != 0) byCode[code].push_back(KeyName(i));
  }
  for (auto& [code, names] : byCode)
    if (names.size() > 1) f.shared.push_back({code, std::move(names)});
  return f;
}

std::string KeyMapWarningMessage(const KeyMapFindings& f) {
  std::string ja = "KEYCODE.ini を確認してください。";
  std::string en = "Please check KEYCODE.ini.";
  if (f.noSegment) {
    ja += "\nどのセグメントにもキーコードがありません（ダーツを入力できません）。";
    en += "\nNo segment has a key code: no dart can be entered from the board or keyboard.";
  }
  for (const KeyMapFindings::Shared& s : f.shared) {
    std::string names;
    for (const std::string& n : s.names) names += (names.empty() ? "" : ", ") + n;
    ja += "\n" + names + " が同じキーコード " + std::to_string(s.keyCode) + " です。";
    en += "\n" + names + " share key code " + std::to_string(s.keyCode) + ": the key can do only one of these jobs.";
  }
  return ja + "\n\n" + en;
}

// All 69 names are read, including the buttons. The leading number is rounded, and a value outside
// 16 bits gives 0. The enabled flags are reset, so segments disabled on an earlier map are enabled
// again.
void LoadKeyCodesFrom(KeyCodeMap& map, const IniFile& ini) {
  for (int i = 0; i < kKeyCodeCount; ++i) {
    map.iKeyCode[static_cast<std::size_t>(i)] = ToKeyCode(LeadingNumber(ReadIniValue(ini, "KEYCODE", KeyName(i))));
  }
  if (map.iKeyCode[kIdxSTK] == 0) map.iKeyCode[kIdxSTK] = kDefaultStuckKey;
  map.iSegEnabled.fill(kSegmentEnabled);
}

void LoadKeyCodes(KeyCodeMap& map, std::string_view file) { LoadKeyCodesFrom(map, *IniFile::Cached(IniPath(file))); }

}  // namespace quiverly
