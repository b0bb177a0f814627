/*
 * Builds each pack sound from the synthesiser's primitives. Each design fills a Track of fixed
 * length with timed, gained layers (tones, bells, plucks, noise and thumps), and Finish then adds
 * room and masters it. DesignSound maps a sound number to a design: it decodes 11..46
 * arithmetically into game (count-up or cricket), ring and number, maps 59..65 to miss variants
 * and handles the rest in a switch. Every design that uses noise or plucks is handed an Rng seeded
 * from the number, so a number always renders the same samples. A Track's length has to cover its
 * last layer, because Add cuts off anything past the end.
 */
#include "tools/sound_gen/sound_designs.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace quiverly::soundgen {
namespace {

// Numbers 15..20 climb a major pentatonic, so a player hears which number was hit.
constexpr std::array<int, 6> kNumberSteps{0, 2, 4, 7, 9, 12};

// The enumerator values are the note counts the hit designs play, so a triple plays three rising
// notes.
enum class Ring { kSingle = 1, kDouble = 2, kTriple = 3 };

// A pair of saws detuned by 9 cents whose low-pass opens from half the cutoff to the full cutoff
// over the note. The release is 40% of the length but at most 80 ms, so a 0.065 s note gets 26 ms.
Samples Brass(double note, double seconds, double cutoff = 2600) {
  Voice v;
  v.freq = Midi(note);
  v.seconds = seconds;
  v.wave = Wave::kSaw;
  v.attack = 0.018;
  v.release = std::min(0.08, seconds * 0.4);
  v.detuneCents = 9;
  v.cutoff = cutoff * 0.5;
  v.cutoffEnd = cutoff;
  v.resonance = 0.9;
  v.vibratoHz = 5.5;
  v.vibratoCents = 7;
  return Tone(v);
}

// A short percussive note: the decay time constant is half the length, so the tone is already
// fading when the 15 ms release closes it.
Samples Blip(double note, double seconds, Wave wave = Wave::kSquare, double cutoff = 5000) {
  Voice v;
  v.freq = Midi(note);
  v.seconds = seconds;
  v.wave = wave;
  v.attack = 0.002;
  v.decay = seconds * 0.5;
  v.release = 0.015;
  v.cutoff = cutoff;
  return Tone(v);
}

// The bell's decay constant is 45% of the length, so a 0.14 s chime has fallen to about a tenth of
// its level by its end.
Samples Chime(double note, double seconds, double ratio = 3.5, double index = 1.8) {
  return Bell(Midi(note), seconds, ratio, index, seconds * 0.45);
}

// Same bell as Chime but with ratio 4, a lower index and a faster decay (30% of the length), which
// gives a woodier strike.
Samples Mallet(double note, double seconds) { return Bell(Midi(note), seconds, 4.0, 1.1, seconds * 0.3); }

// Each note's gain is divided by the square root of the note count, so each note of a four-note
// chord at 0.8 plays at 0.4, and more notes raise the level less than linearly.
void AddChord(Track& t, std::initializer_list<double> notes, double at, double seconds, double gain) {
  const double each = gain / std::sqrt(static_cast<double>(notes.size()));
  for (double n : notes) t.Add(Brass(n, seconds), at, each);
}

// Moves the samples out of the track, leaving the track's buffer moved-from. Room is skipped when
// wet is zero, and Master always runs.
Samples Finish(Track& t, double room, double size, double drive = 1.6) {
  Samples s = std::move(t.samples());
  if (room > 0) Room(s, room, size);
  Master(s, drive);
  return s;
}

// The dart landing: a short knock with a little grit.
void AddImpact(Track& t, Rng& rng, double gain = 0.7) {
  // A thump falling from 190 to 62 Hz plus a 30 ms burst of band-passed noise at half the gain,
  // both at the start of the track.
  t.Add(Thump(190, 62, 0.09), 0, gain);
  t.Add(Noise(0.03, 2500, 5000, 1.2, 0.0005, 0.008, rng), 0, gain * 0.5);
}

// Count-up hits: bright arcade tones, one more note for each ring.
Samples CountUpHit(Ring ring, int number, Rng& rng) {
  const int notes = static_cast<int>(ring);
  // The length leaves room for the last note: a triple is 0.14 + 0.195 + 0.06 = 0.395 s, and its
  // last note starts at 0.14 s and ends at 0.28 s.
  Track t(0.14 + 0.065 * notes + 0.06);
  AddImpact(t, rng);
  constexpr std::array<int, 3> kRise{0, 7, 12};
  // number must be 0 (a generic ring sound) or 15..20, because it indexes kNumberSteps from 15.
  const bool perNumber = number != 0;
  // Number 18 gives 72 + 7 = 79. The generic sounds also use 79, so only the layering below tells
  // them apart.
  const double base = perNumber ? 72 + kNumberSteps[static_cast<std::size_t>(number - 15)] : 79;
  for (int i = 0; i < notes; ++i) {
    const double at = 0.01 + 0.065 * i;
    // Successive notes rise by a fifth and then an octave above the base.
    const double note = base + kRise[static_cast<std::size_t>(i)];
    if (perNumber) {
      t.Add(Blip(note, 0.11, Wave::kSquare, 4200), at, 0.45);
      t.Add(Chime(note + 12, 0.14), at, 0.25);
    } else {
      t.Add(Chime(note, 0.16, 2.0, 1.4), at, 0.55);
      t.Add(Blip(note + 12, 0.06, Wave::kTriangle), at, 0.25);
    }
  }
  // Only a triple gets the high noise sparkle; it runs from 0.12 to 0.28 s, inside the track.
  if (ring == Ring::kTriple) t.Add(Noise(0.16, 7000, 11000, 2.0, 0.01, 0.05, rng), 0.12, 0.35);
  return Finish(t, 0.12, 0.3);
}

// Cricket hits: woody mallets with a short laser-like zap for the mark.
Samples CricketHit(Ring ring, int number, Rng& rng) {
  const int notes = static_cast<int>(ring);
  Track t(0.16 + 0.06 * notes + 0.06);
  AddImpact(t, rng, 0.6);
  constexpr std::array<int, 3> kRise{0, 5, 12};
  const bool perNumber = number != 0;
  // Cricket sounds sit five semitones below count-up: number 15 gives base 67, and the generic
  // ones use 74.
  const double base = perNumber ? 67 + kNumberSteps[static_cast<std::size_t>(number - 15)] : 74;
  Voice zap;
  // The zap glides down two octaves in 70 ms, from base + 31 to base + 7, which is 98 to 74 for
  // number 15.
  zap.freq = Midi(base + 31);
  zap.freqEnd = Midi(base + 7);
  zap.seconds = 0.07;
  zap.wave = Wave::kSaw;
  zap.decay = 0.03;
  zap.cutoff = 6000;
  t.Add(Tone(zap), 0.0, 0.22);
  for (int i = 0; i < notes; ++i) {
    const double at = 0.015 + 0.06 * i;
    const double note = base + kRise[static_cast<std::size_t>(i)];
    if (perNumber) {
      t.Add(Mallet(note, 0.18), at, 0.6);
      t.Add(Mallet(note + 12, 0.12), at, 0.2);
    } else {
      // Generic cricket sounds use a plucked string at brightness 0.8 where per-number ones use a
      // mallet.
      t.Add(Pluck(Midi(note), 0.2, 0.8, rng), at, 0.6);
      t.Add(Mallet(note + 12, 0.14), at, 0.3);
    }
  }
  return Finish(t, 0.1, 0.3);
}

Samples Bull(bool inner, Rng& rng) {
  // The inner bull adds two higher chimes and a noise shimmer, so its track is longer.
  Track t(inner ? 0.48 : 0.4);
  t.Add(Thump(240, 52, 0.28), 0, 0.9);
  t.Add(Noise(0.05, 1500, 4000, 1.0, 0.001, 0.015, rng), 0, 0.4);
  t.Add(Chime(88, 0.35), 0.02, 0.55);
  if (inner) {
    t.Add(Chime(95, 0.3), 0.08, 0.45);
    t.Add(Chime(100, 0.28), 0.15, 0.4);
    t.Add(Noise(0.3, 6000, 12000, 3.0, 0.02, 0.1, rng), 0.12, 0.3);
  }
  return Finish(t, 0.2, 0.4);
}

// A miss: a dull thud and a falling tone, different for each game.
Samples Miss(int variant, Rng& rng) {
  struct Shape {
    double from, to;  // falling tone, notes
    Wave wave;
    double whoosh;    // gain of an air whoosh
  };
  constexpr std::array<Shape, 7> kShapes{{
      {62, 55, Wave::kTriangle, 0.0},
      {60, 53, Wave::kSquare, 0.0},
      {70, 58, Wave::kSine, 0.5},
      {64, 60, Wave::kTriangle, 0.0},
      {57, 50, Wave::kSaw, 0.0},
      {67, 59, Wave::kSine, 0.3},
      {55, 48, Wave::kTriangle, 0.2},
  }};
  // variant must be 0..6; DesignSound passes the sound number minus 59.
  const Shape& s = kShapes[static_cast<std::size_t>(variant)];
  Track t(0.3);
  t.Add(Thump(130, 48, 0.16), 0, 0.75);
  t.Add(Noise(0.08, 400, 180, 0.8, 0.001, 0.03, rng), 0, 0.5);
  // Only shapes with a non-zero whoosh add the falling air noise.
  if (s.whoosh > 0) t.Add(Noise(0.2, 3000, 500, 1.5, 0.03, 0.08, rng), 0, s.whoosh);
  Voice v;
  v.freq = Midi(s.from);
  v.freqEnd = Midi(s.to);
  v.seconds = 0.24;
  v.wave = s.wave;
  v.attack = 0.01;
  v.decay = 0.1;
  v.cutoff = 1800;
  // Only variant 4 wobbles. For the others vibratoHz is 0, so Tone skips vibrato and vibratoCents
  // has no effect.
  v.vibratoHz = variant == 4 ? 11 : 0;
  v.vibratoCents = 40;
  t.Add(Tone(v), 0.03, 0.45);
  return Finish(t, 0.08, 0.2, 1.8);
}

Samples Start() {
  Track t(0.95);
  const std::array<double, 4> run{60, 64, 67, 72};
  for (std::size_t i = 0; i < run.size(); ++i) {
    // Notes are 0.085 s apart, so the last enters at 0.255 s, before the chord at 0.34 s.
    t.Add(Brass(run[i], 0.11), 0.085 * static_cast<double>(i), 0.55);
    t.Add(Chime(run[i] + 12, 0.15), 0.085 * static_cast<double>(i), 0.2);
  }
  AddChord(t, {72, 76, 79, 84}, 0.34, 0.5, 0.8);
  t.Add(Chime(96, 0.5), 0.34, 0.3);
  return Finish(t, 0.25, 0.5);
}

Samples Change(Rng& rng) {
  Track t(0.7);
  t.Add(Noise(0.35, 400, 5000, 1.6, 0.12, 0, rng), 0, 0.6);
  t.Add(Chime(79, 0.3), 0.2, 0.6);
  t.Add(Chime(84, 0.38), 0.31, 0.6);
  return Finish(t, 0.2, 0.4);
}

Samples DartsOut(Rng& rng) {
  Track t(1.9);
  const std::array<double, 4> run{79, 76, 72, 67};
  for (std::size_t i = 0; i < run.size(); ++i) t.Add(Mallet(run[i], 0.25), 0.1 * static_cast<double>(i), 0.6);
  AddChord(t, {67, 71, 74, 77}, 0.45, 0.3, 0.7);  // dominant, then home
  AddChord(t, {60, 64, 67, 72, 76}, 0.8, 0.95, 0.9);
  t.Add(Thump(150, 50, 0.25), 0.8, 0.7);
  t.Add(Noise(0.9, 5000, 9000, 0.8, 0.01, 0.35, rng), 0.8, 0.25);
  t.Add(Chime(96, 0.9), 0.8, 0.3);
  return Finish(t, 0.35, 0.6);
}

// Three notes three times, then the chord: three in a bed.
Samples Bed(Rng& rng) {
  Track t(2.2);
  const std::array<double, 3> steps{67, 72, 76};
  for (std::size_t g = 0; g < steps.size(); ++g) {
    for (int r = 0; r < 3; ++r) {
      // Groups start 0.28 s apart and repeat every 0.075 s, so the last of the nine notes is at
      // 0.56 + 0.15 = 0.71 s, before the chord at 0.86 s.
      const double at = 0.28 * static_cast<double>(g) + 0.075 * r;
      t.Add(Brass(steps[g], 0.065), at, 0.6);
    }
    t.Add(Thump(160, 55, 0.15), 0.28 * static_cast<double>(g), 0.5);
  }
  AddChord(t, {72, 76, 79, 84}, 0.86, 1.2, 0.85);
  t.Add(Chime(91, 1.0), 0.86, 0.3);
  t.Add(Noise(1.1, 6000, 10000, 0.7, 0.02, 0.4, rng), 0.86, 0.3);
  return Finish(t, 0.35, 0.6);
}

// Three bull strikes, then a bright chord: hat trick.
Samples Hat(Rng& rng) {
  Track t(2.3);
  const std::array<double, 3> bells{88, 92, 95};
  for (std::size_t i = 0; i < bells.size(); ++i) {
    const double at = 0.24 * static_cast<double>(i);
    t.Add(Thump(240, 52, 0.22), at, 0.8);
    t.Add(Chime(bells[i], 0.4), at + 0.01, 0.6);
  }
  t.Add(Noise(0.7, 2000, 12000, 0.9, 0.5, 0, rng), 0.3, 0.3);  // cymbal swell
  AddChord(t, {64, 68, 71, 76, 80}, 0.95, 1.3, 0.9);
  t.Add(Chime(100, 1.1), 0.95, 0.3);
  return Finish(t, 0.35, 0.6);
}

// From a dark drone and three low bells into light: three in the black.
Samples Black(Rng& rng) {
  Track t(2.7);
  Voice drone;
  // The drone fades in over 0.4 s while its filter opens from 200 to 1400 Hz.
  drone.freq = Midi(45);
  drone.seconds = 1.1;
  drone.wave = Wave::kSaw;
  drone.attack = 0.4;
  drone.release = 0.2;
  drone.cutoff = 200;
  drone.cutoffEnd = 1400;
  drone.detuneCents = 12;
  t.Add(Tone(drone), 0, 0.6);
  for (int i = 0; i < 3; ++i) {
    t.Add(Thump(120, 40, 0.3), 0.3 * i, 0.8);
    t.Add(Chime(57, 0.6, 1.4, 2.5), 0.3 * i, 0.55);
  }
  t.Add(Noise(0.25, 300, 8000, 1.2, 0.2, 0, rng), 0.85, 0.4);
  AddChord(t, {57, 61, 64, 69, 73}, 1.05, 1.55, 0.9);
  t.Add(Chime(93, 1.3), 1.05, 0.35);
  t.Add(Chime(100, 1.1), 1.2, 0.25);
  return Finish(t, 0.4, 0.7);
}

// Drum roll, fanfare, the big chord: ton eighty.
Samples Ton80(Rng& rng) {
  Track t(3.0);
  double at = 0;
  for (int i = 0; i < 14; ++i) {
    // Each hit is louder (gain 0.35 rising to 0.87 at i = 13) and each gap is 4 ms shorter (95 ms
    // down to 43 ms), so the roll accelerates.
    const double gain = 0.35 + 0.04 * i;
    t.Add(Thump(200, 70, 0.08), at, gain * 0.6);
    t.Add(Noise(0.06, 1800, 3500, 0.8, 0.001, 0.02, rng), at, gain);
    at += 0.095 - 0.004 * i;
  }
  const std::array<double, 5> run{60, 64, 67, 72, 76};
  // The last drum hit lands at about 0.92 s, just before the fanfare starts at 0.95 s.
  for (std::size_t i = 0; i < run.size(); ++i) t.Add(Brass(run[i], 0.1), 0.95 + 0.075 * static_cast<double>(i), 0.6);
  AddChord(t, {60, 64, 67, 72, 76, 84}, 1.35, 1.6, 1.0);
  t.Add(Thump(110, 40, 0.4), 1.35, 0.9);
  t.Add(Noise(1.4, 4000, 11000, 0.6, 0.005, 0.5, rng), 1.35, 0.45);  // crash
  t.Add(Chime(96, 1.4), 1.35, 0.3);
  t.Add(Chime(103, 1.2), 1.5, 0.2);
  return Finish(t, 0.4, 0.75);
}

// A gallop of hooves and a horn's whinny: white horse.
Samples Horse(Rng& rng) {
  Track t(2.7);
  for (int bar = 0; bar < 3; ++bar) {
    for (int beat = 0; beat < 3; ++beat) {
      // Bars are 0.36 s apart with beats 0.085 s apart; the third beat of each bar is lower and
      // louder.
      const double at = 0.36 * bar + 0.085 * beat;
      t.Add(Bell(Midi(beat == 2 ? 79 : 84), 0.08, 1.5, 1.0, 0.03), at, 0.5);  // wood block
      t.Add(Thump(150, 60, 0.1), at, beat == 2 ? 0.7 : 0.45);
    }
  }
  Voice whinny;
  whinny.freq = Midi(81);
  whinny.freqEnd = Midi(74);
  whinny.seconds = 0.55;
  whinny.wave = Wave::kSaw;
  whinny.attack = 0.03;
  whinny.release = 0.1;
  whinny.cutoff = 3500;
  whinny.vibratoHz = 9;
  whinny.vibratoCents = 70;
  whinny.detuneCents = 10;
  t.Add(Tone(whinny), 1.1, 0.55);
  AddChord(t, {67, 71, 74, 79, 83}, 1.6, 1.05, 0.85);
  t.Add(Chime(98, 0.9), 1.6, 0.3);
  t.Add(Noise(0.8, 6000, 10000, 0.7, 0.01, 0.3, rng), 1.6, 0.25);
  return Finish(t, 0.35, 0.6);
}

// A rising run of one blip per mark, then a chord.
Samples Marks(int count, Rng& rng) {
  // count must be at most 9, the length of run. A count of 9 plays faster: chordAt is 0.68 s for 9
  // and 0.475 s for 5.
  const double step = count == 9 ? 0.07 : 0.085;
  const double chordAt = step * count + 0.05;
  Track t(chordAt + (count == 9 ? 1.25 : 1.0));
  const std::array<int, 9> run{0, 2, 4, 7, 9, 12, 14, 16, 19};
  for (int i = 0; i < count; ++i) {
    const double note = 67 + run[static_cast<std::size_t>(i)];
    t.Add(Blip(note, 0.09), step * i, 0.4);
    t.Add(Mallet(note + 12, 0.12), step * i, 0.3);
  }
  if (count == 9) {
    AddChord(t, {72, 76, 79, 84, 88}, chordAt, 1.15, 0.9);
    t.Add(Noise(1.0, 5000, 11000, 0.7, 0.01, 0.35, rng), chordAt, 0.3);
  } else {
    AddChord(t, {67, 71, 74, 79}, chordAt, 0.9, 0.85);
  }
  t.Add(Chime(91, 0.9), chordAt, 0.3);
  return Finish(t, 0.35, 0.6);
}

// Bust: the sad trombone, four falling notes with a wah.
Samples Burst() {
  Track t(1.4);
  const std::array<double, 4> notes{58, 57, 56, 55};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // The last of the four notes is held for 0.62 s with vibrato and a filter that barely opens.
    // It starts at 0.75 s and ends at 1.37 s, inside the 1.4 s track.
    const bool last = i + 1 == notes.size();
    Voice v;
    v.freq = Midi(notes[i]);
    v.seconds = last ? 0.62 : 0.24;
    v.wave = Wave::kSaw;
    v.attack = 0.03;
    v.release = 0.08;
    v.cutoff = 300;
    v.cutoffEnd = last ? 500 : 1600;
    v.resonance = 3.0;
    v.detuneCents = 8;
    v.vibratoHz = last ? 6 : 0;
    v.vibratoCents = 35;
    t.Add(Tone(v), 0.25 * static_cast<double>(i), 0.8);
  }
  return Finish(t, 0.2, 0.4, 2.0);
}

