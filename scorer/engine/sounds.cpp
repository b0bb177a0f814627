/*
 * Maps sound numbers to the SOUND keys of the resource file and loads each key's file name behind
 * a fixed folder prefix. The other functions answer questions by sound number: whether an entry is
 * configured, which per-number hit sound replaces a generic one, which lamp key is posted before a
 * sound and which sounds play asynchronously.
 */
#include "scorer/engine/sounds.h"

#include "common/ini_file.h"

namespace quiverly {

namespace {
// The position is the sound number: index 47 is "BED", matching kSndBed, and the 66 names fill
// kSoundCount exactly. The per-number sounds for 15..20 form six runs of six; the CUP_ runs start
// at 11, 17 and 23 and the CRI_ runs at 29, 35 and 41.
constexpr std::array<std::string_view, kSoundCount> kKeys = {
    "START",     "CHG",       "DARTSOUT",  "BULL",      "INBULL",    "CUP_TRIPLE", "CUP_DOUBLE", "CUP_SINGLE",
    "CRI_TRIPLE", "CRI_DOUBLE", "CRI_SINGLE", "CUP_SNG15", "CUP_SNG16", "CUP_SNG17", "CUP_SNG18", "CUP_SNG19",
    "CUP_SNG20", "CUP_DBL15", "CUP_DBL16", "CUP_DBL17", "CUP_DBL18", "CUP_DBL19",  "CUP_DBL20",  "CUP_TRI15",
    "CUP_TRI16", "CUP_TRI17", "CUP_TRI18", "CUP_TRI19", "CUP_TRI20", "CRI_SNG15",  "CRI_SNG16",  "CRI_SNG17",
    "CRI_SNG18", "CRI_SNG19", "CRI_SNG20", "CRI_DBL15", "CRI_DBL16", "CRI_DBL17",  "CRI_DBL18",  "CRI_DBL19",
    "CRI_DBL20", "CRI_TRI15", "CRI_TRI16", "CRI_TRI17", "CRI_TRI18", "CRI_TRI19",  "CRI_TRI20",  "BED",
    "HAT",       "BLACK",     "TON80",     "HOURSE",    "9COUNT",    "5COUNT",     "BURST",      "LOWTON",
    "HIGHTON",   "ENTERCOIN", "SELECT",    "CRI_MISS",  "CCU_MISS",  "EAG_MISS",   "HLF_MISS",   "RTC_MISS",
    "ROT_MISS",  "BUL_MISS",
};
constexpr std::string_view kFolderPart = "\\SOUND\\";
}  // namespace

std::string_view SoundKey(int soundNo) {
  // Out-of-range numbers give an empty view instead of indexing past the array.
  if (soundNo < 0 || soundNo >= kSoundCount) return {};
  return kKeys[static_cast<std::size_t>(soundNo)];
}

SoundTable LoadSoundTable(const IniFile& resourceIni) {
  SoundTable table;
  // Every entry gets the prefix, so a key that gives no name leaves just the prefix, which is what
  // IsSoundConfigured tests for.
  for (int i = 0; i < kSoundCount; ++i)
    table[static_cast<std::size_t>(i)] = std::string(kFolderPart) + ReadIniValue(resourceIni, "SOUND", kKeys[static_cast<std::size_t>(i)]);
  return table;
}

bool IsSoundConfigured(const SoundTable& table, int soundNo) {
  if (soundNo < 0 || soundNo >= kSoundCount) return false;
  return table[static_cast<std::size_t>(soundNo)] != kFolderPart;
}

std::string SoundRelativePath(const std::string& entry) {
  std::string out;
  // Backslashes become slashes, then the leading slashes are dropped to make the path relative:
  // "\SOUND\sub\b.wav" becomes "SOUND/sub/b.wav".
  for (char c : entry) out += (c == '\\') ? '/' : c;
  while (!out.empty() && out.front() == '/') out.erase(out.begin());
  return out;
}

int GetHitSoundId(const SoundTable& table, int kind, int number) {
  if (number < 15 || number > 20) return kind;
  int base = 0;
  switch (kind) {
    // Kind 7 with number 15 maps to 11 (CUP_SNG15); kinds 6 and 5, then 10, 9 and 8, follow in
    // steps of six.
    case 7: base = 11; break;
    case 6: base = 17; break;
    case 5: base = 23; break;
    case 10: base = 29; break;
    case 9: base = 35; break;
    case 8: base = 41; break;
    default: return kind;
  }
  // For example, kind 6 and number 18 give 17 + 3 = 20, CUP_DBL18; if that entry has no file, the
  // generic kind 6 is returned.
  const int id = base + number - 15;
  return IsSoundConfigured(table, id) ? id : kind;
}

int LampKeyBeforeSound(int soundNo) {
  if (soundNo == 4) return '2';
  if (soundNo == 3) return '3';
  // Treble sounds, generic or per number, take '4', doubles take '5' and singles take '6'; sounds
  // 4 and 3 take '2' and '3'.
  if (soundNo == 5 || soundNo == 8 || (soundNo >= 23 && soundNo <= 28) || (soundNo >= 41 && soundNo <= 46)) return '4';
  if (soundNo == 6 || soundNo == 9 || (soundNo >= 17 && soundNo <= 22) || (soundNo >= 35 && soundNo <= 40)) return '5';
  if (soundNo == 7 || soundNo == 10 || (soundNo >= 11 && soundNo <= 16) || (soundNo >= 29 && soundNo <= 34)) return '6';
  return 0;
}

// Sounds 47..58 are BED through SELECT.
bool IsAsynchronousSound(int soundNo) { return soundNo >= 47 && soundNo <= 58; }

}  // namespace quiverly
