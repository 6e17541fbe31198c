#!/usr/bin/env bash
# Hostile runs against the files the game keeps, with the figures they give:
# SIGKILLs at random moments of rounds, pairs of rounds finished together, a
# soak of identical replays, games started at once into a fresh directory, a
# board lock kept by a stopped program, watchers hung up and killed, a script
# line of 300 MB and, as root, a full and a read-only disk (a small tmpfs).
# Plays the recorded test round of tests/physics/round; the window's program
# runs on SDL's dummy video driver.
#
#   scripts/reliability.sh [BUILD_DIR] [KILLS] [PAIRS] [SOAK] [STARTS]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
KILLS="${2:-200}"
PAIRS="${3:-50}"
SOAK="${4:-50}"
STARTS="${5:-60}"
REPLAY="$BUILD/divotcraft-replay"
GAME="$BUILD/divotcraft"
HOLES="$BUILD/divotcraft-holes"
ROUND="$ROOT/tests/physics/round"
mapfile -t LAYOUT < <(grep -v "^#" "$ROUND/layout.txt")

work="$(mktemp -d)"
disk="$work/disk"
holder=""
cleanup() {
  [ -z "$holder" ] || kill -KILL "$holder" 2>/dev/null || true
  mountpoint -q "$disk" 2>/dev/null && umount "$disk"
  rm -rf "$work"
}
trap cleanup EXIT

stage() {
  mkdir -p "$1"
  for n in $(seq 18); do
    "$HOLES" scramble "$ROUND/${LAYOUT[n - 1]}.txt" -o "$1/POMPANO.$n"
  done
}

round() { "$REPLAY" --dir "$1" "$ROUND/round.txt" >/dev/null 2>&1; }

# A whole SCORE.LK: its count N, then 71 numbers an entry and the tree style.
board_entries() {
  awk '{ for (i = 1; i <= NF; i++) t[++n] = $i } END {
         if (n >= 3 && n == 3 + 71 * t[2]) print t[2]; else print "damaged" }' "$1"
}

# Every game file present is whole; prints what is not.
check_files() {
  local dir="$1"
  [ ! -e "$dir/SCORE.LK" ] || [ "$(board_entries "$dir/SCORE.LK")" != damaged ] || echo "SCORE.LK damaged"
  [ ! -e "$dir/SETUP.LK" ] || { [ -s "$dir/SETUP.LK" ] && ! grep -qvx '[a-z0-9.]* [0-8]' "$dir/SETUP.LK"; } ||
    echo "SETUP.LK damaged"
  [ ! -e "$dir/ORDER.FRM" ] || [ "$(wc -l <"$dir/ORDER.FRM")" -eq 45 ] || echo "ORDER.FRM damaged"
}

leftovers() { find "$1" -maxdepth 1 -name '.*.tmp' | wc -l; }

echo "== $KILLS SIGKILLs at random moments of rounds, one directory"
dir="$work/kills"
stage "$dir"
damaged=0 left=0
for _ in $(seq "$KILLS"); do
  "$REPLAY" --dir "$dir" "$ROUND/round.txt" >/dev/null 2>&1 &
  sleep "0.$(printf '%03d' $((RANDOM % 300)))"
  kill -KILL $! 2>/dev/null || true
  wait $! 2>/dev/null || true
  [ -z "$(check_files "$dir")" ] || damaged=$((damaged + 1))
  left=$((left + $(leftovers "$dir")))
done
"$REPLAY" --dir "$dir" - <<<$'idle\nkey space\nidle\nkey space\nidle\nkey space\nidle\nkey 4\nidle' >/dev/null 2>&1
echo "damaged files after a kill: $damaged; temporaries seen after kills: $left;" \
  "left after the next start: $(leftovers "$dir")"

echo "== $PAIRS pairs of rounds finished together into one directory"
dir="$work/pairs"
stage "$dir"
lost=0
for _ in $(seq "$PAIRS"); do
  rm -f "$dir/SCORE.LK"
  round "$dir" &
  round "$dir" &
  wait
  [ "$(board_entries "$dir/SCORE.LK")" = 2 ] || lost=$((lost + 1))
done
echo "pairs that lost a round: $lost"

echo "== $SOAK replays of one round, each in a fresh directory"
sums=()
for i in $(seq "$SOAK"); do
  dir="$work/soak-$i"
  stage "$dir"
  out="$("$REPLAY" --dir "$dir" "$ROUND/round.txt" 2>&1)"
  sums+=("$( (echo "$out"; cat "$dir/SCORE.LK" "$dir/SETUP.LK" "$dir/ORDER.FRM") | sha256sum)")
  rm -rf "$dir"
