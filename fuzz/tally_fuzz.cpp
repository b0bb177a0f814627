// Any bytes as a statistics log: reading them whole or in two pieces gives the same tally, and
// every figure and report can be made from it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "stats_tool/figures.h"
#include "stats_tool/report.h"
#include "stats_tool/stats_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  using namespace quiverly::tally;
  // The name of the fuzzed lines: the first record's fourth field is usually blank.
  const TallyQuery query{data[0] & 1 ? "" : "ALICE", 20000101, 20991231, (data[0] & 2) != 0, 20061215};
  const Tally whole = TallyBytes(bytes, query);
  TallyReader reader(query);
  const std::size_t cut = bytes.empty() ? 0 : data[0] % bytes.size();
  reader.Feed(bytes.substr(0, cut));
  reader.Feed(bytes.substr(cut));
  const Tally split = reader.Finish();
  if (split.playerRecords != whole.playerRecords || split.skippedLines != whole.skippedLines || split.lines != whole.lines)
    std::abort();
  ReportOptions options;
  options.player = query.player.empty() ? " " : query.player;
  options.today = 20061215;
  options.period = query.latest ? PeriodKind::kLatest : PeriodKind::kRange;
  options.format = static_cast<ReportFormat>(data[0] % 3);
  options.stats80 = (data[0] & 4) != 0;
  if (BuildReport(options, whole, "STATS.csv").empty()) std::abort();
  return 0;
}
