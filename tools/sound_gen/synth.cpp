/*
 * Implements the synthesiser. Each generator renders a new Samples buffer of SampleCount(seconds)
 * frames one sample at a time and shapes it with the shared Envelope; Tone also runs the
 * Oscillator and Svf helpers. Track mixes finished buffers at time offsets, and Room and then
 * Master process the mix in place. Randomness enters only through the Rng passed to Pluck and
 * Noise.
 */
#include "tools/sound_gen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quiverly::soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDt = 1.0 / kSampleRate;

// Negative lengths give zero and fractions truncate, so 0.1 s is 4410 samples.
std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate); }

// Band-limited step correction for the square and saw oscillators.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Oscillator {
 public:
  double Next(Wave wave, double freq) {
    // dt is the phase step per sample. Capping it at 0.5 keeps the phase below 1.5, so a single
    // subtraction wraps it.
    const double dt = std::min(freq * kDt, 0.5);
    double out = 0;
    switch (wave) {
      case Wave::kSine: out = std::sin(kTwoPi * phase_); break;
      case Wave::kTriangle: out = 1.0 - 4.0 * std::fabs(phase_ - 0.5); break;
      case Wave::kSaw: out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt); break;
      case Wave::kSquare: {
        out = phase_ < 0.5 ? 1.0 : -1.0;
        out += PolyBlep(phase_, dt);
        // The square also jumps down at phase 0.5, so a second correction is applied there,
        // shifted by half a cycle.
        out -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
        break;
      }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
  }
 private:
  double phase_ = 0;
};

// Topology-preserving state-variable filter.
class Svf {
 public:
  void Set(double cutoff, double q) {
    // g is tan(pi·fc/fs) with the cutoff kept within 20..19845 Hz, so the tangent stays finite. Q
    // is floored at 0.1, which bounds k at 10.
    g_ = std::tan(std::numbers::pi * std::clamp(cutoff, 20.0, 0.45 * kSampleRate) * kDt);
    k_ = 1.0 / std::max(q, 0.1);
  }
  // Returns low-pass; band-pass is left in band().
  double Process(double x) {
    const double a1 = 1.0 / (1.0 + g_ * (g_ + k_));
    const double v1 = a1 * (ic1_ + g_ * (x - ic2_));
    const double v2 = ic2_ + g_ * v1;
    // ic1_ and ic2_ carry the two integrator states between samples, so Set can change the cutoff
    // every sample without a reset.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    band_ = v1;
    return v2;
  }
  double band() const { return band_; }
 private:
  double g_ = 0, k_ = 1, ic1_ = 0, ic2_ = 0, band_ = 0;
};

// A linear rise over attack, then an exponential decay that starts once the attack is over, then a
// linear fade over the last release seconds. For example, length 0.2 with release 0.03 gives half
// level at t = 0.185.
double Envelope(double t, double length, double attack, double decay, double release) {
  double e = attack > 0 && t < attack ? t / attack : 1.0;
  if (decay > 0) e *= std::exp(-std::max(0.0, t - attack) / decay);
  const double left = length - t;
  if (release > 0 && left < release) e *= std::max(0.0, left / release);
  return e;
}

}  // namespace

// Equal temperament: 81 gives 880 Hz, and 60 gives about 261.6 Hz.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float Rng::Next() {
  // Xorshift32. A zero state would stay zero, which the constructor avoids. Dividing by 2^31 and
  // subtracting 1 maps 0..2^32-1 onto [-1, 1).
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

