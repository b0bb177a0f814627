#!/bin/sh
# Kills the script runner with SIGKILL at random moments of a match that ends and enters the
# rankings, starts it again on the same folder, and checks that the match is then in all of
# STATS.csv, log.txt, tmp.txt and HISCORE.ini, or in none of them, with nothing left behind.
# Usage: kill_loop.sh RUNNER DATA_DIR MATCH_SCRIPT [KILLS]
set -eu
runner=$1
data=$2
match=$3
kills=${4:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home

seed() {
  rm -rf "$home"
  mkdir "$home"
  cp "$data"/QUIVERLY.ini "$data"/KEYCODE.ini "$home"/
  printf 'REC_INDEX,\r\nOLD MATCH\r\n' > "$home/STATS.csv"
  printf 'OLD BLOCK\r\n' > "$home/log.txt"
  printf 'OLD BLOCK\r\n' > "$home/tmp.txt"
  printf '[CU__S__]\r\nSCORE_01= 300\r\nPLAYER_01= "OLD"\r\n' > "$home/HISCORE.ini"
}

state() {
  for f in STATS.csv log.txt tmp.txt HISCORE.ini; do
    if [ -f "$home/$f" ]; then cksum < "$home/$f"; else echo missing; fi
  done
}

# The next start: an empty script, so the program only starts (and completes what it finds).
restart() { "$runner" --home "$home" - < /dev/null > /dev/null; }

now_us() { echo $(( $(date +%s%N) / 1000 )); }

seed
before=$(state)
t0=$(now_us)
"$runner" --home "$home" "$match" > /dev/null
t1=$(now_us)
restart
after=$(state)
[ "$before" != "$after" ] || { echo "the match changed no record"; exit 1; }
span=$(( t1 - t0 ))
[ "$span" -gt 0 ] || span=1000

none=0
whole=0
i=0
# The kills close in on the moment the records are written: lo is the latest delay that found
# nothing of the match yet, hi the earliest that found it complete.
lo=0
hi=$span
while [ "$i" -lt "$kills" ]; do
  i=$((i + 1))
  seed
  if [ $((hi - lo)) -lt 2000 ]; then
    lo=$(( lo > 1000 ? lo - 1000 : 0 ))
    hi=$(( hi + 1000 ))
  fi
  r=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  delay=$(( lo + r % (hi - lo) ))
  "$runner" --home "$home" "$match" > /dev/null 2>&1 &
  pid=$!
  sleep "$(printf '0.%06d' "$delay")" 2>/dev/null || sleep 0
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  restart
  got=$(state)
  if [ "$got" = "$before" ]; then
    none=$((none + 1))
    [ "$delay" -le "$lo" ] || lo=$delay
  elif [ "$got" = "$after" ]; then
    whole=$((whole + 1))
    [ "$delay" -ge "$hi" ] || hi=$delay
  else
    echo "kill $i after ${delay} us: the match is in some records only"
    state
    exit 1
  fi
  left=$(ls -A "$home" | grep -E '^records\.journal$|\.tmp-' || true)
  if [ -n "$left" ]; then
    echo "kill $i: left behind: $left"
    exit 1
  fi
done
echo "$kills kills: $none before the records, $whole with the match complete; records written between ${lo} and ${hi} us"
