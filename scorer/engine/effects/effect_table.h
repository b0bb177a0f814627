#pragma once
// The picture and movie tables of RESOURCE.ini, and the plan an award's effect follows on screen.
// The tables are read once at start-up; the Qt playback only carries out the plan made here.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "scorer/engine/sounds.h"

namespace quiverly {

class IniFile;


// Picture slots: 0 the board backdrop, 1 and 2 the menu pictures, 10k + i picture i + 1 of award k.
inline constexpr int kImageSlotCount = 81;
inline constexpr int kSlotBack = 0;
inline constexpr int kSlotMenu1 = 1;
inline constexpr int kSlotMenu2 = 2;
inline constexpr int kPicturesPerAward = 10;

// The awards that have a picture sequence; effect kind 10k plays award k.
struct AwardEffect {
  int k;                  // 1..7
  std::string_view prefix;  // key prefix in RESOURCE.ini (BED_MAX, BED_01_IMG, BED_MOVIE...)
  std::string_view title;   // the award's name as it is lettered on its pictures
};
inline constexpr int kAwardEffectCount = 7;
const std::array<AwardEffect, kAwardEffectCount>& AwardEffects();
// Award k (1..7); any other k gives nullptr.
const AwardEffect* FindAwardEffect(int k);

// Waits are kept in milliseconds, clamped to what a 16-bit count holds.
inline constexpr int kMaxWaitMs = 32767;

struct AwardTiming {
  int iMax = 0;       // pictures in the sequence, 0..10
  int iSndWait = 0;   // ms before the sound
  int iPreWait = 0;   // ms between the sound and the first picture
};

class EffectTable {
 public:
  // Entries are bare file names inside IMAGE/ and MOVIE/; an empty entry is not configured.
  std::array<std::string, kImageSlotCount> strImageFile;
  std::array<int, kImageSlotCount> iImageWait{};
  std::array<AwardTiming, kAwardEffectCount + 1> award{};        // index k = 1..7
  std::array<std::string, kAwardEffectCount + 1> strMovieFile;   // index k = 1..7
  bool bUseMovie = false;
  bool bUseWmp = false;

  // The path of a picture in the program folder, or "" when the slot is out of range or empty.
  std::string GetImagePath(int iSlot) const;
  // The path of award k's movie, or "" when it has none (USE_MOVIE off empties them all).
  std::string GetMoviePath(int k) const;
};

EffectTable LoadEffectTable(const IniFile& ini);
// RESOURCE.ini of the program folder; a missing or malformed file gives an empty table.
EffectTable LoadEffectTable();

// A wait of ms becomes whole ticks: ms / 50 rounded, halves to even (75 and 125 both give 2).
int WaitTicks(int ms);
// One tick lasts 50 ms at SPEED 1; SPEED scales it (0.1 .. 1.5).
int TickMs(double sngEffectSpeed);

// Pause after a sequence or movie while the turn is still open.
inline constexpr int kEffectTailMs = 500;
// A movie is polled every millisecond and given up after this many polls.
inline constexpr int kMoviePollLimit = 30001;

struct EffectFrame {
  std::string path;  // "" shows an empty picture (not configured or not loadable)
  int ticks = 0;
};

struct EffectPlan {
  enum class Kind {
    kNone,       // not an award's effect kind
    kPictures,   // the picture sequence, with the award's sound
    kMovie,      // a movie in the movie surface, no sound (it carries its own)
    kMoviePlayer // a movie in the media player frame, no sound
  };
  Kind kind = Kind::kNone;
  int k = 0;
  int tickMs = 50;
  // Picture sequence: wait soundDelayTicks, play the award's sound, wait preTicks, then show the
  // frames in turn (the board display hidden from the first frame on), each for its ticks.
  // With P_MAX 0 there is one empty frame lasting the wait of the award's first slot.
  int soundDelayTicks = 0;
  int preTicks = 0;
  std::vector<EffectFrame> frames;
  std::string moviePath;
  int tailMs = kEffectTailMs;
};

// The plan of effect kind 10..70 (award kind / 10); every other kind gives Kind::kNone.
EffectPlan PlanAwardEffect(const EffectTable& table, int iEffectKind, double sngEffectSpeed);

}  // namespace quiverly
