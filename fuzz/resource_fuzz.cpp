// Any bytes as RESOURCE.ini: the sound table, the picture and movie table and the plan of every
// award effect must come out well formed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/ini_file.h"
#include "scorer/engine/effects/effect_table.h"
#include "scorer/engine/sounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quiverly;
  const IniFile ini = IniFile::Parse(std::string(reinterpret_cast<const char*>(data), size));
  const SoundTable sounds = LoadSoundTable(ini);
  for (int n = 0; n < kSoundCount; ++n) {
    const std::string path = SoundRelativePath(sounds[static_cast<std::size_t>(n)]);
    if (!path.empty() && path.front() == '/') std::abort();  // always inside the program folder
    IsSoundConfigured(sounds, n);
  }
  for (int kind = 5; kind <= 10; ++kind)
    for (int number = 0; number <= 25; ++number) {
      const int id = GetHitSoundId(sounds, kind, number);
      if (id < 0 || id >= kSoundCount) std::abort();
    }
  const EffectTable effects = LoadEffectTable(ini);
  for (double speed : {0.1, 1.5}) {
    for (int kind = 0; kind <= 90; kind += 10) {
      const EffectPlan plan = PlanAwardEffect(effects, kind, speed);
      if (plan.tickMs <= 0 || plan.soundDelayTicks < 0 || plan.preTicks < 0 || plan.frames.size() > 11) std::abort();
      for (const EffectFrame& f : plan.frames)
        if (f.ticks < 0) std::abort();
    }
  }
  return 0;
}
