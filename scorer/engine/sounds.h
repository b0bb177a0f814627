#pragma once
// The sound table of RESOURCE.ini and the decisions of the sound player.
#include <array>
#include <string>
#include <string_view>

namespace quiverly {

class IniFile;

inline constexpr int kSoundCount = 66;
inline constexpr std::string_view kResourceIniFile = "RESOURCE.ini";

// Sound numbers used by the rules.
enum SoundId : int {
  kSndStart = 0, kSndChange = 1, kSndDartsOut = 2, kSndBull = 3, kSndInBull = 4, kSndCupTriple = 5,
  kSndCupDouble = 6, kSndCupSingle = 7, kSndBed = 47, kSndHat = 48, kSndBlack = 49, kSndTon80 = 50, kSndHorse = 51,
  kSnd9Count = 52, kSnd5Count = 53, kSndBurst = 54, kSndLowTon = 55, kSndHighTon = 56, kSndEnterCoin = 57,
  kSndSelect = 58, kSndEagleMiss = 61,
  kSndHalfItMiss = 62, kSndBullShootMiss = 65,
  kSndCricketCountUpMiss = 60, kSndRoundTheClockMiss = 63, kSndRotationMiss = 64,
};

// Key names of section SOUND, by sound number.
std::string_view SoundKey(int soundNo);

// "\SOUND\" & name per number; a bare "\SOUND\" means not configured.
using SoundTable = std::array<std::string, kSoundCount>;
SoundTable LoadSoundTable(const IniFile& resourceIni);
bool IsSoundConfigured(const SoundTable& table, int soundNo);
// The file of an entry inside the program folder ("\SOUND\a.wav" -> SOUND/a.wav).
std::string SoundRelativePath(const std::string& entry);

// The per-number sound of 15..20 when configured, else the kind itself (5..10).
int GetHitSoundId(const SoundTable& table, int kind, int number);
// The lamp key posted before a sound ('2'..'6'), or 0 for none.
int LampKeyBeforeSound(int soundNo);
bool IsAsynchronousSound(int soundNo);

}  // namespace quiverly
