// The USB-IO driver's polling through the real library and the simulated board: one tick with no
// switch closed (the driver's whole life between darts), every tenth with its lamp write. At the
// default interval of 100 ms the CPU spent per second of polling is ten times a tick's time.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "usbio_driver/usbio_driver.h"

namespace {

class QuietOutlet : public quiverly::DriverOutlet {
 public:
  bool Exists(const std::string&) override { return false; }
  void Post(const std::string&, const quiverly::WindowMessage&) override {}
  void LookUpScorer() override {}
  bool ScorerKnown() override { return true; }
  void PostToScorer(const quiverly::WindowMessage&) override {}
  void Sleep(int) override {}
  void ProcessEvents() override {}
  void MoveCursor(int, int) override {}
};

void BM_UsbIoIdleTick(benchmark::State& state) {
  setenv("HIDBRIDGE_HIDAPI", QUIVERLY_SIM_HIDAPI, 1);
  unsetenv("USBIO_SIM_DIR");  // no command file: the board is only polled
  const std::unique_ptr<quiverly::Uio> uio = quiverly::MakeHidBridgeUio(quiverly::HidBridgeCandidates());
  QuietOutlet outlet;
  quiverly::UsbIoDriver driver(quiverly::UsbIoSettings{}, quiverly::UsbCodeTable{}, 47, *uio, outlet);
  driver.FindBoards();
  if (driver.iDeviceCount() != 1) state.SkipWithError("the simulated board was not found");
  driver.Load();
  for (auto _ : state) driver.Tick();
  // Ticks in one second at the default INTERVAL of 100 ms.
  state.counters["ticks_per_s_at_100ms"] = 10;
  uio->Free();
}
BENCHMARK(BM_UsbIoIdleTick)->Unit(benchmark::kMicrosecond);

}  // namespace
