// The generated resource pack in the build's program folder: RESOURCE.ini names every sound, and
// every sound is a playable WAV of a sensible length and level.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/file_io.h"
#include "common/ini_file.h"
#include "scorer/engine/effects/effect_table.h"
#include "tools/resource_pack/pack_layout.h"
#include "tools/sound_gen/sound_designs.h"
#include "tools/sound_gen/wav_file.h"

namespace quiverly {
namespace {

// Checks the resource pack in QUIVERLY_PACK_DIR. Each sound key in RESOURCE.ini must name its own
// mono 16-bit WAV at the generator's sample rate, with a length that depends on its sound number
// and a loud enough peak. Designing a sound must give the same bytes every time, the effect table
// must set up pictures with movies off, and ParseWav must refuse broken files. PackIni reads the
// ini that the sound and picture tests share.
const std::filesystem::path kPackDir = QUIVERLY_PACK_DIR;

IniFile PackIni() { return IniFile::Load(kPackDir / "RESOURCE.ini"); }

struct Limits {
  double minSeconds, maxSeconds;
};

// Hit sounds hold the input while they play, so they must be short; awards play over pictures.
Limits LimitsOf(int no) {
  // For example, sound 4 must last 0.08–0.5 s and sound 50 1.5–3.0 s, while sounds 0 and 52 match
  // neither range and get 0.2–2.0 s.
  if ((no >= 3 && no <= 46) || no >= 59) return {0.08, 0.5};
  if ((no >= 47 && no <= 51) || no == 55 || no == 56) return {1.5, 3.0};
  return {0.2, 2.0};
}

TEST(ResourcePack, EverySoundIsNamedAndPlayable) {
  const IniFile ini = PackIni();
  std::set<std::string> contents;
  for (int no = 0; no < pack::kSoundCount; ++no) {
    const std::string key(pack::SoundKeys()[static_cast<std::size_t>(no)]);
    const std::string name = ReadIniValue(ini, "SOUND", key);
    // An empty value means the key is missing from [SOUND], and the ASSERT stops the test before a
    // file path is built from it.
    ASSERT_FALSE(name.empty()) << key;
    const std::optional<std::string> bytes = ReadWholeFile(kPackDir / "SOUND" / name);
    ASSERT_TRUE(bytes) << name;
    const std::optional<soundgen::WavInfo> wav = soundgen::ParseWav(*bytes);
    ASSERT_TRUE(wav) << name;
    EXPECT_EQ(wav->channels, 1) << name;
    EXPECT_EQ(wav->bitsPerSample, 16) << name;
    EXPECT_EQ(wav->sampleRate, soundgen::kSampleRate) << name;
    const Limits limits = LimitsOf(no);
    EXPECT_GE(wav->Seconds(), limits.minSeconds) << name;
    EXPECT_LE(wav->Seconds(), limits.maxSeconds) << name;
    EXPECT_GT(wav->peak, 26000) << name << ": too quiet for a bar";
    // The whole file goes into the set, so two keys naming byte-identical files count once and
    // fail the size check below.
    contents.insert(*bytes);
  }
  EXPECT_EQ(contents.size(), static_cast<std::size_t>(pack::kSoundCount)) << "two sound numbers share a sound";
}

TEST(ResourcePack, SoundsAreTheSameAtEveryBuild) {
  // Designing and encoding the same number twice must give identical bytes, so the output depends
  // on the sound number alone. The four numbers come from all three ranges of LimitsOf.
  for (int no : {0, 4, 50, 62}) {
    EXPECT_EQ(soundgen::EncodeWav(soundgen::DesignSound(no)), soundgen::EncodeWav(soundgen::DesignSound(no))) << no;
  }
}

TEST(ResourcePack, PicturesAreConfiguredAndMoviesOff) {
  const EffectTable table = LoadEffectTable(PackIni());
  EXPECT_FALSE(table.bUseMovie);
  EXPECT_FALSE(table.bUseWmp);
  std::error_code ec;
  // The MOVIE folder must exist even though movies are off.
  EXPECT_TRUE(std::filesystem::is_directory(kPackDir / "MOVIE", ec));
  for (int slot : {kSlotBack, kSlotMenu1, kSlotMenu2}) EXPECT_FALSE(table.strImageFile[slot].empty()) << slot;
  for (const AwardEffect& a : AwardEffects()) {
    const AwardTiming& t = table.award[static_cast<std::size_t>(a.k)];
    EXPECT_GE(t.iMax, 3) << a.prefix << ": a sequence needs several frames";
    // An award's running time is its sound wait plus its pre-wait plus every frame's wait, and
    // must fall between 1000 and 3500.
    int total = t.iSndWait + t.iPreWait;
    for (int i = 0; i < t.iMax; ++i) {
      const auto slot = static_cast<std::size_t>(10 * a.k + i);
      EXPECT_FALSE(table.strImageFile[slot].empty()) << a.prefix << " " << i + 1;
      EXPECT_GT(table.iImageWait[slot], 0) << a.prefix << " " << i + 1;
      total += table.iImageWait[slot];
    }
    EXPECT_GE(total, 1000) << a.prefix;
    EXPECT_LE(total, 3500) << a.prefix;
    EXPECT_EQ(table.GetMoviePath(a.k), "");
  }
}

TEST(WavFile, RejectsWhatIsNotA16BitPcmWave) {
  // The -1.0 sample makes the expected peak 32767, the largest 16-bit magnitude, and three samples
  // give three frames.
  const std::string good = soundgen::EncodeWav(soundgen::Samples{0.5f, -1.0f, 0.25f});
  const std::optional<soundgen::WavInfo> info = soundgen::ParseWav(good);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 3u);
  EXPECT_EQ(info->peak, 32767);

  // Each broken copy changes one thing in a good file: setting byte 34 to 8 makes the "8-bit
  // samples" case, and bytes 40 and 43 raise a chunk length past the file's end.
  std::string eightBit = good;
  eightBit[34] = 8;
  std::string hugeChunk = good;
  hugeChunk[40] = '\xff';
  hugeChunk[43] = '\x7f';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", std::string()},
      {"header only", good.substr(0, 30)},
      {"data cut short", good.substr(0, good.size() - 2)},
      {"not RIFF", "RIFX" + good.substr(4)},
      {"8-bit samples", eightBit},
      {"chunk larger than the file", hugeChunk},
  };
  for (const auto& c : cases) EXPECT_FALSE(soundgen::ParseWav(c.bytes)) << c.what;
}

}  // namespace
}  // namespace quiverly