done
echo "different outcomes: $(printf '%s\n' "${sums[@]}" | sort -u | wc -l) (1 means all identical)"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
printf 'wait 5\n' >"$work/short.txt"
watch() { (cd "$work" && "$GAME" --mute --dir "$1" --replay short.txt >/dev/null 2>&1); }

# Starts games at once into a fresh directory, $1 at a time, $2 times;
# prints how many of them failed to start.
starts_at_once() {
  local failed=0 statuses
  for i in $(seq "$2"); do
    rm -rf "$work/fresh"
    statuses="$(for _ in $(seq "$1"); do (watch fresh; echo $?) & done; wait)"
    failed=$((failed + $(grep -cvx 0 <<<"$statuses" || true)))
  done
  echo "$failed"
}
echo "== $STARTS pairs and $((STARTS / 6)) eights of games started at once into a fresh directory"
echo "pairs: $(starts_at_once 2 "$STARTS") of $((2 * STARTS)) starts failed;" \
  "eights: $(starts_at_once 8 $((STARTS / 6))) of $((8 * (STARTS / 6))) failed"

echo "== a round finished while a stopped program keeps the board's lock"
dir="$work/locked"
stage "$dir"
# A shell that takes the lock and stops itself, keeping it.
(
  exec 9>"$dir/.SCORE.LK.lock"
  flock 9
  kill -STOP "$BASHPID"
) &
holder=$!
sleep 0.5
start=$(date +%s%N)
status=0
"$REPLAY" --dir "$dir" "$ROUND/round.txt" >/dev/null 2>"$work/err.txt" || status=$?
tenths=$((($(date +%s%N) - start) / 100000000))
echo "game status $status after $((tenths / 10)).$((tenths % 10)) s;" \
  "board written: $([ -e "$dir/SCORE.LK" ] && echo yes || echo no);" \
  "$(grep -c 'stayed locked' "$work/err.txt") note on standard error"
kill -KILL "$holder"
wait "$holder" 2>/dev/null || true
holder=""

echo "== watchers hung up and killed while they watch"
mkdir -p "$work/tmp" "$work/watched/POMPANO"
printf 'wait 100000000\n' >"$work/long.txt"
copies() { find "$work/tmp" -mindepth 1 -maxdepth 1 | wc -l; }
for signal in HUP KILL; do
  for _ in $(seq 20); do
    (cd "$work" && TMPDIR="$work/tmp" exec "$GAME" --mute --dir watched --replay long.txt >/dev/null 2>&1) &
    for _ in $(seq 100); do [ "$(copies)" -gt 0 ] && break; sleep 0.05; done
    sleep "0.$((RANDOM % 5))"
    kill -"$signal" $! 2>/dev/null || true
    wait $! 2>/dev/null || true
  done
  left="$(copies)"
  (cd "$work" && TMPDIR="$work/tmp" "$GAME" --mute --dir watched --replay short.txt >/dev/null 2>&1)
  echo "SIG$signal: 20 watchers, scratch copies left at the end: $left" \
    "(each start removes those of watchers gone), after the next start: $(copies)"
done

echo "== a script line of 300 MB"
# GNU time (Debian's time package) gives the peak memory.
measure=()
[ -x /usr/bin/time ] && measure=(/usr/bin/time -f "peak memory: %M KiB")
head -c 300000000 /dev/zero | tr '\0' x | "${measure[@]}" "$REPLAY" --dir "$work" - >/dev/null 2>"$work/err.txt" || true
echo "refused: $(grep -c 'longer than 64 KiB' "$work/err.txt"); $(grep 'peak memory' "$work/err.txt" || echo "peak memory not measured")"

if [ "$(id -u)" -ne 0 ]; then
  echo "== full and read-only disk: skipped (needs root for a tmpfs)"
  exit 0
fi
mkdir -p "$disk"
mount -t tmpfs -o size=256k tmpfs "$disk"
stage "$disk/play"
round "$disk/play"
cp -p "$disk/play/SCORE.LK" "$disk/play/SETUP.LK" "$disk/play/ORDER.FRM" "$work/"
expect_kept() {
  local changed=0
  for f in SCORE.LK SETUP.LK ORDER.FRM; do cmp -s "$work/$f" "$disk/play/$f" || changed=$((changed + 1)); done
  echo "$1: game status $2, files changed: $changed, temporaries left: $(leftovers "$disk/play")"
}
echo "== a full disk"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
status=0
round "$disk/play" || status=$?
expect_kept "full disk" "$status"
rm -f "$disk/filler"
echo "== a read-only disk"
mount -o remount,ro "$disk"
status=0
round "$disk/play" || status=$?
expect_kept "read-only disk" "$status"
