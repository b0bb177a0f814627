// Reading a ten-year log (100,000 records, about 55 MB) for one player, and the figures of every
// window from what the read kept.
#include <benchmark/benchmark.h>

#include "stats_tool/figures.h"
#include "stats_tool/report.h"
#include "stats_tool/sample_log.h"
#include "stats_tool/stats_log.h"

namespace {

// The log is built once, on the first call, and kept for the whole run, so neither benchmark times
// making it and both read the same bytes.
const std::string& TenYearLog() {
  static const std::string log = quiverly::tally::SampleLog(100000, 20261130);
  return log;
}

void BM_TallyTenYearLog(benchmark::State& state) {
  const std::string& log = TenYearLog();
  const quiverly::tally::TallyQuery query{"ALICE", 20000101, 20991231, false, 20261130};
  for (auto _ : state) benchmark::DoNotOptimize(quiverly::tally::TallyBytes(log, query));
  // Each iteration reads the whole log, so iterations times its size gives the read's throughput
  // in bytes per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(log.size()));
}
BENCHMARK(BM_TallyTenYearLog)->Unit(benchmark::kMillisecond);

void BM_ReportFromTally(benchmark::State& state) {
  quiverly::tally::ReportOptions options;
  options.player = "ALICE";
  options.today = 20261130;
  // The tally is made once, before the loop, so only building the report from what it kept is
  // timed.
  const quiverly::tally::Tally tally = quiverly::tally::TallyBytes(TenYearLog(), quiverly::tally::QueryFor(options));
  for (auto _ : state) benchmark::DoNotOptimize(quiverly::tally::BuildReport(options, tally, "STATS.csv"));
}
BENCHMARK(BM_ReportFromTally)->Unit(benchmark::kMillisecond);

}  // namespace
