/*
 * Writes mono float samples as 16-bit little-endian PCM WAV and parses such files back into a
 * WavInfo summary, using the little-endian Put and Get helpers.
 */
#include "tools/sound_gen/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace quiverly::soundgen {
namespace {

// Low byte first, as RIFF requires.
void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::uint32_t Get16(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t Get32(std::string_view b, std::size_t at) { return Get16(b, at) | Get16(b, at + 2) << 16; }

}  // namespace

std::string EncodeWav(const Samples& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts everything after this field: the remaining 36 header bytes plus the data.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  // Byte rate and block align for one channel of 2-byte samples.
  Put32(out, kSampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (float x : samples) {
    // Clamped samples are scaled by 32767 and rounded, so 0.5 gives 16384. The cast through int16
    // keeps the two's-complement bytes of negative values.
    const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  }
  return out;
}

std::optional<WavInfo> ParseWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  WavInfo info;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = Get32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Comparing against the remaining length, instead of adding size to body, means a huge chunk
    // size cannot overflow the check.
    if (size > bytes.size() - body) return std::nullopt;
    if (id == "fmt ") {
      // Only format tag 1 (PCM) is accepted.
      if (size < 16 || Get16(bytes, body) != 1) return std::nullopt;
      info.channels = static_cast<int>(Get16(bytes, body + 2));
      info.sampleRate = static_cast<int>(Get32(bytes, body + 4));
      info.bitsPerSample = static_cast<int>(Get16(bytes, body + 14));
      haveFormat = true;
    } else if (id == "data") {
      // A data chunk found before any fmt chunk is rejected. frames counts only whole frames,
      // dropping a trailing partial one.
      if (!haveFormat || info.bitsPerSample != 16 || info.channels < 1) return std::nullopt;
      info.frames = size / (2 * static_cast<std::size_t>(info.channels));
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto v = static_cast<std::int16_t>(Get16(bytes, body + i));
        info.peak = std::max(info.peak, std::abs(static_cast<int>(v)));
      }
      return info;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  // Running out of chunks without finding data gives nothing.
  return std::nullopt;
}

}  // namespace quiverly::soundgen