Samples Ton(bool high, Rng& rng) {
  Track t(high ? 2.0 : 1.6);
  const std::array<double, 6> run{60, 64, 67, 72, 76, 79};
  const int notes = high ? 6 : 4;
  const double base = high ? 12 : 0;
  for (int i = 0; i < notes; ++i) {
    // The high version plays 60..79 (base 12 minus 12 cancels). The low one plays the first four
    // notes lowered by 5: 55, 59, 62 and 67.
    t.Add(Brass(run[static_cast<std::size_t>(i)] + base - (high ? 12 : 5), 0.09), 0.08 * i, 0.55);
  }
  // The chord follows the run: at 0.52 s for high and 0.36 s for low.
  const double at = 0.08 * notes + 0.04;
  if (high) {
    AddChord(t, {72, 76, 79, 84, 88}, at, 1.3, 0.9);
    t.Add(Chime(96, 1.2), at, 0.35);
    t.Add(Chime(100, 1.0), at + 0.12, 0.25);
    t.Add(Noise(1.0, 5000, 11000, 0.7, 0.01, 0.35, rng), at, 0.3);
  } else {
    AddChord(t, {60, 64, 67, 72}, at, 1.05, 0.85);
    t.Add(Chime(84, 0.9), at, 0.3);
  }
  t.Add(Thump(150, 50, 0.25), at, 0.7);
  return Finish(t, 0.35, 0.6);
}

