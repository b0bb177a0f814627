#!/bin/sh
# Runs one runner script against a fresh program folder copied from data/.
# Lines "#set SECTION.KEY=VALUE" in the script are written to its QUIVERLY.ini first.
# SCANTIME is 1500 unless the script sets it.
set -eu
runner=$1
data=$2
script=$3
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cp -R "$data"/. "$home"/
rm -f "$home/CMakeLists.txt"
# Files the build generates into the program folder (ARRANGE.ini), named by the test.
for extra in ${QUIVERLY_GENERATED_FILES:-}; do
  [ -f "$extra" ] && cp "$extra" "$home"/
done
# The scripts play as a board does: with the quiet time of a board's bouncing switches, whatever the
# shipped folder chooses for a keyboard. A script's own line comes later and wins.
set -- --set BUTTON.SCANTIME=1500
for s in $(sed -n 's/^#set[[:space:]]\{1,\}//p' "$script"); do
  set -- "$@" --set "$s"
done
# Not exec: the shell must outlive the runner so that its EXIT trap removes the folder.
status=0
"$runner" --home "$home" "$@" "$script" || status=$?
exit "$status"
