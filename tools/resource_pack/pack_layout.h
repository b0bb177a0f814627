#pragma once
// The default resource pack: which sound and picture files it has, how long each picture stays,
// and the RESOURCE.ini that names them. The generators and the pack's tests all read this.

#include <array>
#include <string>
#include <string_view>

#include "scorer/engine/sounds.h"

namespace quiverly::pack {

// The sound numbers and their keys of section SOUND are the engine's own table.
inline constexpr int kSoundCount = quiverly::kSoundCount;
const std::array<std::string_view, kSoundCount>& SoundKeys();
// "cup_sng15.wav" for CUP_SNG15: the key in lower case.
std::string SoundFileName(int no);

// Sizes of the generated pictures. Award pictures are stretched over the board display, the
// backdrop and the menu pictures over the whole window.
inline constexpr int kAwardWidth = 800;
inline constexpr int kAwardHeight = 600;
inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;

inline constexpr std::string_view kBackFile = "back.png";
inline constexpr std::string_view kMenu1File = "menu1.png";
inline constexpr std::string_view kMenu2File = "menu2.png";

// One award's picture sequence, award k as in the effect table (1 BED .. 7 HIGHTON).
struct AwardSequence {
  int k;
  int frames;      // 1..10
  int sndWaitMs;
  int preWaitMs;
  int frameMs;     // every frame but the last
  int lastFrameMs; // the final frame holds the award's name a little longer
};
const std::array<AwardSequence, 7>& AwardSequences();
// "bed_03.png": the award's key prefix in lower case and the frame number 1..frames.
std::string AwardFrameFileName(int k, int frame);

// The whole RESOURCE.ini of the pack.
std::string ResourceIniText();

}  // namespace quiverly::pack
