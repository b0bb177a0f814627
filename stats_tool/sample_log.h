#pragma once
// A plausible STATS.csv of many years in the scorer's own line format, for the benchmark, the
// fuzzer's seed and trying the tool by hand. RECORDS lines spread over the ten years before
// LAST_DATE (YYYYMMDD); four players, ALICE in every match. The same arguments give the same bytes.

#include <string>

namespace quiverly::tally {

std::string SampleLog(long records, int lastDate);

}  // namespace quiverly::tally
