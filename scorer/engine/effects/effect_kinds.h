#pragma once
// The effect kinds an award hands to the host (ShowAward, Host::PlayAward): kind 10k plays the
// pictures or movie of award k of the effect table; kEffectMarks is cricket's marks effect.

namespace quiverly {

enum AwardEffectKind : int {
  kEffectBed = 10,
  kEffectHat = 20,
  kEffectBlack = 30,
  kEffectTon80 = 40,
  kEffectHorse = 50,
  kEffectLowTon = 60,
  kEffectHighTon = 70,
  kEffectMarks = 80,
};

}  // namespace quiverly
