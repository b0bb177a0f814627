// Complete four-player Count-Up matches through the engine on a virtual clock: darts per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "common/program_folder.h"
#include "scorer/engine/quiet_host.h"
#include "scorer/engine/scorer.h"

namespace {

using namespace quiverly;

// A program folder in memory-backed storage when there is one, so the records of every match
// cost what the engine does rather than what the disk does.
std::filesystem::path BenchFolder(bool quickBoard) {
  std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string pattern = (base / "quiverly-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  const std::filesystem::path folder = pattern;
  for (const char* file : {"QUIVERLY.ini", "KEYCODE.ini"})
    std::filesystem::copy_file(std::filesystem::path(QUIVERLY_DATA_DIR) / file, folder / file);
  if (quickBoard) {
    // A board that needs no long quiet time: fewer idle key-scan ticks per dart.
    SetProgramFolder(folder);
    WriteIni("BUTTON", "SCANTIME", "100");
    WriteIni("BUTTON", "BUSYTIME", "100");
  }
  return folder;
}

void BM_FourPlayerCountUp(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder(state.range(0) != 0);
  SetProgramFolder(folder);
  VirtualClock clock;
  SeededRandom random(1);
  QuietHost host(&clock);
  Scorer scorer(host, clock, random);
  scorer.Main();
  scorer.Activate();
  scorer.Click("optPlayers(4)");
  const int scan = scorer.settings().Int(Setting::kScanTime);
  const int busy = scorer.settings().Int(Setting::kBusyTime);
  const std::array<int, 4> keys = {scorer.keyCodes().iKeyCode[0], scorer.keyCodes().iKeyCode[kIdxDBL],
                                   scorer.keyCodes().iKeyCode[IndexOfSegment("S05")],
                                   scorer.keyCodes().iKeyCode[kIdxOUT]};
  std::int64_t darts = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    // One match: START, then 8 rounds of 4 players, 3 darts and a PLAYER CHANGE each.
    scorer.KeyUp(kSpaceKey, 0);
    AdvanceTime(scorer, clock, busy + 200);
    while (scorer.match().iPlayerNum != 0) {
      for (int d = 0; d < 3 && scorer.match().iPlayerNum != 0; ++d) {
        scorer.KeyUp(keys[next++ % keys.size()], 0);
        AdvanceTime(scorer, clock, scan + 200);
        ++darts;
      }
      if (scorer.match().iPlayerNum != 0) {
        scorer.KeyUp(kSpaceKey, 0);
        AdvanceTime(scorer, clock, busy + 200);
      }
    }
    scorer.KeyUp(kSpaceKey, 0);  // close the result screen
    AdvanceTime(scorer, clock, busy + 200);
  }
  state.counters["darts_per_second"] = benchmark::Counter(static_cast<double>(darts), benchmark::Counter::kIsRate);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
// Argument 0: the default settings (SCANTIME 1500, BUSYTIME 4000); 1: SCANTIME and BUSYTIME 100.
BENCHMARK(BM_FourPlayerCountUp)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
