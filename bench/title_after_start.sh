#!/usr/bin/env bash
# How soon the scorer's window answers a message posted to its title after the program starts,
# against its start to its first painted menu, in the same starts, under the offscreen platform
# and under X (xvfb-run):
#   bench/title_after_start.sh [BUILD_DIR [RUNS]]
# Each start runs in the build's default program folder copied once, with a private message folder
# (XDG_RUNTIME_DIR) and cache, and ends at its first painted menu. quiverly-post asks every few
# milliseconds from the moment the program is started. Shown: the medians of RUNS starts, and in
# how many starts the menu was painted before the title had answered.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
cp -r "$build/bin/." "$work/home/"
"$build/bin/quiverly-script" --home "$work/home" --set WINDOW.NOSPLASH=1 /dev/null >/dev/null
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" QUIVERLY_HOME="$work/home" XDG_CACHE_HOME="$work/cache"

cat >"$work/starts.sh" <<'INNER'
set -euo pipefail
scorer=$1 post=$2 title=$3 runs=$4
now() { date +%s%N; }
# One start that ends at its first painted menu, asked through its title from the moment it is
# started: tenths of a millisecond until the title answered (none when the menu was painted
# first) and until the program ended at its first paint.
start() {
  local t0 t1 t2 pid rc=0
  t0=$(now)
  QUIVERLY_EXIT_AT_FIRST_PAINT=1 "$scorer" >/dev/null 2>err.txt &
  pid=$!
  t1=
  while kill -0 "$pid" 2>/dev/null; do
    if "$post" "$title" keyup 0 2>/dev/null; then t1=$(now); break; fi
    if (( ($(now) - t0) > 30000000000 )); then
      echo "the scorer neither answered nor painted within 30 s" >&2
      kill "$pid"
      exit 1
    fi
  done
  wait "$pid" || rc=$?
  t2=$(now)
  if ((rc != 0)); then
    echo "start of $scorer failed with status $rc:" >&2
    tail -n 20 err.txt >&2
    exit 1
  fi
  echo "${t1:+$(( (t1 - t0) / 100000 ))} $(( (t2 - t0) / 100000 ))"
}
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR == 0) { print "-"; exit } m = a[int((NR + 1) / 2)]; printf "%d.%d", m / 10, m % 10 }'; }
start >/dev/null  # the page cache and the menu's cached layer warm
: >t.txt; : >p.txt
late=0
for _ in $(seq "$runs"); do
  read -r a b < <(start)
  if [[ -z "$b" ]]; then late=$((late + 1)); echo "$a" >>p.txt; else echo "$a" >>t.txt; echo "$b" >>p.txt; fi
done
echo "$(median <t.txt) $(median <p.txt) $late"
INNER
cd "$work"
title="Quiverly Soleil ver$("$build/bin/quiverly" --version | sed 's/^quiverly //')"
read -r ot op ol < <(QT_QPA_PLATFORM=offscreen bash starts.sh "$build/bin/quiverly" "$build/bin/quiverly-post" "$title" "$runs")
read -r xt xp xl < <(env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1920x1080x24" \
  bash starts.sh "$build/bin/quiverly" "$build/bin/quiverly-post" "$title" "$runs")
printf '%-26s %14s %14s %22s\n' "median of $runs starts (ms)" "title answers" "menu painted" "painted before answer"
printf '%-26s %14s %14s %22s\n' "offscreen" "$ot" "$op" "$ol of $runs"
printf '%-26s %14s %14s %22s\n' "X (xvfb)" "$xt" "$xp" "$xl of $runs"