Samples EnterCoin() {
  Track t(0.65);
  t.Add(Blip(83, 0.075, Wave::kSquare, 7000), 0, 0.5);
  Voice v;
  v.freq = Midi(88);
  v.seconds = 0.5;
  v.wave = Wave::kSquare;
  v.decay = 0.16;
  v.cutoff = 7000;
  t.Add(Tone(v), 0.075, 0.5);
  t.Add(Chime(100, 0.5), 0.075, 0.25);
  return Finish(t, 0.2, 0.3);
}

Samples Select() {
  Track t(0.38);
  Voice v;
  v.freq = Midi(72);
  // An upward octave sweep in 70 ms.
  v.freqEnd = Midi(84);
  v.seconds = 0.07;
  v.wave = Wave::kTriangle;
  t.Add(Tone(v), 0, 0.5);
  t.Add(Chime(91, 0.3), 0.06, 0.55);
  t.Add(Chime(96, 0.25), 0.1, 0.3);
  return Finish(t, 0.2, 0.3);
}

}  // namespace

Samples DesignSound(int no) {
  // Each number gets its own fixed seed, so noise and plucks differ between sounds but repeat
  // exactly on every run.
  Rng rng(0x51A7u + static_cast<std::uint32_t>(no) * 7919u);
  if (no >= 11 && no <= 46) {
    // For example, 26 gives family 2 (count-up triple) and number 18, and 35 gives family 4
    // (cricket double) and number 15.
    const int family = (no - 11) / 6;  // cup single, double, triple; cricket single, double, triple
    const int number = 15 + (no - 11) % 6;
    constexpr std::array<Ring, 3> kRings{Ring::kSingle, Ring::kDouble, Ring::kTriple};
    const Ring ring = kRings[static_cast<std::size_t>(family % 3)];
    return family < 3 ? CountUpHit(ring, number, rng) : CricketHit(ring, number, rng);
  }
  if (no >= 59 && no <= 65) return Miss(no - 59, rng);
  switch (no) {
    case 0: return Start();
    case 1: return Change(rng);
    case 2: return DartsOut(rng);
    case 3: return Bull(false, rng);
    case 4: return Bull(true, rng);
    case 5: return CountUpHit(Ring::kTriple, 0, rng);
    case 6: return CountUpHit(Ring::kDouble, 0, rng);
    case 7: return CountUpHit(Ring::kSingle, 0, rng);
    case 8: return CricketHit(Ring::kTriple, 0, rng);
    case 9: return CricketHit(Ring::kDouble, 0, rng);
    case 10: return CricketHit(Ring::kSingle, 0, rng);
    case 47: return Bed(rng);
    case 48: return Hat(rng);
    case 49: return Black(rng);
    case 50: return Ton80(rng);
    case 51: return Horse(rng);
    case 52: return Marks(9, rng);
    case 53: return Marks(5, rng);
    case 54: return Burst();
    case 55: return Ton(false, rng);
    case 56: return Ton(true, rng);
    case 57: return EnterCoin();
    case 58: return Select();
    // Numbers outside 0..65 give an empty buffer.
    default: return {};
  }
}

}  // namespace quiverly::soundgen