Samples Tone(const Voice& v) {
  Samples out(SampleCount(v.seconds));
  Oscillator a, b;
  Svf filter;
  const double glideTo = v.freqEnd > 0 ? v.freqEnd : v.freq;
  const double detune = std::pow(2.0, v.detuneCents / 1200.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) * kDt;
    const double x = v.seconds > 0 ? t / v.seconds : 0;
    // The glide and the filter sweep are exponential in x, the played fraction of the note.
    // Halfway through a 72 to 84 glide, the pitch is the geometric mean of the two, about 740 Hz.
    double freq = v.freq * std::pow(glideTo / v.freq, x);
    if (v.vibratoHz > 0) freq *= std::pow(2.0, v.vibratoCents / 1200.0 * std::sin(kTwoPi * v.vibratoHz * t));
    double s = a.Next(v.wave, freq);
    // The detuned copy is averaged with the main oscillator, so the level stays within [-1, 1]
    // apart from the step corrections.
    if (v.detuneCents != 0) s = 0.5 * (s + b.Next(v.wave, freq * detune));
    if (v.cutoff > 0) {
      const double to = v.cutoffEnd > 0 ? v.cutoffEnd : v.cutoff;
      filter.Set(v.cutoff * std::pow(to / v.cutoff, x), v.resonance);
      s = filter.Process(s);
    }
    out[i] = static_cast<float>(s * Envelope(t, v.seconds, v.attack, v.decay, v.release));
  }
  return out;
}

Samples Bell(double freq, double seconds, double ratio, double index, double decay) {
  Samples out(SampleCount(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) * kDt;
    // The modulation index decays with a time constant of 35% of decay, faster than the amplitude,
    // so the strike is bright and the tail is purer.
    const double modEnv = index * std::exp(-t / (decay * 0.35));
    const double mod = modEnv * std::sin(kTwoPi * freq * ratio * t);
    const double s = std::sin(kTwoPi * freq * t + mod) + 0.25 * std::sin(kTwoPi * freq * 2.0 * t);
    out[i] = static_cast<float>(0.8 * s * Envelope(t, seconds, 0.002, decay, 0.02));
  }
  return out;
}

Samples Pluck(double freq, double seconds, double brightness, Rng& rng) {
  Samples out(SampleCount(seconds));
  // The delay line is one period long, with at least 2 samples; note 74 (587.3 Hz) gives 75
  // samples.
  const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / freq));
  std::vector<double> line(period);
  for (double& d : line) d = rng.Next();
  // A darker pluck starts from smoothed noise.
  for (int pass = 0; pass < static_cast<int>((1.0 - brightness) * 4); ++pass) {
    // Each pass is a running two-point average. The pass count is (1 - brightness) * 4 truncated,
    // so brightness 0.8 gives no pass and 0.5 gives two.
    for (std::size_t j = 1; j < period; ++j) line[j] = 0.5 * (line[j] + line[j - 1]);
  }
  // Brightness 1 gives a factor of 0.5, a plain average of two neighbours; lower brightness loses
  // slightly more energy on each trip round the line.
  const double damping = 0.5 * (0.996 + 0.004 * brightness);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t next = (pos + 1) % period;
    const double s = line[pos];
    line[pos] = damping * (line[pos] + line[next]);
    pos = next;
    const double t = static_cast<double>(i) * kDt;
    out[i] = static_cast<float>(s * Envelope(t, seconds, 0.0, 0, 0.03));
  }
  return out;
}

Samples Noise(double seconds, double fromHz, double toHz, double q, double attack, double decay, Rng& rng) {
  Samples out(SampleCount(seconds));
  Svf filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) * kDt;
    // The band-pass centre moves exponentially from fromHz to toHz over the length, and the band
    // output is doubled below.
    filter.Set(fromHz * std::pow(toHz / fromHz, t / seconds), q);
    filter.Process(rng.Next());
    out[i] = static_cast<float>(2.0 * filter.band() * Envelope(t, seconds, attack, decay, 0.02));
  }
  return out;
}

Samples Thump(double fromHz, double toHz, double seconds) {
  Samples out(SampleCount(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) * kDt;
    // The pitch approaches toHz with a 30 ms time constant. Accumulating phase, rather than
    // computing sin(freq·t), keeps the sweep continuous.
    const double freq = toHz + (fromHz - toHz) * std::exp(-t / 0.03);
    phase += freq * kDt;
    // A 4 ms click, falling linearly from 0.6, sharpens the attack.
    const double click = t < 0.004 ? (1.0 - t / 0.004) * 0.6 : 0.0;
    out[i] = static_cast<float>((std::sin(kTwoPi * phase) + click) * Envelope(t, seconds, 0.001, seconds * 0.35, 0.02));
  }
  return out;
}

