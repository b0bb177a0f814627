/*
 * Derives the default pack's file names and RESOURCE.ini from the engine's sound table, the award
 * effect table and a fixed table of per-award timings. File names are built by lower-casing keys
 * and prefixes, so the ini and the generators that write the files name them the same way.
 * ResourceIniText writes the SOUND, IMAGE and MOVIE sections in that order.
 */
#include "tools/resource_pack/pack_layout.h"
#include "common/text_format.h"

#include <cctype>
#include <cstdio>

#include "scorer/engine/effects/effect_table.h"

namespace quiverly::pack {
namespace {

// Sound delay lets the lettering's first frame land with the fanfare; the frames move the name
// in, hold it, and flash it.
constexpr std::array<AwardSequence, 7> kSequences{{
    {1, 6, 0, 100, 250, 900},
    {2, 6, 0, 100, 250, 900},
    {3, 7, 0, 150, 250, 900},
    {4, 8, 0, 150, 250, 1000},
    {5, 7, 0, 100, 250, 900},
    {6, 5, 0, 100, 250, 800},
    {7, 6, 0, 100, 250, 900},
}};

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is called through unsigned char because a negative char argument is undefined
  // behaviour.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

const std::array<std::string_view, kSoundCount>& SoundKeys() {
  // The function-local static is built once, on first use, and that initialisation runs exactly
  // once even with threads.
  static const std::array<std::string_view, kSoundCount> keys = [] {
    std::array<std::string_view, kSoundCount> k{};
    for (int no = 0; no < kSoundCount; ++no) k[static_cast<std::size_t>(no)] = SoundKey(no);
    return k;
  }();
  return keys;
}

// .at throws std::out_of_range for a number outside 0..kSoundCount - 1.
std::string SoundFileName(int no) { return Lower(SoundKeys().at(static_cast<std::size_t>(no))) + ".wav"; }

const std::array<AwardSequence, 7>& AwardSequences() { return kSequences; }

std::string AwardFrameFileName(int k, int frame) {
  return Lower(FindAwardEffect(k)->prefix) + "_" + TwoDigits(frame) + ".png";
}

std::string ResourceIniText() {
  std::string ini = "; Sounds, pictures and movies of the scorer's effects. File names are relative to the\n"
                    "; folders SOUND, IMAGE and MOVIE beside this file; times are in milliseconds.\n";
  ini += "[SOUND]\n";
  for (int no = 0; no < kSoundCount; ++no) {
    ini += std::string(SoundKeys()[static_cast<std::size_t>(no)]) + "=" + SoundFileName(no) + "\n";
  }
  ini += "\n[IMAGE]\n";
  ini += "BACK=" + std::string(kBackFile) + "\n";
  ini += "MENU1=" + std::string(kMenu1File) + "\n";
  ini += "MENU2=" + std::string(kMenu2File) + "\n";
  for (const AwardSequence& s : kSequences) {
    const std::string p(FindAwardEffect(s.k)->prefix);
    ini += p + "_MAX=" + std::to_string(s.frames) + "\n";
    ini += p + "_SND_WAIT=" + std::to_string(s.sndWaitMs) + "\n";
    ini += p + "_PRE_WAIT=" + std::to_string(s.preWaitMs) + "\n";
    // Award 1 with prefix P writes P_MAX=6, then P_01_IMG and P_01_WAIT through P_06. P_06_WAIT
    // takes lastFrameMs (900) and the others frameMs (250).
    for (int f = 1; f <= s.frames; ++f) {
      ini += p + "_" + TwoDigits(f) + "_IMG=" + AwardFrameFileName(s.k, f) + "\n";
      ini += p + "_" + TwoDigits(f) + "_WAIT=" + std::to_string(f == s.frames ? s.lastFrameMs : s.frameMs) + "\n";
    }
  }
  ini += "\n[MOVIE]\n";
  ini += "; USE_MOVIE=1 plays a movie named here instead of the award's pictures.\n";
  ini += "USE_MOVIE=0\nUSE_WMP=0\n";
  // Every award effect gets an empty movie key, so the section lists them all even with movies
  // switched off.
  for (const AwardEffect& a : AwardEffects()) ini += std::string(a.prefix) + "_MOVIE=\n";
  return ini;
}

}  // namespace quiverly::pack
