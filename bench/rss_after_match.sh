#!/usr/bin/env bash
# The scorer's memory (VmRSS) at the menu and after one played match under X (xvfb-run):
#   bench/rss_after_match.sh [BUILD_DIR]
# A Count-Up match of one player in a fresh program folder with the build's default files (quick
# key timings), its darts posted by title with quiverly-post as a board's driver posts them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
cp -r "$build/bin/." "$work/home/"
"$build/bin/quiverly-script" --home "$work/home" --set WINDOW.NOSPLASH=1 --set GAMETYPE.LASTGAME=01 \
  --set GAMETYPE.PLAYERS=1 --set GAMETYPE.INPUTNAME=0 --set BUTTON.SCANTIME=100 --set BUTTON.BUSYTIME=300 \
  /dev/null >/dev/null
mkdir -m 700 "$work/run"
# A cache folder of its own, so the user's is not touched.
export XDG_RUNTIME_DIR="$work/run" QUIVERLY_HOME="$work/home" XDG_CACHE_HOME="$work/cache"
cat >"$work/match.sh" <<'INNER'
set -euo pipefail
scorer=$1 post=$2 title=$3
"$scorer" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do "$post" "$title" keyup 0 2>/dev/null && break; sleep 0.1; done
key() { "$post" "$title" key "$1" >/dev/null; sleep "$2"; }
rss() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
sleep 1
menu=$(rss)
key 32 1.0  # START
darts=(48 221 66 114 57 90)  # T20 DBL S05 D03 T19 S01
for round in 1 2 3 4 5 6 7 8; do
  for d in 0 1 2; do key "${darts[$(( (round * 3 + d) % 6 ))]}" 0.35; done
  key 32 2.5  # PLAYER CHANGE (after an award's pictures)
done
sleep 2
echo "$menu $(rss) $(grep -c '' "$QUIVERLY_HOME/STATS.csv" 2>/dev/null || echo 0)"
"$post" "$title" close >/dev/null 2>&1 || true
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill "$pid" 2>/dev/null || true
INNER
title="Quiverly Soleil ver$("$build/bin/quiverly" --version | sed 's/^quiverly //')"
read -r menu rss records < <(env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1920x1080x24" \
  bash "$work/match.sh" "$build/bin/quiverly" "$build/bin/quiverly-post" "$title")
printf '%-44s %10s MiB\n' "VmRSS at the menu, X (xvfb)" "$menu"
printf '%-44s %10s MiB  (STATS.csv lines: %s)\n' "VmRSS after one played match, X (xvfb)" "$rss" "$records"
