// Painting the board: BoardView offscreen at 1920 x 1080 over a scorer on the virtual clock,
// milliseconds per judged dart (the key, its judging tick, and the paints that follow).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "common/program_folder.h"
#include "scorer/app/board_view.h"
#include "scorer/engine/effects/effect_table.h"
#include "scorer/engine/quiet_host.h"
#include "scorer/engine/scorer.h"

namespace {

using namespace quiverly;
namespace fs = std::filesystem;

fs::path PackFolder() {
  std::string pattern = (fs::temp_directory_path() / "quiverly-paint-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  const fs::path folder = pattern;
  for (const char* name : {"QUIVERLY.ini", "KEYCODE.ini", "RESOURCE.ini", "ARRANGE.ini", "SOUND", "IMAGE", "MOVIE"})
    fs::copy(fs::path(QUIVERLY_PACK_DIR) / name, folder / name, fs::copy_options::recursive);
  return folder;
}

// One iteration is one dart, so the time shown is the time per judged dart. Argument: paints per
// engine step. 1 is the window's way now (one paint after the step); 3 is
// what it did before (a paint at each of the two event pumps inside the tick, then the drive's);
// 0 is the engine's part alone.
void BM_PaintPerDart(benchmark::State& state) {
  const int paints = static_cast<int>(state.range(0));
  const fs::path folder = PackFolder();
  SetProgramFolder(folder);
  WriteIni("BUTTON", "SCANTIME", "100");
  WriteIni("BUTTON", "BUSYTIME", "100");
  WriteIni("WINDOW", "NOSPLASH", "1");
  IniFile::ForgetCached();
  VirtualClock clock;
  SeededRandom random(1);
  QuietHost host(&clock);
  Scorer s(host, clock, random);
  s.Main();
  s.Activate();
  s.Click("optPlayers(2)");
  BoardView view(s, LoadEffectTable());
  view.resize(1920, 1080);
  view.show();
  QCoreApplication::processEvents();
  auto key = [&](int code, int wait) {
    s.KeyUp(code, 0);
    AdvanceTime(s, clock, wait);
  };
  const int scan = s.settings().Int(Setting::kScanTime);
  const int busy = s.settings().Int(Setting::kBusyTime);
  static constexpr std::string_view kCycle[] = {"T20", "DBL", "S05", "D03", "T19", "S01"};
  std::int64_t darts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 4 && (s.match().iPlayerNum == 0 || s.match().iTurnDone != 0 || s.match().iDartCount >= 3); ++i) {
      key(kSpaceKey, busy + 200);
      view.Refresh();
      view.repaint();
    }
    if (s.match().iRound >= s.match().iMaxRound && s.match().iPlayerNum == s.match().iPlayerMax && s.match().iDartCount == 2) {
      key(s.keyCodes().iKeyCode[kIdxOUT], scan + 200);  // the match's last dart is not mid-match
      for (int i = 0; i < 4 && (s.match().iPlayerNum == 0 || s.match().iTurnDone != 0); ++i) key(kSpaceKey, busy + 200);
      view.Refresh();
      view.repaint();
    }
    state.ResumeTiming();
    key(s.keyCodes().iKeyCode[static_cast<std::size_t>(IndexOfSegment(kCycle[darts % 6]))], scan + 200);
    for (int i = 0; i < paints; ++i) {
      if (i + 1 == paints) view.Refresh();
      else view.update();
      QCoreApplication::processEvents();
    }
    ++darts;
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_PaintPerDart)->ArgName("paints")->Arg(3)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
