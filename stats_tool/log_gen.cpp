// Writes a plausible STATS.csv of many years in the scorer's own line format:
//   tally_log_gen OUT [RECORDS] [LAST_DATE]
#include <cstdio>
#include <cstdlib>

#include "common/file_io.h"
#include "stats_tool/sample_log.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: tally_log_gen OUT [RECORDS] [LAST_DATE]\n", stderr);
    return 2;
  }
  const long records = argc > 2 ? std::atol(argv[2]) : 100000;
  const int lastDate = argc > 3 ? std::atoi(argv[3]) : 20261130;
  const std::string bytes = quiverly::tally::SampleLog(records, lastDate);
  if (!quiverly::WriteFileAtomically(argv[1], bytes)) {
    std::fprintf(stderr, "tally_log_gen: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%ld records, %zu bytes\n", records, bytes.size());
  return 0;
}
