#!/usr/bin/env bash
# The statistics tool against `wc -l` on the same ten-year log (100,000 records), in one run:
#   bench/tally_side_by_side.sh [BUILD_DIR]
# Prints the file size, the best of five wall times of each, the parse rate and the report's peak
# memory. The log is written by the scorer's own line formatter (tally_log_gen).
set -euo pipefail
build=${1:-build}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
"$build/stats_tool/tally_log_gen" "$home/STATS.csv" 100000 20261130 >/dev/null
bytes=$(stat -c %s "$home/STATS.csv")
cat "$home/STATS.csv" >/dev/null  # both read from the page cache

best() {  # best wall time in seconds of five runs of the command
  local best=999 t
  for _ in 1 2 3 4 5; do
    t=$( { TIMEFORMAT=%R; time "$@" >/dev/null 2>&1; } 2>&1 )
    best=$(awk -v a="$best" -v b="$t" 'BEGIN { print (b < a) ? b : a }')
  done
  echo "$best"
}

export QUIVERLY_HOME="$home"
wc_time=$(best wc -l "$home/STATS.csv")
report_time=$(best "$build/bin/tallybook" --report ALICE --date 20261130)
latest_time=$(best "$build/bin/tallybook" --report ALICE --latest --format json --date 20261130)
rss_kb=$( { /usr/bin/time -f %M "$build/bin/tallybook" --report ALICE --date 20261130 >/dev/null; } 2>&1 )
records=$("$build/bin/tallybook" --report ALICE --format csv --date 20261130 | awk -F, '$2 == "player_records" { print $3 }')

awk -v bytes="$bytes" -v wc="$wc_time" -v rep="$report_time" -v lat="$latest_time" -v rss="$rss_kb" -v recs="$records" 'BEGIN {
  printf "log                 %d bytes (%.1f MB), 100000 records, %s of ALICE\n", bytes, bytes / 1e6, recs
  printf "wc -l               %.3f s  (%.2f GB/s)\n", wc, (wc > 0 ? bytes / wc / 1e9 : 0)
  printf "tallybook --report  %.3f s  (%.2f GB/s, %.2f x the time of wc -l)\n", rep, (rep > 0 ? bytes / rep / 1e9 : 0), (wc > 0 ? rep / wc : 0)
  printf "  --latest json     %.3f s\n", lat
  printf "peak memory         %.1f MB\n", rss / 1024
}'
