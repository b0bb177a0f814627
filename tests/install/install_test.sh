#!/bin/sh
# Installs the build into a scratch root (DESTDIR) and uses the installed programs as a new user
# would: no QUIVERLY_HOME, a fresh HOME. The program folder must appear in the user's data home,
# filled from the installed defaults; a match keeps its records there, and later starts keep
# both the records and the player's own settings.
# Arguments: cmake, the build folder, a runner script that plays one whole match.
set -eu
cmake=$1
build=$2
match=$3
root=$(mktemp -d)
scorer_pid=
cleanup() {
  [ -n "$scorer_pid" ] && kill "$scorer_pid" 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$root/dest" "$cmake" --install "$build" --prefix /usr >/dev/null
usr="$root/dest/usr"
for f in bin/quiverly bin/quiverly-script bin/quiverly-post bin/padlink bin/boardwire \
    lib/quiverly/libhidbridge.so lib/quiverly/libquiverly_media.so lib/udev/rules.d/70-quiverly-usbio.rules share/man/man1/boardwire.1.gz \
    share/quiverly/QUIVERLY.ini share/quiverly/KEYCODE.ini share/quiverly/ARRANGE.ini \
    share/quiverly/RESOURCE.ini share/quiverly/HELP/QUIVHELP.html share/quiverly/MOVIE \
    share/doc/quiverly/QUIVHELP.html share/applications/quiverly.desktop \
    share/icons/hicolor/16x16/apps/quiverly.png share/icons/hicolor/512x512/apps/quiverly.png \
    share/man/man1/quiverly.1.gz share/man/man1/quiverly-script.1.gz share/man/man1/quiverly-post.1.gz \
    share/man/man1/padlink.1.gz; do
  [ -e "$usr/$f" ] || fail "not installed: $f"
done
[ -n "$(ls "$usr/share/quiverly/SOUND")" ] || fail "no sounds installed"
[ -n "$(ls "$usr/share/quiverly/IMAGE")" ] || fail "no pictures installed"
grep -q '^Name\[ja\]=' "$usr/share/applications/quiverly.desktop" || fail "desktop entry without a Japanese name"

unset QUIVERLY_HOME XDG_DATA_HOME QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
export HOME="$root/home"
export XDG_RUNTIME_DIR="$root/run"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
folder="$HOME/.local/share/quiverly"

# Every program explains itself without a display (the manual pages are made from this).
for p in quiverly quiverly-script quiverly-post padlink boardwire; do
  "$usr/bin/$p" --help >/dev/null || fail "$p --help"
  "$usr/bin/$p" --version | grep -q "^$p [0-9]" || fail "$p --version"
done
# Neither does the pad start without a display, nor the USB-IO driver.
if "$usr/bin/padlink" >/dev/null 2>&1; then fail "the pad ran without a display"; fi
if "$usr/bin/boardwire" >/dev/null 2>&1; then fail "the USB-IO driver ran without a display"; fi
# The installed driver finds its library and, through it, the simulated board.
if [ -n "${QUIVERLY_SIM_HIDAPI:-}" ]; then
  sim="$root/sim"
  mkdir -p "$sim"
  HIDBRIDGE_HIDAPI="$QUIVERLY_SIM_HIDAPI" USBIO_SIM_DIR="$sim" QT_QPA_PLATFORM=offscreen \
    QUIVERLY_HOME="$usr/share/quiverly" "$usr/bin/boardwire" >"$root/boardwire.log" 2>&1 &
  driver_pid=$!
  tries=0
  until grep -q '^open 0$' "$sim/log" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || { kill "$driver_pid"; fail "the installed driver never opened the board: $(cat "$root/boardwire.log")"; }
    sleep 0.1
  done
  kill "$driver_pid"
  wait "$driver_pid" 2>/dev/null || true
fi
# The scorer without a display says so in one line and fails, before Qt is asked.
if "$usr/bin/quiverly" >"$root/out" 2>"$root/err"; then fail "the scorer ran without a display"; fi
[ "$(wc -l <"$root/err")" -eq 1 ] || fail "not one line without a display: $(cat "$root/err")"
[ -d "$folder" ] && fail "the information options made the program folder"

# First start: the folder is made and filled; the match's records land in it.
"$usr/bin/quiverly-script" "$match" >/dev/null || fail "the match did not play"
cmp -s "$folder/QUIVERLY.ini" "$usr/share/quiverly/QUIVERLY.ini" || fail "QUIVERLY.ini not filled in"
for f in KEYCODE.ini ARRANGE.ini RESOURCE.ini HELP/QUIVHELP.html; do
  [ -f "$folder/$f" ] || fail "not filled in: $f"
done
[ -s "$folder/STATS.csv" ] && [ -s "$folder/log.txt" ] || fail "no records in the program folder"
[ -e "$usr/bin/STATS.csv" ] || [ -e "$usr/share/quiverly/STATS.csv" ] && fail "records written into the installation"

# The player's own setting and records survive the next starts of the runner and the scorer.
printf '[MINE]\r\nKEEP=1\r\n' >>"$folder/QUIVERLY.ini"
cp "$folder/STATS.csv" "$root/first.csv"
"$usr/bin/quiverly-script" "$match" >/dev/null || fail "the second match did not play"
# The log is the first match's lines with the second match's records after them.
head -c "$(wc -c <"$root/first.csv")" "$folder/STATS.csv" | cmp -s - "$root/first.csv" || fail "the first match's records were not kept"
[ "$(wc -l <"$folder/STATS.csv")" -gt "$(wc -l <"$root/first.csv")" ] || fail "the second match wrote no record"
grep -q '^KEEP=1' "$folder/QUIVERLY.ini" || fail "the player's setting was replaced"

# The scorer finds the same folder, and the posting tool finds the scorer.
touch "$root/before-scorer"
QT_QPA_PLATFORM=offscreen "$usr/bin/quiverly" >"$root/scorer.log" 2>&1 &
scorer_pid=$!
tries=0
until "$usr/bin/quiverly-post" "$("$usr/bin/quiverly" --version | sed 's/^quiverly /Quiverly Soleil ver/')" close 2>/dev/null; do
  tries=$((tries + 1))
  [ $tries -lt 100 ] || fail "the installed scorer never took a close request"
  kill -0 "$scorer_pid" 2>/dev/null || fail "the installed scorer ended early: $(cat "$root/scorer.log")"
  sleep 0.2
done
status=0
wait "$scorer_pid" || status=$?
scorer_pid=
[ "$status" -eq 0 ] || fail "the scorer ended with $status: $(cat "$root/scorer.log")"
# The scorer saves the last game into its program folder at exit.
[ -n "$(find "$folder/QUIVERLY.ini" -newer "$root/before-scorer")" ] || fail "the scorer saved its settings elsewhere"
grep -q '^KEEP=1' "$folder/QUIVERLY.ini" || fail "the scorer replaced the player's setting"
head -c "$(wc -c <"$root/first.csv")" "$folder/STATS.csv" | cmp -s - "$root/first.csv" || fail "the scorer lost records"
# The installed scorer opens its sound module at a match's first sound (START plays one).
"$usr/bin/quiverly-script" --home "$folder" --set GAMETYPE.INPUTNAME=0 --set WINDOW.NOSPLASH=1 /dev/null >/dev/null
QT_QPA_PLATFORM=offscreen "$usr/bin/quiverly" >"$root/scorer.log" 2>&1 &
scorer_pid=$!
title=$("$usr/bin/quiverly" --version | sed 's/^quiverly /Quiverly Soleil ver/')
tries=0
until "$usr/bin/quiverly-post" "$title" keyup 0 2>/dev/null; do
  tries=$((tries + 1))
  [ $tries -lt 100 ] || fail "the installed scorer never took a key"
  sleep 0.2
done
"$usr/bin/quiverly-post" "$title" key 32 >/dev/null
tries=0
until grep -q "$usr/lib/quiverly/libquiverly_media.so" "/proc/$scorer_pid/maps" 2>/dev/null; do
  tries=$((tries + 1))
  [ $tries -lt 50 ] || fail "the installed scorer did not open its sound module: $(cat "$root/scorer.log")"
  sleep 0.2
done
grep -q "could not be loaded" "$root/scorer.log" && fail "the sound module failed: $(cat "$root/scorer.log")"
kill "$scorer_pid"
wait "$scorer_pid" 2>/dev/null || true
scorer_pid=
echo "installed programs use $folder"
