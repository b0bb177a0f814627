#!/usr/bin/env bash
# The scorer's start to its first painted menu against a Qt program that shows one label, in one
# run, under the offscreen platform and under X (xvfb-run):
#   bench/start_side_by_side.sh [BUILD_DIR [RUNS]]
# Each start runs in a fresh program folder with the build's default files; the median wall time
# of RUNS starts is shown, taken in turns with the one-label program so both meet the same load.
# A BUILD_DIR of another commit needs the paint exit of scorer/app/first_paint.h; it is timed
# against this build's one-label program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-11}
floor="$here/build/bin/quiverly_start_floor"
[[ -x "$floor" ]] || floor="$build/bin/quiverly_start_floor"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/bin/." "$work/home/" 2>/dev/null || { mkdir -p "$work/home"; cp -r "$build/bin/." "$work/home/"; }
"$build/bin/quiverly-script" --home "$work/home" --set WINDOW.NOSPLASH=1 /dev/null >/dev/null
mkdir -m 700 "$work/run"
# A cache folder of its own: the first start (the warm-up below) keeps the menu's layer there, as a
# player's first start does, and the timed starts take it from there.
export XDG_RUNTIME_DIR="$work/run" QUIVERLY_HOME="$work/home" XDG_CACHE_HOME="$work/cache"

# Runs inside one X server (or none) so that starting the server is not timed.
cat >"$work/starts.sh" <<'INNER'
set -euo pipefail
scorer=$1 floor=$2 runs=$3
# A start that fails is named with its messages instead of ending the script without a word.
ms() {
  local t0 t1 rc=0
  t0=$(date +%s%N)
  QUIVERLY_EXIT_AT_FIRST_PAINT=1 timeout 30 "$@" >/dev/null 2>err.txt || rc=$?
  t1=$(date +%s%N)
  if ((rc != 0)); then
    echo "start of $1 failed with status $rc:" >&2
    tail -n 20 err.txt >&2
    exit 1
  fi
  echo $(( (t1 - t0) / 100000 ))
}
median() { sort -n | awk '{ a[NR] = $1 } END { m = a[int((NR + 1) / 2)]; printf "%d.%d", m / 10, m % 10 }'; }
ms "$scorer" >/dev/null; ms "$floor" >/dev/null  # the page cache warm for both
: >s.txt; : >f.txt
for _ in $(seq "$runs"); do ms "$scorer" >>s.txt; ms "$floor" >>f.txt; done
s=$(median <s.txt) f=$(median <f.txt)
echo "$s $f $(awk -v s="$s" -v f="$f" 'BEGIN { printf "%.1f", s / f }')"
INNER
cd "$work"
read -r os of oratio < <(QT_QPA_PLATFORM=offscreen bash starts.sh "$build/bin/quiverly" "$floor" "$runs")
read -r xs xf xratio < <(env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1920x1080x24" bash starts.sh "$build/bin/quiverly" "$floor" "$runs")
printf '%-44s %10s %10s %8s\n' "start to first paint (median of $runs, ms)" scorer one-label ratio
printf '%-44s %10s %10s %8s\n' "offscreen" "$os" "$of" "$oratio"
printf '%-44s %10s %10s %8s\n' "X (xvfb)" "$xs" "$xf" "$xratio"