Track::Track(double seconds) : samples_(SampleCount(seconds)) {}

void Track::Add(const Samples& sound, double atSeconds, double gain) {
  const std::size_t start = SampleCount(atSeconds);
  // A sound starting at or after the track's end is dropped, one running past it is cut, and
  // overlapping sounds add together.
  if (start >= samples_.size()) return;
  const std::size_t n = std::min(sound.size(), samples_.size() - start);
  for (std::size_t i = 0; i < n; ++i) samples_[start + i] += static_cast<float>(gain * sound[i]);
}

void Room(Samples& s, double wet, double size) {
  constexpr std::array<int, 4> kCombs{1557, 1617, 1491, 1422};
  constexpr std::array<int, 2> kAllPasses{225, 556};
  Samples out(s.size(), 0.0f);
  // Size 0..1 maps to comb feedback 0.7..0.96; higher feedback gives a longer tail.
  const double feedback = 0.7 + 0.26 * std::clamp(size, 0.0, 1.0);
  for (int len : kCombs) {
    std::vector<float> buf(static_cast<std::size_t>(len), 0.0f);
    std::size_t pos = 0;
    float low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const float y = buf[pos];
      low = 0.7f * y + 0.3f * low;  // damps the highs of the tail
      buf[pos] = s[i] + static_cast<float>(feedback) * low;
      pos = (pos + 1) % buf.size();
      // The four parallel combs each contribute a quarter of their output.
      out[i] += y * 0.25f;
    }
  }
  for (int len : kAllPasses) {
    std::vector<float> buf(static_cast<std::size_t>(len), 0.0f);
    std::size_t pos = 0;
    for (float& x : out) {
      const float y = buf[pos];
      // The two all-passes, with gain 0.5, run in series over the comb sum.
      buf[pos] = x + 0.5f * y;
      x = y - 0.5f * x;
      pos = (pos + 1) % buf.size();
    }
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Dry is reduced by half the wet amount, so wet 0.35 keeps 0.825 of the dry signal.
    s[i] = static_cast<float>((1.0 - 0.5 * wet) * s[i] + wet * out[i]);
  }
}

void Master(Samples& s, double drive, double peak) {
  if (s.empty()) return;
  // DC blocker.
  double prevIn = 0, prevOut = 0;
  for (float& x : s) {
    // A one-pole high-pass with a pole at 0.9995 removes any constant offset.
    const double y = x - prevIn + 0.9995 * prevOut;
    prevIn = x;
    prevOut = y;
    x = static_cast<float>(y);
  }
  float top = 0;
  for (float x : s) top = std::max(top, std::fabs(x));
  if (top <= 0) return;
  // Dividing by the peak before tanh makes drive relative to the peak: with drive 1.6 the peak
  // becomes tanh(1.6), about 0.92, while quieter parts are raised more.
  for (float& x : s) x = static_cast<float>(std::tanh(drive * x / top));
  top = 0;
  for (float x : s) top = std::max(top, std::fabs(x));
  const std::size_t fadeIn = std::min<std::size_t>(s.size(), kSampleRate / 1000);
  const std::size_t fadeOut = std::min<std::size_t>(s.size(), kSampleRate / 100);
  for (std::size_t i = 0; i < s.size(); ++i) {
    // After renormalising to peak, the first 1 ms (44 samples) fades in and the last 10 ms (441
    // samples) fades out, so the final sample gets gain 0.
    double g = peak / top;
    if (i < fadeIn) g *= static_cast<double>(i) / static_cast<double>(fadeIn);
    if (s.size() - i <= fadeOut) g *= static_cast<double>(s.size() - i - 1) / static_cast<double>(fadeOut);
    s[i] = static_cast<float>(s[i] * g);
  }
}

}  // namespace quiverly::soundgen
