// Any bytes as QUIVERLY.ini: the scorer starts on it, builds its game menu, reads the name list
// and steps through every game with its stored options and Round Extend count. Every setting
// of the table stays within its bounds or takes its default.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/file_io.h"
#include "common/ini_file.h"
#include "fuzz/fuzz_folder.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/quiet_host.h"
#include "scorer/engine/scorer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quiverly;
  const std::filesystem::path& folder = fuzz::ProgramFolderForFuzzing();
  if (!WriteFileAtomically(folder / "QUIVERLY.ini", std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  IniFile::ForgetCached();
  VirtualClock clock;
  SeededRandom random(1);
  QuietHost host(&clock);
  Scorer scorer(host, clock, random);
  if (!scorer.Main()) return 0;
  scorer.Activate();
  for (const SettingSpec& spec : SettingTable()) {
    if (spec.type != SettingType::kNumber && spec.type != SettingType::kReal) continue;
    const double v = scorer.settings().Real(spec.id);
    if (v != spec.defaultValue && (v < spec.min || v > spec.max)) std::abort();
  }
  for (int kind : scorer.iMenuGame)
    if (kind < 0 || kind > kGameKindCount) std::abort();
  for (int step = 0; step < kGameKindCount; ++step) {
    scorer.Click("btnGameChg(1)");
    const int rounds = StoredRoundCount(*IniFile::Cached(folder / "QUIVERLY.ini"), scorer.match().iGameKind, 4, 30);
    if (rounds != 0 && (rounds < 4 || rounds > 30)) std::abort();
  }
  return 0;
}
