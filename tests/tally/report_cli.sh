#!/bin/sh
# The report mode of the installed program: no display, no Qt platform, a generated log.
set -eu
tallybook=$1
gen=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM || true
export QUIVERLY_HOME="$home"

# Without a log: a message, the figures of nothing, success.
"$tallybook" --report ALICE --date 20261130 >"$home/out.txt" 2>"$home/err.txt"
grep -q "cannot read" "$home/err.txt"
grep -q "log_missing  *yes" "$home/out.txt"

"$gen" "$home/STATS.csv" 3000 20261130 >/dev/null
for format in text csv json; do
  "$tallybook" --report ALICE --latest --format $format --date 20261130 >"$home/out.$format"
done
grep -q '^RATING,TOTAL,' "$home/out.csv"
grep -q '"item": "skipped_lines"' "$home/out.json"
grep -q '^== AWARDS' "$home/out.text"
# Every game choice has its thirteen chart rows.
test "$(grep -c '^MONTHLY,' "$home/out.csv")" -eq $((14 * 13))
# The player of the scorer's own log is found, the header is no record, nothing is skipped.
grep -q '^REPORT,skipped_lines,0$' "$home/out.csv"
! grep -q '^REPORT,player_records,0$' "$home/out.csv"

# Wrong arguments: status 2 and a message.
status=0
"$tallybook" --report ALICE --today --latest 2>"$home/err.txt" || status=$?
test "$status" -eq 2
grep -q "choose one" "$home/err.txt"

# The windows need a display: status 1 with one line saying so.
status=0
"$tallybook" ALICE 2>"$home/err.txt" || status=$?
test "$status" -eq 1
grep -q -- "--report works without" "$home/err.txt"
echo "report mode ok"
