#pragma once
// The pack's sound for each sound number: what a dart machine in a bar should say for it.

#include "tools/sound_gen/synth.h"

namespace quiverly::soundgen {

// Sound number 0..65 as a finished (mastered) mono sound; an unknown number gives silence.
Samples DesignSound(int no);

}  // namespace quiverly::soundgen
