#!/bin/sh
# CPU time the running USB-IO driver takes per second of polling at the default INTERVAL (100 ms),
# measured on the whole process (Qt's timer, the library, the simulated board) with nothing pressed.
# Usage: bench/boardwire_idle_cpu.sh [BUILD] [SECONDS]
set -eu
build=${1:-build}
seconds=${2:-10}
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/run" "$work/sim"
mkdir "$work/home"
cp "$build/bin/QUIVERLY.ini" "$build/bin/KEYCODE.ini" "$work/home/"
XDG_RUNTIME_DIR="$work/run" QUIVERLY_HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  HIDBRIDGE_HIDAPI="$build/tests/libusbio_sim_hidapi.so" USBIO_SIM_DIR="$work/sim" \
  "$build/bin/boardwire" >"$work/out" 2>&1 &
pid=$!
# Past the lamp test: the driver polls from here on.
sleep 5
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "boardwire idle: %.2f ms CPU per second of polling (%.3f %% of one core)\n", 1000 * t / hz / s, 100 * t / hz / s }'
