#pragma once
// 16-bit PCM WAV files: writing the pack's sounds, and reading them back to check them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tools/sound_gen/synth.h"

namespace quiverly::soundgen {

// Mono, 16-bit, kSampleRate; samples are clipped to [-1, 1].
std::string EncodeWav(const Samples& samples);

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::size_t frames = 0;
  int peak = 0;  // largest absolute sample value
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
};

// Reads the header and the 16-bit PCM data of a RIFF/WAVE file; nothing for anything else or
// for a file whose chunks do not fit its size.
std::optional<WavInfo> ParseWav(std::string_view bytes);

}  // namespace quiverly::soundgen
