#!/bin/sh
# Runs one runner script against a fresh program folder copied from data/.
# Lines "#set SECTION.KEY=VALUE" in the script are written to its QUIVERLY.ini first.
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
set --
for s in $(sed -n 's/^#set[[:space:]]\{1,\}//p' "$script"); do
  set -- "$@" --set "$s"
done
# Not exec: the shell must outlive the runner so that its EXIT trap removes the folder.
status=0
"$runner" --home "$home" "$@" "$script" || status=$?
exit "$status"
