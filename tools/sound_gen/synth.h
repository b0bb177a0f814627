#pragma once
// A small additive/subtractive synthesiser for the pack's sounds: oscillators with pitch glides,
// FM bells, plucked strings, filtered noise, a room, and a mastering step. Everything is
// deterministic: noise comes from a seeded generator.

#include <cstdint>
#include <vector>

namespace quiverly::soundgen {

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

// A MIDI note number as a frequency (69 = A4 = 440 Hz).
double Midi(double note);

class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
  float Next();  // uniform in [-1, 1)
 private:
  std::uint32_t state_;
};

enum class Wave { kSine, kTriangle, kSquare, kSaw };

struct Voice {
  double freq = 440;
  double freqEnd = 0;     // glide target over the whole length (0: no glide)
  double seconds = 0.2;
  Wave wave = Wave::kSine;
  double attack = 0.004;
  double decay = 0;       // exponential decay time constant in s (0: held until the release)
  double release = 0.03;
  double vibratoHz = 0;
  double vibratoCents = 0;
  double cutoff = 0;      // low-pass cutoff in Hz (0: open)
  double cutoffEnd = 0;   // cutoff glide target (0: fixed)
  double resonance = 0.7; // filter Q
  double detuneCents = 0; // a second oscillator this far off thickens the tone
};

Samples Tone(const Voice& v);
// Two-operator FM: a bell or chime. ratio 1.4..3.5 sounds metallic, 1 or 2 warm.
Samples Bell(double freq, double seconds, double ratio, double index, double decay);
// A plucked string or mallet (Karplus-Strong); brightness 0..1.
Samples Pluck(double freq, double seconds, double brightness, Rng& rng);
// Noise through a band-pass whose centre glides from lowHz to highHz.
Samples Noise(double seconds, double fromHz, double toHz, double q, double attack, double decay, Rng& rng);
// A drum-like thump: a sine falling from fromHz to toHz with a click on top.
Samples Thump(double fromHz, double toHz, double seconds);

// A mix being built; Add places a sound at a time with a gain.
class Track {
 public:
  explicit Track(double seconds);
  void Add(const Samples& sound, double atSeconds, double gain = 1.0);
  Samples& samples() { return samples_; }
 private:
  Samples samples_;
};

// A short room: a few combs and all-passes; wet 0..1.
void Room(Samples& s, double wet, double size);
// Removes DC, drives gently into a soft limit so the sound carries in a noisy room, normalises
// the peak and fades the edges so nothing clicks.
void Master(Samples& s, double drive = 1.6, double peak = 0.89);

}  // namespace quiverly::soundgen
